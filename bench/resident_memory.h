#pragma once
// The process's resident memory, for the benchmarks' memory figures.

#include <unistd.h>

#include <cstdio>

namespace tolvira::bench {

inline constexpr double kMiB = 1024.0 * 1024.0;

/// Resident bytes from /proc/self/statm; 0 when it cannot be read.
inline long residentBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace tolvira::bench
