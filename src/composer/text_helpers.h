#pragma once
// The small text routines every subsystem shares: the two name masks, the numerals of the
// letter and custom counters, and conversions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text.h"

namespace tolvira {

/// The mask by position: "?" takes the source character at the mask position, "*" the rest of
/// the source from there, any other character stands for itself.
Text GetMask(const Text& source, const Text& mask);
/// The consecutive mask: like GetMask, with a source cursor that only "?" advances.
Text GetMask2(const Text& source, const Text& mask);
/// GetMask and GetMask2 appended to out.
void appendMask(Text& out, const Text& source, const Text& mask);
void appendMask2(Text& out, const Text& source, const Text& mask);

/// The bijective numeral of n over the alphabet (1..L are the one-symbol numerals); n <= 0
/// gives the first symbol; the empty alphabet gives the empty text.
Text numtoabc(std::int32_t n, const Text& alphabet);
/// The last `count` symbols of numtoabc(n, alphabet), without building the whole numeral
/// (over a one-symbol alphabet the numeral of n is n symbols long).
Text numtoabcTail(std::int32_t n, const Text& alphabet, int count);

/// Last position (1-based) of the one character c in text; 0 when absent or c is not one character.
std::int32_t rpos(const Text& text, const Text& c);
/// Text to a 32-bit number; never fails (see the conversion rules in the .cpp).
std::int32_t vals(const Text& text);
/// Decimal text of n.
Text strs(std::int64_t n);
/// Room for the decimal text of any 64-bit number: 19 digits and a sign.
using DecimalBuffer = std::array<char32_t, 20>;
/// strs(n) written into buffer, without a Text of its own: a view into buffer.
std::u32string_view decimalText(std::int64_t n, DecimalBuffer& buffer);
inline Text iif(bool flag, const Text& a, const Text& b) { return flag ? a : b; }
inline bool iifb(bool flag, bool a, bool b) { return flag ? a : b; }
/// The last n characters (the whole text when n is its length or more; empty for n <= 0).
Text right(const Text& text, std::int64_t n);

/// Replaces every occurrence of search by replacement, leftmost first, searching again from the
/// start after each replacement; nothing at all when replacement contains search.
/// Some pairs make the text grow without end, and cascades can take quadratic time, so it stops
/// before a replacement that would take the text beyond kStrtranMaxLength characters (or beyond
/// its own length when that is longer) and after kStrtranMaxReplacements replacements (or as
/// many as the text has characters, when more); at a bound it gives the text as it stands after
/// the replacements made so far.
Text strtran(const Text& text, const Text& search, const Text& replacement);
inline constexpr std::size_t kStrtranMaxLength = 65536;
inline constexpr std::size_t kStrtranMaxReplacements = 1 << 20;
/// strtran with the given bounds: no replacement takes the text beyond maxLength characters,
/// and at most maxReplacements are made.
Text strtranBounded(const Text& text, const Text& search, const Text& replacement,
                    std::size_t maxLength, std::size_t maxReplacements);

/// 32-bit arithmetic that wraps around as the original's does (counter plus step).
inline std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace tolvira
