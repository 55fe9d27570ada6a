// A fresh option set: the first button of every group chosen, every flag off, the texts and
// widths of a start without a parameter file, every position empty.

#include "composer/rename_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "composer/positions.h"

namespace tolvira {
namespace {

// Each test default-constructs its own RenameOptions and reads the members back, so the tests
// share no state and can run in any order. The expected values are written out by hand, so a
// changed default has to be changed here too.
TEST(RenameOptionsTest, FirstButtonOfEveryGroupIsChosen) {
  const RenameOptions o;
  const std::vector<std::vector<bool>> groups = {
      {o.l_rus, o.l_eng},
      {o.mask1, o.mask2},
      {o.RadioButton6, o.RadioButton7, o.RadioButton8},
      {o.tm_hms, o.tm_smh},
      {o.tmf_hms, o.tmf_smh},
      {o.dt_dmy, o.dt_ymd},
      {o.dtf_dmy, o.dtf_ymd},
      {o.rus2lat, o.lat2rus, o.qwerty, o.qwerty2},
      {o.RadioButton1, o.RadioButton2, o.RadioButton3, o.RadioButton4, o.RadioButton5},
      {o.r_byte, o.r_kbyte, o.r_mbyte},
      {o.rnd_abc, o.rnd_123, o.rnd_user}};
  for (const std::vector<bool>& group : groups) {
    // The whole group is compared, so a second chosen button fails as surely as none: {true, true}
    // and {false, false} both differ from {true, false}.
    std::vector<bool> expected(group.size(), false);
    expected[0] = true;
    EXPECT_EQ(group, expected);
  }
}

TEST(RenameOptionsTest, FlagsAreOff) {
  const RenameOptions o;
  for (bool flag : {o.th, o.tm, o.ts, o.fth, o.ftm, o.fts, o.setftime, o.dd, o.dm, o.dy, o.fdd,
                    o.fdm, o.fdy, o.setfdate, o.isrepl, o.repllit, o.iscaps, o.rnd_upper}) {
    EXPECT_FALSE(flag);
  }
}

TEST(RenameOptionsTest, TextsAndWidthsOfAFreshStart) {
  const RenameOptions o;
  const Text alphabet = U"abcdefghijklmnopqrstuvwxyz";
  EXPECT_EQ(o.Edit4, U"*");
  EXPECT_EQ(o.Edit3, U"*");
  EXPECT_EQ(o.Edit1, U"*.*");
  EXPECT_EQ(o.UpDown1, 3);
  // The width is held twice, as a number and as text, and both must stand for 3.
  EXPECT_EQ(o.Edit2, U"003");
  EXPECT_EQ(o.rnd_lenn, 3);
  EXPECT_EQ(o.rnd_lent, U"003");
  EXPECT_EQ(o.Edit5, U"1");
  EXPECT_EQ(o.t_step, U"1");
  EXPECT_EQ(o.Edit8, alphabet);
  EXPECT_EQ(o.rnd_str, alphabet);
  EXPECT_TRUE(o.ed_str.empty() && o.Edit6.empty() && o.Edit7.empty());
  EXPECT_EQ(o.DriveComboBox1, U"/");
  // As long as no field is negative, the sum is 0 only at 00:00:00.
  EXPECT_EQ(o.DTP1.hour + o.DTP1.minute + o.DTP1.second, 0);
  for (const Text& position : Positions{}) EXPECT_TRUE(position.empty());
}

}  // namespace
}  // namespace tolvira
