#pragma once
// The clock and the process-wide random generator, behind small interfaces so that tests can
// fix them.

#include <cstdint>
#include <random>

#include "platform/stamps.h"

namespace tolvira {

/// The current local date and time.
DateTime localNow();

/// The one process-wide generator, seeded from the clock at every start.
std::mt19937& processRandom();
void seedProcessRandom(std::uint32_t seed);
/// A uniform integer in [0, bound), bound >= 1, from the process-wide generator.
int randomBelow(int bound);

}  // namespace tolvira
