// Fuzzes the text-to-number conversion: any text, read under the sanitizers; the decimal and
// hexadecimal texts of a number read back as that number.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "composer/text_helpers.h"

using tolvira::Text;

namespace {

Text hex8(std::uint32_t v) {
  static const char32_t kDigits[] = U"0123456789ABCDEF";
  Text t = U"$";
  for (int shift = 28; shift >= 0; shift -= 4) t += kDigits[(v >> shift) & 15];
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Text text(data, data + size);
  const std::int32_t value = tolvira::vals(text);
  // Leading blanks are skipped, so one more changes nothing.
  if (tolvira::vals(U" " + text) != value) std::abort();
  if (tolvira::vals(tolvira::strs(value)) != value) std::abort();

  if (size >= 4) {
    std::uint32_t bits;
    std::memcpy(&bits, data, 4);
    const auto n = static_cast<std::int32_t>(bits);
    if (tolvira::vals(tolvira::strs(n)) != n) std::abort();
    if (tolvira::vals(hex8(bits)) != n) std::abort();
  }
  return 0;
}
