#pragma once
// The composer's services on the real clock, file system and process-wide generator.

#include "composer/composer_services.h"

namespace tolvira {

class SystemComposerServices final : public ComposerServices {
 public:
  DateTime now() override;
  std::optional<DateTime> lastWriteStamp(const Text& path) override;
  std::int64_t sizeOf(const Text& path) override;
  int randomBelow(int bound) override;
};

}  // namespace tolvira
