#pragma once
// What a listing or a lookup saw of a listed file, and the compact form a grid row keeps.

#include <cstdint>
#include <ctime>

#include "platform/stamps.h"

namespace tolvira {

/// What a look at a listed file saw: the grid's size, date and time come from it.
struct FileFacts {
  bool found = false;  // false: the file has gone
  bool isFolder = false;
  std::int64_t size = 0;  // 0 for a folder
  std::time_t mtime = 0;
  bool taken = true;  // false: a listing of kinds only did not look at size and mtime
  std::uint64_t inode = 0;  // the file, which keeps its number when it is renamed
};

/// What a row keeps of a look at its file: the size (-1: the file had gone; 0 for a folder) and
/// the last-write stamp in the DOS form, packed (0: none, or outside 1980-2107). A row of a
/// listing that did not look at its file is pending: it keeps the file's inode number in the
/// place of the size until its facts are taken, and shows none meanwhile.
struct RowFacts {
  union {
    std::int64_t size = -1;
    std::uint64_t inode;  // while pending
  };
  std::uint32_t stamp = 0;
  bool pending = false;
};
RowFacts rowFacts(const FileFacts& facts);

/// The DOS date-time in 32 bits: years from 1980 (7), month (4), day (5), hour (5), minute (6),
/// seconds / 2 (5). A real stamp has a month, so 0 stands for none.
std::uint32_t packStamp(const DateTime& t);
DateTime unpackStamp(std::uint32_t stamp);

}  // namespace tolvira
