#pragma once
// The finishing stage of a composition: replace on the name, letter case on the name and the
// extension, letter replacement on the name, in this order.

#include "composer/rename_options.h"
#include "platform/text.h"

namespace tolvira {

/// The text with the case of every Latin letter swapped; every other character stays.
Text Capital(const Text& text);

/// Rewrites the new name and the new extension as the replace, case and letter-table options say.
void finishName(const RenameOptions& options, Text& name, Text& extension);

}  // namespace tolvira
