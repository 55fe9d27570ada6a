#pragma once
// The real file system behind the folder list and the file list.

#include <vector>

#include "platform/text.h"

namespace tolvira {

/// Makes folder the process's current folder and gives it as the current folder now reads
/// (absolute). Raises InOutError when it cannot be entered.
Text enterFolder(const Text& folder);

/// The file list's reading: enters the folder (InOutError when it cannot), then every pattern
/// of the mask in order adds each entry it matches that is neither a folder nor hidden nor
/// system. The mask splits at every ";" with blanks kept; an empty piece matches nothing, and a
/// name two patterns match stands twice. The names come sorted in the user's collation; equal
/// names keep the order they were added in.
std::vector<Text> listedNames(const Text& folder, const Text& mask);

/// The mask's patterns: the pieces between the ";", blanks kept, empty pieces included.
std::vector<Text> maskPatterns(const Text& mask);

}  // namespace tolvira
