// The bijective numerals of the letter and custom counters.

#include <algorithm>

#include "composer/text_helpers.h"

namespace tolvira {

// Over the empty alphabet there is no numeral for n >= 1 (no divisor); it gives the empty text,
// as n <= 0 does.
Text numtoabc(std::int32_t n, const Text& alphabet) {
  const auto base = static_cast<std::int64_t>(alphabet.size());
  if (base == 0) return {};
  if (n <= 0) return Text(1, alphabet[0]);
  // One symbol: the numeral is that symbol n times (the digit loop would take n steps).
  if (base == 1) return Text(static_cast<std::size_t>(n), alphabet[0]);
  Text reversed;
  std::int64_t v = n;
  while (v > base) {
    std::int64_t q = v / base;
    std::int64_t r = v - q * base;
    if (r == 0) {  // an exact multiple ends with the last symbol and borrows one from q
      r = base;
      --q;
    }
    reversed += alphabet[static_cast<std::size_t>(r - 1)];
    v = q;
  }
  reversed += alphabet[static_cast<std::size_t>(v - 1)];
  std::reverse(reversed.begin(), reversed.end());
  return reversed;
}

Text numtoabcTail(std::int32_t n, const Text& alphabet, int count) {
  if (count <= 0 || alphabet.empty()) return {};
  if (alphabet.size() == 1) {
    // The only case where the numeral is long: n symbols (one for n <= 0).
    const std::int64_t length = n <= 0 ? 1 : n;
    return Text(static_cast<std::size_t>(std::min<std::int64_t>(length, count)), alphabet[0]);
  }
  // Two or more symbols: at most 31 of them for a 32-bit n.
  return right(numtoabc(n, alphabet), count);
}

}  // namespace tolvira
