#pragma once
// What a composition needs from outside: the clock, file stamps and sizes, and random draws.
// The real ones are SystemComposerServices; tests pass fakes.

#include <cstdint>
#include <optional>

#include "platform/stamps.h"
#include "platform/text.h"

namespace tolvira {

class ComposerServices {
 public:
  virtual ~ComposerServices() = default;
  /// The current local date and time.
  virtual DateTime now() = 0;
  /// The DOS last-write stamp of the entry at exactly the path (the row's own file by its
  /// listed name); nothing when the path names nothing, names a folder, or the stamp lies
  /// outside 1980-2107.
  virtual std::optional<DateTime> lastWriteStamp(const Text& path) = 0;
  /// The size in bytes of the entry at exactly the path, 0 for a folder; -1 when there is none.
  virtual std::int64_t sizeOf(const Text& path) = 0;
  /// A uniform integer in [0, bound), bound >= 1.
  virtual int randomBelow(int bound) = 0;
};

}  // namespace tolvira
