// The two name masks: by position (GetMask) and consecutive (GetMask2).

#include "composer/text_helpers.h"

namespace tolvira {

Text GetMask(const Text& source, const Text& mask) {
  Text result;
  appendMask(result, source, mask);
  return result;
}

Text GetMask2(const Text& source, const Text& mask) {
  Text result;
  appendMask2(result, source, mask);
  return result;
}

void appendMask(Text& result, const Text& source, const Text& mask) {
  for (std::size_t i = 0; i < mask.size(); ++i) {
    // The source position is always the mask position; past the source's end nothing is taken.
    if (mask[i] == U'?') {
      if (i < source.size()) result += source[i];
    } else if (mask[i] == U'*') {
      if (i < source.size()) result.append(source, i, Text::npos);
    } else {
      result += mask[i];
    }
  }
}

void appendMask2(Text& result, const Text& source, const Text& mask) {
  std::size_t j = 0;  // the source cursor; only "?" moves it, also past the end
  for (const char32_t m : mask) {
    if (m == U'?') {
      if (j < source.size()) result += source[j];
      ++j;
    } else if (m == U'*') {
      if (j < source.size()) result.append(source, j, Text::npos);
    } else {
      result += m;
    }
  }
}

}  // namespace tolvira
