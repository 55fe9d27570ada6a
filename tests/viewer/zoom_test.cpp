// The zoom arithmetic: steps of 1.5 rounded half to even, the linear rule for a new picture,
// the bound on a side and the wrapping step.

#include "viewer/zoom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tolvira {
namespace {

// 229.5 and 232.5 are 153 and 155 times 1.5, and go up and down to the even side. Results are held
// between 0 and kMaxZoomedSide, so even 1e300 gives a valid side.
TEST(RoundSide, HalvesGoToTheEvenNeighbour) {
  const struct {
    double x;
    std::int32_t expected;
  } cases[] = {{229.5, 230}, {232.5, 232}, {0.5, 0},
               {1.5, 2},     {2.5, 2},     {66.67, 67},
               {44.4, 44},   {-3, 0},      {1e300, kMaxZoomedSide}};
  for (const auto& c : cases) EXPECT_EQ(roundSide(c.x), c.expected) << c.x;
}

// Each press starts from the rounded side: 100 / 1.5 gives 67, then 67 / 1.5 = 44.67 gives 45. A
// side of 1 stays 1 on zooming out, as 0.67 rounds up.
TEST(ZoomButtons, OneStepOnEachSide) {
  const struct {
    bool in;
    std::int32_t side, expected;
  } cases[] = {
      {true, 153, 230}, {true, 193, 290}, {true, 100, 150}, {true, 150, 225}, {true, 60, 90},
      {true, 90, 135},  {true, 155, 232}, {true, 1, 2},     {false, 100, 67}, {false, 67, 45},
      {false, 1, 1},    {false, 0, 0},    {false, 3, 2},    {true, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.in ? zoomInSide(c.side) : zoomOutSide(c.side), c.expected)
        << (c.in ? "in " : "out ") << c.side;
}

// The factor is 1.5 times the step, not 1.5 to its power: step 2 makes 100 into 300, where two
// presses give 225. Negative steps divide: 7 at -3 is 7 / 4.5 = 1.56, so 2.
TEST(NewPicture, TheStepScalesLinearly) {
  const struct {
    std::int32_t side, step, expected;
  } cases[] = {
      {100, 0, 100}, {100, 1, 150}, {100, 2, 300}, {60, 2, 180},
      {100, -1, 67}, {100, -2, 33}, {60, -2, 20},  {7, -3, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(steppedSide(c.side, c.step), c.expected) << c.side << " at " << c.step;
}

TEST(ZoomBound, NoSideGrowsPastTheBound) {
  EXPECT_EQ(zoomInSide(30000), kMaxZoomedSide);
  EXPECT_EQ(zoomInSide(kMaxZoomedSide), kMaxZoomedSide);
  std::int32_t side = 1;
  for (int i = 0; i < 100; ++i) side = zoomInSide(side);
  EXPECT_EQ(side, kMaxZoomedSide);
  EXPECT_EQ(steppedSide(100, std::numeric_limits<std::int32_t>::max()), kMaxZoomedSide);
  // The lowest step has no positive counterpart in 32 bits, so negating it as an int32 would
  // overflow.
  EXPECT_EQ(steppedSide(100, std::numeric_limits<std::int32_t>::min()), 0);
  // A natural side above the bound is not made smaller by a zoom-in, nor larger.
  EXPECT_EQ(zoomInSide(40000), 40000);
  EXPECT_EQ(steppedSide(40000, 5), 40000);
  EXPECT_EQ(zoomOutSide(40000), 26667);
}

// Signed overflow is undefined in C++, so a plain step + 1 would not guarantee this wrap.
TEST(ZoomStep, WrapsAtThirtyTwoBits) {
  constexpr auto max = std::numeric_limits<std::int32_t>::max();
  constexpr auto min = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(nextStep(-1), 0);
  EXPECT_EQ(previousStep(0), -1);
  EXPECT_EQ(nextStep(max), min);
  EXPECT_EQ(previousStep(min), max);
}

}  // namespace
}  // namespace tolvira
