#include <string_view>

#include "platform/filesys.h"

namespace tolvira {
namespace {

// Greedy matching that remembers only the last "*": on a mismatch the last star takes one more
// character. Earlier stars never need to move again, so the cost stays within
// length(name) x length(pattern) even for patterns like "*a*a*a*b". Letters are folded as they
// are compared, so no folded copy of either text is made; no letter folds to "*" or "?".
bool matchFolding(std::u32string_view name, std::u32string_view pattern) {
  std::size_t i = 0, j = 0;
  std::size_t star = std::u32string_view::npos, resume = 0;
  while (i < name.size()) {
    if (j < pattern.size() && (pattern[j] == U'?' || foldCase(pattern[j]) == foldCase(name[i]))) {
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

bool isWildcard(char32_t c) { return c == U'*' || c == U'?'; }

// A "*" followed by plain characters ("*.jpg", the usual mask) matches the names that end in
// those characters: one comparison from the end instead of the search.
bool endsWithFolding(std::u32string_view name, std::u32string_view tail) {
  if (name.size() < tail.size()) return false;
  const std::size_t from = name.size() - tail.size();
  for (std::size_t k = 0; k < tail.size(); ++k) {
    if (foldCase(name[from + k]) != foldCase(tail[k])) return false;
  }
  return true;
}

}  // namespace

bool matchesPattern(const Text& name, const Text& pattern) {
  const std::u32string_view view(pattern);
  if (!view.empty() && view.front() == U'*' && !hasWildcards(view.substr(1))) {
    return endsWithFolding(name, view.substr(1));
  }
  if (matchFolding(name, view)) return true;
  // A final ".*" may also match the end of the name, as the original platform's search does:
  // "*.*" lists every name, "readme.*" lists README.
  return view.ends_with(U".*") && matchFolding(name, view.substr(0, view.size() - 2));
}

bool hasWildcards(std::u32string_view text) {
  for (const char32_t c : text)
    if (isWildcard(c)) return true;
  return false;
}

}  // namespace tolvira
