#include "composer/element_texts.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "composer/text_helpers.h"

namespace tolvira {
namespace {

constexpr std::u32string_view kLetters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::u32string_view kRandomLower = U"qwertyuiopasdfghjklzxcvbnm";
constexpr std::u32string_view kRandomUpper = U"QWERTYUIOPASDFGHJKLZXCVBNM";
constexpr std::u32string_view kRandomDigits = U"1234567890";

constexpr int kDecimalFillers = 9;  // "000000000"
constexpr int kLetterFillers = 11;  // "___________"
// Longer than any numeral of a 32-bit number over two or more symbols (at most 30), so that a
// tail this long is the whole numeral; over one symbol every tail is that symbol repeated.
constexpr int kWholeNumeral = 32;

// Appends the last `width` characters of `fillerCount` fillers followed by `piece`.
void appendTail(Text& out, char32_t filler, int fillerCount, std::u32string_view piece,
                std::int32_t width) {
  if (width <= 0) return;
  const auto w = static_cast<std::size_t>(width);
  if (piece.size() >= w) {
    out.append(piece.substr(piece.size() - w));
    return;
  }
  const std::size_t fill = std::min(w - piece.size(), static_cast<std::size_t>(fillerCount));
  out.append(fill, filler);
  out.append(piece);
}

// The fillers, the numeral and a trim: the trim can only cut characters of code 32 and below
// at the numeral's end, since the fillers open the text.
void appendNumeralCounter(Text& out, std::int32_t counter, const Text& alphabet,
                          std::int32_t width) {
  Text numeral;
  if (!alphabet.empty()) numeral = numtoabcTail(counter, alphabet, std::max(width, kWholeNumeral));
  while (!numeral.empty() && numeral.back() <= U' ') numeral.pop_back();
  appendTail(out, U'_', kLetterFillers, numeral, width);
}

void appendTwoDigits(Text& out, int value) {
  if (value >= 0 && value < 10) out.push_back(U'0');
  out.append(strs(value));
}

}  // namespace

void appendCounter(Text& out, const RenameOptions& options, std::int32_t counter) {
  const std::int32_t width = options.UpDown1;
  if (options.RadioButton6) {
    DecimalBuffer digits;
    appendTail(out, U'0', kDecimalFillers, decimalText(counter, digits), width);
  } else if (options.RadioButton7) {
    static const Text letters(kLetters);
    appendNumeralCounter(out, counter, letters, width);
  } else if (options.RadioButton8) {
    appendNumeralCounter(out, counter, options.Edit8, width);
  }
}

void appendTimeParts(Text& out, const DateTime& t, bool hour, bool minute, bool second, bool hms) {
  if (hms) {
    if (hour) appendTwoDigits(out, t.hour);
    if (minute) appendTwoDigits(out, t.minute);
    if (second) appendTwoDigits(out, t.second);
  } else {
    if (second) appendTwoDigits(out, t.second);
    if (minute) appendTwoDigits(out, t.minute);
    if (hour) appendTwoDigits(out, t.hour);
  }
}

void appendDateParts(Text& out, const DateTime& t, bool day, bool month, bool year, bool dmy) {
  if (dmy) {
    if (day) appendTwoDigits(out, t.day);
    if (month) appendTwoDigits(out, t.month);
    if (year) out.append(strs(t.year));
  } else {
    if (year) out.append(strs(t.year));
    if (month) appendTwoDigits(out, t.month);
    if (day) appendTwoDigits(out, t.day);
  }
}

void appendSize(Text& out, const RenameOptions& options, std::int64_t size) {
  if (options.r_byte) {
    out.append(strs(size));
  } else if (options.r_kbyte) {
    out.append(strs(size / 1024));
  } else if (options.r_mbyte) {
    out.append(strs(size / 1048576));
  }
}

void appendRandom(Text& out, const RenameOptions& options, ComposerServices& services) {
  std::u32string_view alphabet;
  if (options.rnd_abc) {
    alphabet = options.rnd_upper ? kRandomUpper : kRandomLower;
  } else if (options.rnd_123) {
    alphabet = kRandomDigits;
  } else {
    alphabet = options.rnd_str;
  }
  if (alphabet.empty()) return;
  const int bound =
      static_cast<int>(std::min<std::size_t>(alphabet.size(), std::numeric_limits<int>::max()));
  for (std::int32_t i = 0; i < options.rnd_lenn; ++i) {
    out.push_back(alphabet[static_cast<std::size_t>(services.randomBelow(bound))]);
  }
}

}  // namespace tolvira
