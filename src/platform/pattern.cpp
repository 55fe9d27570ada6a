#include <string_view>

#include "platform/filesys.h"

namespace tolvira {
namespace {

// Greedy matching that remembers only the last "*": on a mismatch the last star takes one more
// character. Earlier stars never need to move again, so the cost stays within
// length(name) x length(pattern) even for patterns like "*a*a*a*b".
bool matchFolded(std::u32string_view name, std::u32string_view pattern) {
  std::size_t i = 0, j = 0;
  std::size_t star = std::u32string_view::npos, resume = 0;
  while (i < name.size()) {
    if (j < pattern.size() && (pattern[j] == U'?' || pattern[j] == name[i])) {
      ++i, ++j;
    } else if (j < pattern.size() && pattern[j] == U'*') {
      star = j++;
      resume = i;
    } else if (star != std::u32string_view::npos) {
      j = star + 1;
      i = ++resume;
    } else {
      return false;
    }
  }
  while (j < pattern.size() && pattern[j] == U'*') ++j;
  return j == pattern.size();
}

Text folded(const Text& text) {
  Text out = text;
  for (auto& c : out) c = foldCase(c);
  return out;
}

}  // namespace

bool matchesPattern(const Text& name, const Text& pattern) {
  const Text n = folded(name);
  const Text p = folded(pattern);
  if (matchFolded(n, p)) return true;
  // A final ".*" may also match the end of the name, as the original platform's search does:
  // "*.*" lists every name, "readme.*" lists README.
  const std::u32string_view view(p);
  return view.ends_with(U".*") && matchFolded(n, view.substr(0, view.size() - 2));
}

bool hasWildcards(const Text& text) { return text.find_first_of(U"*?") != Text::npos; }

}  // namespace tolvira
