// The up-down's arrows move its position by one and stop at the limits.

#include "vcl/updown.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvira {
namespace {

// Checks that an up-down keeps its position within its limits, whether the arrows, the program or
// new limits change it. The fixture starts at 3 in the range 1 to 9 and records each arrow press
// with the position the click handler sees. Setting the position by program sends a change notice
// but runs no click.
class UpDownLimits : public ::testing::Test {
 protected:
  UpDownLimits() {
    updown.setRange(1, 9);
    updown.setPosition(3);
    // The position is read inside the handler, which shows that it has already moved when the
    // click runs.
    updown.OnClick = [this](TComponent*, TUDBtnType button) {
      seen.push_back({button, updown.position()});
    };
  }
  struct Seen {
    TUDBtnType button;
    int position;
    bool operator==(const Seen&) const = default;
  };
  TUpDown updown;
  std::vector<Seen> seen;
};

TEST_F(UpDownLimits, ArrowsStopAtTheLowerLimitWithoutWrapping) {
  for (int i = 0; i < 3; ++i) updown.userClick(TUDBtnType::btPrev);
  EXPECT_EQ(updown.position(), 1);
  // The click runs at every press, also where the position stays at the limit.
  EXPECT_EQ(seen, (std::vector<Seen>{
                      {TUDBtnType::btPrev, 2}, {TUDBtnType::btPrev, 1}, {TUDBtnType::btPrev, 1}}));
}

TEST_F(UpDownLimits, ArrowsStopAtTheUpperLimitWithoutWrapping) {
  // Six presses go from 3 to 9; the last two stay there but still run the click.
  for (int i = 0; i < 8; ++i) updown.userClick(TUDBtnType::btNext);
  EXPECT_EQ(updown.position(), 9);
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen.back().position, 9);
}

TEST_F(UpDownLimits, APositionSetByTheProgramStaysWithinTheLimitsAndRunsNothing) {
  int notified = 0;
  updown.onChanged = [&] { ++notified; };
  updown.setPosition(0);
  EXPECT_EQ(updown.position(), 1);
  updown.setPosition(15);
  EXPECT_EQ(updown.position(), 9);
  updown.setPosition(9);
  EXPECT_TRUE(seen.empty());
  // Two changes count, 3 to 1 and 1 to 9; setting 9 again sends no notice.
  EXPECT_EQ(notified, 2);
}

TEST_F(UpDownLimits, NarrowerLimitsBringThePositionInside) {
  updown.setRange(5, 7);
  // The old position 3 lies below the new range and is raised to its minimum.
  EXPECT_EQ(updown.position(), 5);
  updown.setRange(8, 2);  // a maximum below the minimum collapses onto it
  EXPECT_EQ(updown.min(), 8);
  EXPECT_EQ(updown.max(), 8);
  EXPECT_EQ(updown.position(), 8);
}

TEST(UpDownExtremes, LimitsAtTheEndsOfTheIntegerRangeDoNotOverflow) {
  TUpDown updown;
  updown.setRange(INT_MIN, INT_MAX);
  updown.setPosition(INT_MAX);
  // Adding one to INT_MAX would overflow, so the limit has to be tested before the step is taken.
  updown.userClick(TUDBtnType::btNext);
  EXPECT_EQ(updown.position(), INT_MAX);
  updown.setPosition(INT_MIN);
  updown.userClick(TUDBtnType::btPrev);
  EXPECT_EQ(updown.position(), INT_MIN);
}

}  // namespace
}  // namespace tolvira
