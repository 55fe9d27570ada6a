#pragma once
// Last-write stamps in the DOS date-time form: local time, two-second steps.

#include <ctime>
#include <optional>

namespace tolvira {

struct DateTime {
  int year = 0, month = 0, day = 0;  // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
};

/// The local time of a moment, with the offset in force at that moment.
DateTime localTime(std::time_t t);
/// The moment of a local time (the inverse of localTime; mktime rules).
std::time_t fromLocalTime(const DateTime& dt);

/// The DOS form of a moment: local time, odd seconds go down; nothing outside 1980-2107.
std::optional<DateTime> dosStamp(std::time_t t);

}  // namespace tolvira
