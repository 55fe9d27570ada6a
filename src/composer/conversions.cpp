// Text positions and the conversions between text and 32-bit numbers.

#include "composer/text_helpers.h"

namespace tolvira {

std::int32_t rpos(const Text& text, const Text& c) {
  if (c.size() != 1) return 0;
  const auto at = text.rfind(c[0]);
  return at == Text::npos ? 0 : static_cast<std::int32_t>(at + 1);
}

namespace {

int digitValue(char32_t ch, bool hex) {
  if (ch >= U'0' && ch <= U'9') return static_cast<int>(ch - U'0');
  if (hex && ch >= U'a' && ch <= U'f') return static_cast<int>(ch - U'a' + 10);
  if (hex && ch >= U'A' && ch <= U'F') return static_cast<int>(ch - U'A' + 10);
  return -1;
}

}  // namespace

// Leading blanks, then one sign or (without a sign) a hexadecimal prefix "$", "x", "X", "0x",
// "0X", then digits. A conversion that stops before the end of the text (a character that is no
// digit, or a digit that would leave the 32-bit range) gives the digits read so far without the
// sign. Values are held in 64 bits and end as their 32-bit pattern, so nothing overflows.
std::int32_t vals(const Text& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == U' ') ++i;
  bool negative = false;
  bool sign = false;
  if (i < n && (text[i] == U'+' || text[i] == U'-')) {
    negative = text[i] == U'-';
    sign = true;
    ++i;
  }
  bool hex = false;
  if (!sign && i < n) {
    if (text[i] == U'$' || text[i] == U'x' || text[i] == U'X') {
      hex = true;
      i += 1;
    } else if (text[i] == U'0' && i + 1 < n && (text[i + 1] == U'x' || text[i + 1] == U'X')) {
      hex = true;
      i += 2;
    }
  }
  const std::int64_t base = hex ? 16 : 10;
  const std::int64_t limit = hex ? 0xFFFFFFFFLL : (negative ? 2147483648LL : 2147483647LL);
  std::int64_t value = 0;
  bool early = false;
  for (; i < n; ++i) {
    const int d = digitValue(text[i], hex);
    if (d < 0 || value * base + d > limit) {
      early = true;
      break;
    }
    value = value * base + d;
  }
  if (!early && negative) value = -value;
  // The 32-bit pattern: eight hexadecimal digits from 8 up, and 2147483648 read early after "-",
  // come out negative.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::u32string_view decimalText(std::int64_t n, DecimalBuffer& buffer) {
  // The magnitude in unsigned arithmetic, so the most negative number needs no special case.
  std::uint64_t magnitude =
      n < 0 ? ~static_cast<std::uint64_t>(n) + 1 : static_cast<std::uint64_t>(n);
  // Written from the end, the lowest digit first.
  std::size_t first = buffer.size();
  do {
    buffer[--first] = static_cast<char32_t>(U'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (n < 0) buffer[--first] = U'-';
  return std::u32string_view(buffer.data() + first, buffer.size() - first);
}

Text strs(std::int64_t n) {
  DecimalBuffer buffer;
  return Text(decimalText(n, buffer));
}

Text right(const Text& text, std::int64_t n) {
  if (n <= 0) return {};
  const auto length = static_cast<std::int64_t>(text.size());
  if (n >= length) return text;
  return text.substr(static_cast<std::size_t>(length - n));
}

}  // namespace tolvira
