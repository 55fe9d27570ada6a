/*
 * Joins, splits and tidies paths purely as text, except that absolutePath asks the system for the
 * current folder, so a result need not name anything that exists.
 */
#include "platform/paths.h"

#include "platform/posix.h"

namespace tolvira {

Text joinPath(const Text& folder, const Text& name) {
  Text out;
  assignJoinedPath(folder, name, out);
  return out;
}

void assignJoinedPath(const Text& folder, const Text& name, Text& out) {
  out.reserve(folder.size() + 1 + name.size());
  out.assign(folder);
  // An empty folder gets the slash too, so "" and "a" give "/a".
  if (folder.empty() || folder.back() != U'/') out.push_back(U'/');
  out.append(name);
}

Text collapseSlashes(const Text& path) {
  Text out;
  out.reserve(path.size());
  for (char32_t c : path) {
    if (c == U'/' && !out.empty() && out.back() == U'/') continue;
    out += c;
  }
  return out;
}

std::size_t strippedLength(std::u32string_view path) {
  const std::size_t slash = path.rfind(U'/');
  return strippedLength(path, slash == std::u32string_view::npos ? 0 : slash + 1);
}

std::size_t strippedLength(std::u32string_view path, std::size_t start) {
  // For "a/b. ." start is 2 and end falls from 6 to 3, which keeps "a/b"; for "a/.." end falls to
  // start and the full length 4 is returned.
  std::size_t end = path.size();
  while (end > start && (path[end - 1] == U'.' || path[end - 1] == U' ')) --end;
  return end == start ? path.size() : end;  // ".", "..", "" and the like stay as they are
}

Text stripTrailingDotsAndBlanks(const Text& path) { return path.substr(0, strippedLength(path)); }

Text belowFolder(const Text& name) {
  // A name of slashes alone has nothing left and gives the empty text.
  const std::size_t start = name.find_first_not_of(U'/');
  return start == Text::npos ? Text() : name.substr(start);
}

Text absolutePath(const Text& path) {
  if (!path.empty() && path.front() == U'/') return collapseSlashes(path);
  // When the current folder has been removed it has no name; the path then stays relative and
  // the system resolves it (and fails) as it would.
  const auto current = tryCurrentFolder();
  return collapseSlashes(current ? joinPath(*current, path) : path);
}

Text folderOf(const Text& path) {
  const std::size_t slash = path.rfind(U'/');
  if (slash == Text::npos) return {};
  // Cutting at index 0 would give the empty text, the answer for a path without any "/".
  if (slash == 0) return U"/";
  return path.substr(0, slash);
}

Text lastComponent(const Text& path) {
  const std::size_t slash = path.rfind(U'/');
  return slash == Text::npos ? path : path.substr(slash + 1);
}

}  // namespace tolvira
