#pragma once
// The way renameNoReplace renames where the file system refuses RENAME_NOREPLACE.

#include "platform/text.h"

namespace tolvira {

/// Renames a file by link then unlink, so that an existing `to` is never replaced (link fails
/// with EEXIST). A folder cannot be linked: it raises InOutError(refusal), the errno with
/// which the file system refused the flag.
void renameByLink(const Text& from, const Text& to, int refusal);

}  // namespace tolvira
