/*
 * Supplies local time and random numbers, all drawn from one shared generator.
 */
#include "platform/clock.h"

#include <chrono>

namespace tolvira {

DateTime localNow() { return localTime(std::time(nullptr)); }

std::mt19937& processRandom() {
  static std::mt19937 generator(
      static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return generator;
}

void seedProcessRandom(std::uint32_t seed) { processRandom().seed(seed); }

int randomBelow(int bound) {
  // A bound of 0 would give the range 0 to -1, which the distribution does not allow.
  if (bound <= 1) return 0;
  return std::uniform_int_distribution<int>(0, bound - 1)(processRandom());
}

}  // namespace tolvira
