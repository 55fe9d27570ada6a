#pragma once
// The three lookups of a path: size, last-write time, last-write date.

#include <cstdint>

#include "platform/text.h"

namespace tolvira {

/// Size of the first entry matching the path (the last component may hold wildcards); a folder
/// gives 0; nothing found, -1. 64-bit.
std::int64_t getsize(const Text& path);
/// Last-write time of the first match as "HH:MM:SS" (even seconds); empty when nothing matches
/// or the stamp lies outside 1980-2107.
Text gettime(const Text& path);
/// Last-write date of the first match as "YYYY/MM/DD"; empty likewise.
Text getdate(const Text& path);

}  // namespace tolvira
