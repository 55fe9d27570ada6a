#include "composer/system_services.h"

#include "platform/clock.h"
#include "platform/filesys.h"

namespace tolvira {

// Stamps and sizes look up the row's own file by its listed name: no wildcards and no
// trailing-dot rule, so "a*.txt" or "a." never reach another file.

DateTime SystemComposerServices::now() { return localNow(); }

std::optional<DateTime> SystemComposerServices::lastWriteStamp(const Text& path) {
  const std::optional<FolderEntry> entry = lookupEntry(path);
  if (!entry || entry->isFolder) return std::nullopt;
  return dosStamp(entry->mtime);
}

std::int64_t SystemComposerServices::sizeOf(const Text& path) {
  const std::optional<FolderEntry> entry = lookupEntry(path);
  if (!entry) return -1;
  return entry->isFolder ? 0 : entry->size;
}

int SystemComposerServices::randomBelow(int bound) { return tolvira::randomBelow(bound); }

}  // namespace tolvira
