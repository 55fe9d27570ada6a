#pragma once
// The process-wide time and date formats of the run-time library and the conversion that uses
// them.

#include "platform/stamps.h"
#include "platform/text.h"

namespace tolvira {

/// Set by the main window at start-up; read by TimeToStr and DateToStr.
extern Text ShortTimeFormat;
extern Text LongTimeFormat;
extern Text ShortDateFormat;
extern Text LongDateFormat;
/// The system's time separator, which ":" in a format stands for.
extern char32_t TimeSeparator;

/// Writes dt after format. Letters, case aside: "H"/"HH" the hour, "M"/"MM" the minute when
/// the letter before it was an hour and the month otherwise, "S"/"SS" the second, "D"/"DD"
/// the day, "YY" the year's last two digits and "YYYY" the year; the doubled forms have two
/// digits. ":" is the time separator; every other character stands for itself.
Text FormatDateTime(const Text& format, const DateTime& dt);

/// The time of dt through LongTimeFormat; the date of dt through ShortDateFormat.
Text TimeToStr(const DateTime& dt);
Text DateToStr(const DateTime& dt);

}  // namespace tolvira
