#pragma once
// strtran done the slow, literal way: find the leftmost occurrence, rebuild the text, search
// again from the start. The fast strtran must give exactly this, bounds included.

#include <cstddef>

#include "platform/text.h"

namespace tolvira::testing {

inline Text strtranReference(Text text, const Text& search, const Text& replacement,
                             std::size_t maxLength, std::size_t maxReplacements) {
  if (search.empty() || replacement.find(search) != Text::npos) return text;
  for (std::size_t done = 0;; ++done) {
    const std::size_t at = text.find(search);
    if (at == Text::npos) return text;
    if (done >= maxReplacements || text.size() - search.size() + replacement.size() > maxLength) {
      return text;
    }
    text = text.substr(0, at) + replacement + text.substr(at + search.size());
  }
}

}  // namespace tolvira::testing
