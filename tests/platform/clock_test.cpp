/*
 * Checks the seeded random numbers: the same seed repeats a sequence, and results stay from 0 up
 * to, but not including, the bound.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvira {
namespace {

std::vector<int> draws(int bound, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(randomBelow(bound));
  return out;
}

TEST(Random, SameSeedSameSequence) {
  seedProcessRandom(42);
  const auto first = draws(1000, 20);
  seedProcessRandom(42);
  EXPECT_EQ(draws(1000, 20), first);
  seedProcessRandom(43);
  EXPECT_NE(draws(1000, 20), first);
}

TEST(Random, EveryValueBelowTheBoundAndNoOther) {
  seedProcessRandom(7);
  for (int bound : {1, 2, 5, 26, 1000000}) {
    // Counts the values 0 to 25 at most, so the bound of a million needs no huge table.
    std::vector<int> seen(static_cast<std::size_t>(std::min(bound, 26)), 0);
    for (int v : draws(bound, 2000)) {
      ASSERT_GE(v, 0);
      ASSERT_LT(v, bound);
      if (v < 26) ++seen[static_cast<std::size_t>(v)];
    }
    if (bound <= 26) {
      // The fixed seed makes this outcome repeatable, not a matter of luck.
      for (int count : seen) EXPECT_GT(count, 0) << "bound " << bound;
    }
  }
}

TEST(Random, ABoundBelowOneGivesZero) {
  EXPECT_EQ(randomBelow(0), 0);
  EXPECT_EQ(randomBelow(-5), 0);
}

}  // namespace
}  // namespace tolvira
