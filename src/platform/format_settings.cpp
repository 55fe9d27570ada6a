/*
 * Formats dates and times by walking the format string in runs of one repeated letter, case aside.
 * The formats are globals read at each call, so a change shows in the next conversion.
 */
#include "platform/format_settings.h"

#include <cstddef>
#include <string>

namespace tolvira {

Text ShortTimeFormat = U"HH:MM";
Text LongTimeFormat = U"HH:MM:SS";
Text ShortDateFormat = U"DD.MM.YYYY";
Text LongDateFormat = U"DD.MM.YYYY";
char32_t TimeSeparator = U':';

namespace {

Text digits(int value, std::size_t width) {
  std::string s = std::to_string(value);
  // Pads but never cuts: 5 at width 2 gives "05", while 123 stays "123".
  if (s.size() < width) s.insert(0, width - s.size(), '0');
  return Text(s.begin(), s.end());
}

}  // namespace

Text FormatDateTime(const Text& format, const DateTime& dt) {
  Text out;
  char32_t lastLetter = 0;  // "M" after an hour means minutes
  std::size_t i = 0;
  while (i < format.size()) {
    const char32_t c = upperLatin(format[i]);
    std::size_t run = 1;
    while (i + run < format.size() && upperLatin(format[i + run]) == c) ++run;
    const std::size_t width = run >= 2 ? 2 : 1;
    switch (c) {
      case U'H':
        out += digits(dt.hour, width);
        break;
      case U'M':
        out += digits(lastLetter == U'H' ? dt.minute : dt.month, width);
        break;
      case U'S':
        out += digits(dt.second, width);
        break;
      case U'D':
        out += digits(dt.day, width);
        break;
      case U'Y':
        // For 2024, "YYYY" gives "2024", while one to three letters give "24".
        out += run >= 4 ? digits(dt.year, 4) : digits(dt.year % 100, 2);
        break;
      case U':':
        out.append(run, TimeSeparator);
        break;
      default:
        out.append(format, i, run);
        break;
    }
    // Separators leave lastLetter alone, so in "HH:MM" the M still follows an H and writes
    // minutes; in "DD.MM" it follows a D and writes the month.
    if (c >= U'A' && c <= U'Z') lastLetter = c;
    i += run;
  }
  return out;
}

Text TimeToStr(const DateTime& dt) { return FormatDateTime(LongTimeFormat, dt); }
Text DateToStr(const DateTime& dt) { return FormatDateTime(ShortDateFormat, dt); }

}  // namespace tolvira
