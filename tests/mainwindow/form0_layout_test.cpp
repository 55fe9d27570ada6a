// The layout rules of the window's width: the stretched edits and the bottom bar.

#include "mainwindow/form_fixture.h"

namespace tolvira::test {
namespace {

// Filled by position in the tests, so the order of the fields is part of each expectation. Apart
// from the two widths, the values are left edges within the bottom bar.
struct Expected {
  int image1, edit1, refresh, toggle, start, startWidth, selectAll, selectNone, invert;
  int driveWidth;
};

class LayoutTest : public FormTest {
 protected:
  // The drive box and Label3 below it share one expected width, since both follow the width of the
  // folder list.
  void expectBar(const Expected& e) {
    TForm0& f = *form;
    EXPECT_EQ(f.Image1.left(), e.image1);
    EXPECT_EQ(f.Edit1.left(), e.edit1);
    EXPECT_EQ(f.b_refresh.left(), e.refresh);
    EXPECT_EQ(f.SpeedButton7.left(), e.toggle);
    EXPECT_EQ(f.SpeedButton3.left(), e.start);
    EXPECT_EQ(f.SpeedButton3.width(), e.startWidth);
    EXPECT_EQ(f.SpeedButton1.left(), e.selectAll);
    EXPECT_EQ(f.SpeedButton2.left(), e.selectNone);
    EXPECT_EQ(f.SpeedButton6.left(), e.invert);
    EXPECT_EQ(f.DriveComboBox1.width(), e.driveWidth);
    EXPECT_EQ(f.Label3.width(), e.driveWidth);
  }
  // The stretched edits keep their left edge and change in width. For w = 600, Edit3 at 24 becomes
  // 576 wide and Edit4 at 248 becomes 352. Note that w is the window's outer width, not its client
  // width.
  void expectEditsEndAt(int w) {
    TForm0& f = *form;
    for (TEdit* edit : {&f.Edit3, &f.Edit4, &f.Edit6, &f.Edit7, &f.Edit8, &f.rnd_str, &f.ed_str})
      EXPECT_EQ(edit->left() + edit->width(), w) << toUtf8(edit->name());
  }
};

TEST_F(LayoutTest, StartSizePlacesTheBottomBar) {
  TForm0& f = builtForm();
  f.requestSize(600, 450);  // the first placement: client area 592 x 421
  EXPECT_EQ(f.clientWidth(), 592);
  // The logo is 32 wide, so it stands at 592 - 32 = 560. Edit1 starts where the grid does, at 169
  // + 8 = 177. START begins at 432 and stops 5 short of the logo: 560 - 432 - 5 = 123.
  expectBar({560, 177, 372, 402, 432, 123, 177, 215, 253, 169});
  expectEditsEndAt(600);
  EXPECT_EQ(f.Edit3.left(), 24);
  EXPECT_EQ(f.Edit4.left(), 248);
  EXPECT_EQ(f.Edit6.left(), 304);
  EXPECT_EQ(f.Edit8.left(), 176);
  // Heights and tops stay.
  EXPECT_EQ(f.SpeedButton3.top(), 8);
  EXPECT_EQ(f.SpeedButton3.height(), 25);
}

// A request below the limits is raised to 600 x 450 before the layout runs, so the bar comes out
// exactly as at the start size.
TEST_F(LayoutTest, WindowKeepsItsMinimumSize) {
  TForm0& f = builtForm();
  f.requestSize(300, 200);
  EXPECT_EQ(f.width(), 600);
  EXPECT_EQ(f.height(), 450);
  expectBar({560, 177, 372, 402, 432, 123, 177, 215, 253, 169});
  expectEditsEndAt(600);
}

TEST_F(LayoutTest, SplitterMovesTheBarOnlyAtTheNextResize) {
  TForm0& f = builtForm();
  f.requestSize(600, 450);
  // Moving the splitter by 31 widens the folder list from 169 to 200 and pushes the grid to 208.
  // The bar is not laid out by this, so the old numbers must still hold.
  f.Splitter1.userMove(31);
  ASSERT_EQ(f.DirectoryListBox1.width(), 200);
  ASSERT_EQ(f.ListView1.left(), 208);
  expectBar({560, 177, 372, 402, 432, 123, 177, 215, 253, 169});

  f.requestSize(800, 500);
  // The frame takes 8 of the 800. The logo then stands at 792 - 32 = 760, and START at 463 gets
  // 760 - 463 - 5 = 292. The left edges now follow the moved splitter: 208 instead of 177.
  EXPECT_EQ(f.Panel2.width(), 792);
  // The logo at the new bar's right end; START fills the room up to it.
  expectBar({760, 208, 403, 433, 463, 292, 208, 246, 284, 200});
  expectEditsEndAt(800);
}

}  // namespace
}  // namespace tolvira::test
