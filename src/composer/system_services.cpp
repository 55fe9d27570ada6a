#include "composer/system_services.h"

#include "composer/file_lookups.h"
#include "platform/clock.h"
#include "platform/filesys.h"

namespace tolvira {

DateTime SystemComposerServices::now() { return localNow(); }

std::optional<DateTime> SystemComposerServices::lastWriteStamp(const Text& path) {
  const std::optional<FolderEntry> entry = findFirst(path);
  if (!entry || entry->isFolder) return std::nullopt;
  return dosStamp(entry->mtime);
}

std::int64_t SystemComposerServices::sizeOf(const Text& path) { return getsize(path); }

int SystemComposerServices::randomBelow(int bound) { return tolvira::randomBelow(bound); }

}  // namespace tolvira
