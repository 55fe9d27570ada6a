#pragma once
// Composer services with a fixed clock, stamps and sizes by path, and either a seeded generator
// or a script of draws; every request is counted.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "composer/composer_services.h"

namespace tolvira {

class FakeComposerServices : public ComposerServices {
 public:
  DateTime clock{2024, 3, 7, 9, 5, 7};
  int clockStepSeconds = 0;  // added to the clock after each reading
  std::map<Text, DateTime> stamps;
  std::map<Text, std::int64_t> sizes;
  std::mt19937 generator{12345};
  std::deque<int> scriptedDraws;  // used first, while any are left

  int clockReadings = 0;
  std::vector<Text> stampPaths, sizePaths;
  std::vector<int> drawBounds;

  DateTime now() override {
    ++clockReadings;
    DateTime t = clock;
    clock.second += clockStepSeconds;
    return t;
  }
  std::optional<DateTime> lastWriteStamp(const Text& path) override {
    stampPaths.push_back(path);
    const auto it = stamps.find(path);
    if (it == stamps.end()) return std::nullopt;
    return it->second;
  }
  std::int64_t sizeOf(const Text& path) override {
    sizePaths.push_back(path);
    const auto it = sizes.find(path);
    return it == sizes.end() ? -1 : it->second;
  }
  int randomBelow(int bound) override {
    drawBounds.push_back(bound);
    if (!scriptedDraws.empty()) {
      const int draw = scriptedDraws.front();
      scriptedDraws.pop_front();
      return draw;
    }
    return std::uniform_int_distribution<int>(0, bound - 1)(generator);
  }
};

}  // namespace tolvira
