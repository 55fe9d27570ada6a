// Fuzzes strtran. Input: the search length, the new text's length, then the search text, the
// new text and the text; each byte is one of four letters, so that cascades are common.
// With small bounds the result must be the literal algorithm's; with the real bounds it must
// stay within them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "composer/strtran_reference.h"
#include "composer/text_helpers.h"

using tolvira::Text;

namespace {

Text letters(const std::uint8_t* begin, const std::uint8_t* end) {
  Text t;
  for (const std::uint8_t* p = begin; p != end; ++p) t += static_cast<char32_t>(U'a' + (*p & 3));
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size > 600) return 0;
  const std::uint8_t* p = data + 2;
  const std::uint8_t* end = data + size;
  const std::size_t searchLength = std::min<std::size_t>(data[0] % 8, end - p);
  const Text search = letters(p, p + searchLength);
  p += searchLength;
  const std::size_t newLength = std::min<std::size_t>(data[1] % 16, end - p);
  const Text replacement = letters(p, p + newLength);
  p += newLength;
  const Text text = letters(p, end);

  const std::size_t maxLength = 64, maxReplacements = 40;
  if (tolvira::strtranBounded(text, search, replacement, maxLength, maxReplacements) !=
      tolvira::testing::strtranReference(text, search, replacement, maxLength, maxReplacements)) {
    std::abort();
  }

  const Text result = tolvira::strtran(text, search, replacement);
  if (result.size() > std::max(tolvira::kStrtranMaxLength, text.size())) std::abort();
  if ((search.empty() || replacement.find(search) != Text::npos) && result != text) std::abort();
  return 0;
}
