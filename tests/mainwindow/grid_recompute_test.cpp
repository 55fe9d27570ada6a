// The new-name column: which rows get a name, with which counter, when it is recomputed, and
// what a failing composition leaves behind.

#include <unistd.h>

#include "mainwindow/grid_fixture.h"
#include "platform/errors.h"

namespace tolvira::test {
namespace {

class RecomputeTest : public GridTest {
 protected:
  RecomputeTest() {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) file(name);
    startPositions[0] = U"pic_nn";
  }
};

struct CounterCase {
  const char32_t* start;
  const char32_t* step;
  Text second, fourth;
};

TEST_F(RecomputeTest, SelectedRowsTakeTheCounterInDisplayOrder) {
  const CounterCase cases[] = {
      {U"1", U"1", U"000001.txt", U"000002.txt"},
      {U"1", U"0", U"000001.txt", U"000001.txt"},
      {U"10", U"-2", U"000010.txt", U"000008.txt"},
      {U"2147483647", U"1", U"483647.txt", U"483648.txt"},  // wraps to -2147483648
  };
  TForm0& f = windowOn();
  f.UpDown1.setPosition(6);
  f.Edit2.setText(U"000006");  // the width display recomputes
  select({1, 3});
  for (const CounterCase& c : cases) {
    f.Edit5.setText(c.start);
    f.t_step.setText(c.step);
    const Text blank = U" ";
    EXPECT_EQ(column(6), (std::vector<Text>{blank, c.second, blank, c.fourth, blank}))
        << toUtf8(c.start) << " " << toUtf8(c.step);
  }
}

TEST_F(RecomputeTest, ASingleRowsChangeRecomputesAtOnce) {
  TForm0& f = windowOn();
  select({1, 3});
  EXPECT_EQ(refreshes, (std::vector<bool>{true, true}));
  f.ListView1.item(1).setSelected(false);
  EXPECT_EQ(column(6), (std::vector<Text>{U" ", U" ", U" ", U"001.txt", U" "}));
}

TEST_F(RecomputeTest, SelectionButtonsAreOneActionEach) {
  TForm0& f = windowOn();
  select({0, 2});
  refreshes.clear();
  f.SpeedButton6.userClick();  // invert
  EXPECT_EQ(refreshes, std::vector<bool>{true});
  EXPECT_EQ(column(6), (std::vector<Text>{U" ", U"001.txt", U" ", U"002.txt", U"003.txt"}));
  EXPECT_TRUE(f.ListView1.focused());

  refreshes.clear();
  f.SpeedButton1.userClick();  // all
  EXPECT_EQ(refreshes, std::vector<bool>{true});
  EXPECT_EQ(column(6)[4], U"005.txt");
  f.SpeedButton1.userClick();  // nothing changes: no recompute
  EXPECT_EQ(refreshes, std::vector<bool>{true});

  refreshes.clear();
  f.SpeedButton2.userClick();  // none
  EXPECT_EQ(refreshes, std::vector<bool>{true});
  EXPECT_EQ(column(6), std::vector<Text>(5, U" "));
}

TEST_F(RecomputeTest, SelectionButtonsOnAnEmptyGridOnlyFocusIt) {
  TForm0& f = windowOn(U"");
  ASSERT_EQ(f.ListView1.itemCount(), 0);
  for (TSpeedButton* button : {&f.SpeedButton1, &f.SpeedButton2, &f.SpeedButton6}) {
    f.Edit1.SetFocus();
    button->userClick();
    EXPECT_TRUE(f.ListView1.focused()) << toUtf8(button->name());
  }
  EXPECT_TRUE(refreshes.empty());
  f.Edit1.SetFocus();
  f.ListView1.userMouseMove();
  EXPECT_TRUE(f.ListView1.focused());
}

TEST_F(RecomputeTest, RefreshRecomputesWithoutReadingTheFolder) {
  TForm0& f = windowOn();
  select({0});
  file("f.txt");
  form->setPosition(1, U"pic_str");
  f.ed_str.setText(U"x");
  form->setPosition(2, U"pic_nn");  // no handler of its own: the refresh button shows it
  f.b_refresh.userClick();
  EXPECT_EQ(refreshes.back(), true);
  EXPECT_EQ(names().size(), 5u);  // f.txt is not seen
  EXPECT_EQ(column(6)[0], U"x001.txt");
}

TEST_F(RecomputeTest, TheSameMaskReadsNothingAndKeepsTheSelection) {
  TForm0& f = windowOn(U"?.txt");
  f.FileListBox1.setMask(U"*.txt");  // the file list alone reads again
  select({2});
  file("f.txt");
  refreshes.clear();
  loadLists = 0;
  f.Edit1.setText(U"*.txt");  // the mask the file list holds
  EXPECT_EQ(refreshes, std::vector<bool>{true});
  EXPECT_EQ(loadLists, 1);
  EXPECT_EQ(names().size(), 5u);
  EXPECT_TRUE(f.ListView1.item(2).selected());
  EXPECT_EQ(column(6)[2], U"001.txt");
}

TEST_F(RecomputeTest, AFailingCompositionEndsTheRecomputeAtItsRow) {
  TForm0& f = windowOn();
  f.fdd.setChecked(true);
  setPositions(*form, {U"pic_str", U"pic_fdate"});
  f.ed_str.setText(U"x");
  select({0, 1, 2, 3});
  ASSERT_EQ(column(6), (std::vector<Text>{U"x07.txt", U"x07.txt", U"x07.txt", U"x07.txt", U" "}));
  ASSERT_EQ(unlink(folder.bytes("c.txt").c_str()), 0);

  // From an option's handler the error leaves the handler.
  try {
    f.ed_str.setText(U"y");
    ADD_FAILURE() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "Invalid argument to date encode");
  }
  EXPECT_EQ(column(6), (std::vector<Text>{U"y07.txt", U"y07.txt", U"x07.txt", U"x07.txt", U" "}));
  EXPECT_TRUE(errors.empty());

  // From a selection change it goes to the error box, once for the one recompute.
  f.ed_str.OnChange = nullptr;
  f.ed_str.setText(U"z");
  f.SpeedButton1.userClick();  // selects the fifth row
  EXPECT_EQ(column(6), (std::vector<Text>{U"z07.txt", U"z07.txt", U"x07.txt", U"x07.txt", U" "}));
  EXPECT_EQ(errors.size(), 1u);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0].text, U"Invalid argument to date encode");
  EXPECT_EQ(errors[0].caption, U"Tolvira");
  EXPECT_TRUE(f.ListView1.focused());  // the button's handler went on
}

}  // namespace
}  // namespace tolvira::test
