#pragma once
// Paths with "/" as the separator.

#include <cstddef>
#include <string_view>

#include "platform/text.h"

namespace tolvira {

/// folder + "/" + name; the root "/" already ends in its separator, so it gives "/name".
Text joinPath(const Text& folder, const Text& name);
/// joinPath into out, whose storage is kept for the next path (out is neither argument).
void assignJoinedPath(const Text& folder, const Text& name, Text& out);
/// Every run of "/" becomes one "/".
Text collapseSlashes(const Text& path);
/// Dots and blanks at the end of the last component are no part of the name ("a/README." is
/// "a/README"); a component of only dots and blanks ("..", ".") is kept as it is.
Text stripTrailingDotsAndBlanks(const Text& path);
/// The length of the path that stripTrailingDotsAndBlanks keeps.
std::size_t strippedLength(std::u32string_view path);
/// The same, where the last component is known to start at lastStart.
std::size_t strippedLength(std::u32string_view path, std::size_t lastStart);
/// A composed name below a folder as a path relative to it: the "/" that begin it go, as they
/// would in the run of "/" after the folder.
Text belowFolder(const Text& name);
/// Makes a path absolute against the current folder and collapses runs of "/". "." and ".."
/// are left to the system. Never raises: when the current folder has no name (it was
/// removed), a relative path stays relative.
Text absolutePath(const Text& path);
/// The folder part (up to, not including, the last "/"; "/" for a path right below the root;
/// empty when there is no "/") and the last component (the whole path when there is no "/").
Text folderOf(const Text& path);
Text lastComponent(const Text& path);

}  // namespace tolvira
