// Replacement of every occurrence, with the cascade of leftmost-first replacement.
//
// The text is split into a scanned part, which holds no occurrence, and the rest still to scan.
// Characters move one by one from the rest to the scanned part; when the scanned part ends with
// the search text, that occurrence is the leftmost of the whole text, so it is the one the
// cascade replaces: it is removed and the new text goes to the front of the rest, to be scanned
// with the characters before it. This makes the same replacements as searching again from the
// start after each one, in time linear in the characters scanned. A Knuth-Morris-Pratt state
// per scanned character tells whether an occurrence ends there.

#include <algorithm>
#include <vector>

#include "composer/text_helpers.h"

namespace tolvira {

namespace {

// failure[k]: length of the longest proper prefix of search[0..k] that is also its suffix.
std::vector<std::size_t> failureTable(const Text& search) {
  std::vector<std::size_t> failure(search.size(), 0);
  std::size_t k = 0;
  for (std::size_t i = 1; i < search.size(); ++i) {
    while (k > 0 && search[i] != search[k]) k = failure[k - 1];
    if (search[i] == search[k]) ++k;
    failure[i] = k;
  }
  return failure;
}

}  // namespace

Text strtranBounded(const Text& text, const Text& search, const Text& replacement,
                    std::size_t maxLength, std::size_t maxReplacements) {
  if (search.empty() || replacement.find(search) != Text::npos) return text;
  if (text.find(search) == Text::npos) return text;

  const std::vector<std::size_t> failure = failureTable(search);
  Text scanned;
  std::vector<std::size_t> matched;  // matched[i]: search characters matched after scanned[i]
  Text pending(text.rbegin(), text.rend());  // the rest, last character first
  // Room for the usual case up front, so the buffers do not grow one character at a time.
  const std::size_t room = text.size() + replacement.size() + 16;
  scanned.reserve(room);
  matched.reserve(room);
  pending.reserve(room);
  std::size_t replacements = 0;

  while (!pending.empty()) {
    const char32_t ch = pending.back();
    pending.pop_back();
    std::size_t k = matched.empty() ? 0 : matched.back();
    while (k > 0 && search[k] != ch) k = failure[k - 1];
    if (search[k] == ch) ++k;
    scanned += ch;
    matched.push_back(k);
    if (k < search.size()) continue;

    // The scanned part ends with the leftmost occurrence.
    const std::size_t length = scanned.size() + pending.size();
    if (replacements >= maxReplacements ||
        length - search.size() + replacement.size() > maxLength) {
      break;  // at a bound: the text as it stands, this occurrence not replaced
    }
    ++replacements;
    scanned.resize(scanned.size() - search.size());
    matched.resize(matched.size() - search.size());
    pending.append(replacement.rbegin(), replacement.rend());
  }
  scanned.append(pending.rbegin(), pending.rend());
  return scanned;
}

Text strtran(const Text& text, const Text& search, const Text& replacement) {
  // A long text keeps its own length and its own count of characters as bounds, so every
  // occurrence it holds at the start is always replaced.
  return strtranBounded(text, search, replacement, std::max(kStrtranMaxLength, text.size()),
                        std::max(kStrtranMaxReplacements, text.size()));
}

}  // namespace tolvira
