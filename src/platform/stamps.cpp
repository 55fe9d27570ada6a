#include "platform/stamps.h"

namespace tolvira {
namespace {

DateTime fromTm(const std::tm& tm) {
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace

// localtime_r applies the offset in force at t itself, so a summer stamp keeps its summer
// offset when it is read in winter.
DateTime localTime(std::time_t t) {
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return {};
  return fromTm(tm);
}

std::time_t fromLocalTime(const DateTime& dt) {
  std::tm tm{};
  tm.tm_year = dt.year - 1900;
  tm.tm_mon = dt.month - 1;
  tm.tm_mday = dt.day;
  tm.tm_hour = dt.hour;
  tm.tm_min = dt.minute;
  tm.tm_sec = dt.second;
  tm.tm_isdst = -1;  // let the time zone decide whether summer time holds on that date
  return std::mktime(&tm);
}

std::optional<DateTime> dosStamp(std::time_t t) {
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return std::nullopt;
  DateTime dt = fromTm(tm);
  if (dt.year < 1980 || dt.year > 2107) return std::nullopt;
  dt.second -= dt.second % 2;
  return dt;
}

}  // namespace tolvira
