/*
 * Answers size, time and date queries from the first entry that findFirst gives for a path. Time
 * and date share one stamp helper and one formatter, and differ only in the format and fields they
 * pass.
 */
#include "composer/file_lookups.h"

#include <cstdio>
#include <optional>

#include "platform/filesys.h"
#include "platform/stamps.h"

namespace tolvira {
namespace {

// The DOS-form stamp of the first match; nothing without a match or outside 1980-2107.
std::optional<DateTime> firstMatchStamp(const Text& path) {
  const auto entry = findFirst(path);
  if (!entry) return std::nullopt;
  return dosStamp(entry->mtime);
}

Text threeFields(const char* format, int a, int b, int c) {
  // The longest text, a date such as 2107/12/31, takes 10 characters plus the terminating NUL.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, a, b, c);
  return fromUtf8(buffer);
}

}  // namespace

std::int64_t getsize(const Text& path) {
  const auto entry = findFirst(path);
  if (!entry) return -1;
  return entry->isFolder ? 0 : entry->size;
}

Text gettime(const Text& path) {
  const auto stamp = firstMatchStamp(path);
  if (!stamp) return {};
  return threeFields("%02d:%02d:%02d", stamp->hour, stamp->minute, stamp->second);
}

Text getdate(const Text& path) {
  const auto stamp = firstMatchStamp(path);
  if (!stamp) return {};
  return threeFields("%04d/%02d/%02d", stamp->year, stamp->month, stamp->day);
}

}  // namespace tolvira
