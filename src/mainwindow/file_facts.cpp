/*
 * Shrinks a look at a file into a grid row's record, its time packed into 32 bits.
 */
#include "mainwindow/file_facts.h"

#include <optional>

namespace tolvira {

// Years must lie in 1980-2107: 1979 would wrap and unpack as 2107. Second 31 is stored as 15 and
// unpacks as 30.
std::uint32_t packStamp(const DateTime& t) {
  return static_cast<std::uint32_t>(t.year - 1980) << 25 | static_cast<std::uint32_t>(t.month) << 21 |
         static_cast<std::uint32_t>(t.day) << 16 | static_cast<std::uint32_t>(t.hour) << 11 |
         static_cast<std::uint32_t>(t.minute) << 5 | static_cast<std::uint32_t>(t.second / 2);
}

DateTime unpackStamp(std::uint32_t s) {
  return {static_cast<int>(s >> 25) + 1980, static_cast<int>(s >> 21 & 15),
          static_cast<int>(s >> 16 & 31),   static_cast<int>(s >> 11 & 31),
          static_cast<int>(s >> 5 & 63),    static_cast<int>(s & 31) * 2};
}

RowFacts rowFacts(const FileFacts& facts) {
  if (!facts.found) return {};
  RowFacts row;
  if (!facts.taken) {
    // Replaces the -1 in size, which shares these bytes, so pending tells which of the two to
    // read.
    row.inode = facts.inode;
    row.pending = true;
    return row;
  }
  row.size = facts.isFolder ? 0 : facts.size;
  if (const std::optional<DateTime> stamp = dosStamp(facts.mtime)) row.stamp = packStamp(*stamp);
  return row;
}

}  // namespace tolvira
