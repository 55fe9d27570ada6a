#pragma once
// The parameter file on disk: reading its bytes, and writing its lines so that a failed save
// leaves the earlier file whole.

#include <functional>
#include <string>

#include "params/param_text.h"
#include "platform/text.h"

namespace tolvira {

/// The file's bytes up to the CR that ends line 85 or the first code 26, or all of them: the
/// reader looks at nothing after that. Raises InOutError when the file cannot be opened or read.
std::string readParamBytes(const Text& path);

/// Runs after each line has reached the temporary file, with the count written so far; an
/// error it raises acts as a failed write (a seam for tests).
using AfterLineHook = std::function<void(int linesWritten)>;

/// Writes the lines to a new file in the target's folder, flushes it to the disk and renames
/// it over the target, so the target is either the earlier file or the whole new one. Raises
/// InOutError, and removes the temporary file, when anything fails: "File access denied" for
/// a target that is read-only (the owner's write bit is clear, also for root) or is not a
/// regular file, "Invalid filename" when the folder does not exist. A link is followed: the
/// file it names is replaced. The new file keeps the permission bits of the file it replaces;
/// a new name gets those of a newly created file.
void writeParamFile(const Text& path, const EncodedParamLines& lines,
                    const AfterLineHook& afterLine = {});

}  // namespace tolvira
