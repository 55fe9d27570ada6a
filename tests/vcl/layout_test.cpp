// Docking in a window, the window's resize rules and the splitter.

#include <gtest/gtest.h>

#include <vector>

#include "vcl/control_rect.h"
#include "vcl/form.h"
#include "vcl/listview.h"
#include "vcl/pages.h"
#include "vcl/splitter.h"
#include "vcl/statics.h"

namespace tolvira {
namespace {

using test::Rect;
using test::rectOf;

// The main window's docking: tabs on top, three bars at the bottom, a folder list, a splitter
// and the grid filling the rest.
class MainWindowDocking : public ::testing::Test {
 protected:
  MainWindowDocking() {
    // The minimum is for the whole window, the next line sets the client area: 600 - 592 = 8 and
    // 450 - 421 = 29 are the frame's share.
    form.setConstraints({600, 450, 0, 0});
    form.setClientSize(592, 421);
    dock(pages, TAlign::alTop, 0, 81);
    // Bottom bars stack upwards in the order docked: status at 421 - 24 = 397, progress at 397 - 8
    // = 389, bottomBar at 389 - 43 = 346.
    dock(status, TAlign::alBottom, 0, 24);
    dock(progress, TAlign::alBottom, 0, 8);
    dock(bottomBar, TAlign::alBottom, 0, 43);
    dock(folders, TAlign::alLeft, 169, 0);
    folders.setConstraints({161, 0, 0, 0});
    dock(splitter, TAlign::alLeft, 8, 0);
    splitter.setMinSize(30);
    dock(grid, TAlign::alClient, 0, 0);
    // Hidden before it is docked, so it never takes room on the left while the fixture is built.
    hidden.setVisible(false);
    dock(hidden, TAlign::alLeft, 50, 0);
  }
  void dock(TControl& c, TAlign align, int width, int height) {
    // The size goes in before the alignment. Docking keeps the thickness given here and replaces
    // the other measure, which callers pass as 0.
    c.setBounds(0, 0, width, height);
    c.setParent(&form);
    c.setAlign(align);
  }
  TForm form;
  TPageControl pages;
  TStatusBar status;
  TProgressBar progress;
  TPanel bottomBar;
  TControl folders;
  TSplitter splitter;
  TListView grid;
  TPanel hidden;  // invisible controls take no room
};

TEST_F(MainWindowDocking, AtTheStartSizeTheRegionsTakeTheirPlaces) {
  EXPECT_EQ(form.width(), 600);
  EXPECT_EQ(form.height(), 450);
  EXPECT_EQ(rectOf(pages), (Rect{0, 0, 592, 81}));
  EXPECT_EQ(rectOf(status), (Rect{0, 397, 592, 24}));
  EXPECT_EQ(rectOf(progress), (Rect{0, 389, 592, 8}));
  EXPECT_EQ(rectOf(bottomBar), (Rect{0, 346, 592, 43}));
  EXPECT_EQ(rectOf(folders), (Rect{0, 81, 169, 265}));
  EXPECT_EQ(rectOf(splitter), (Rect{169, 81, 8, 265}));
  // The grid gets the rest: 592 - 169 - 8 = 415 wide and 421 - 81 - 24 - 8 - 43 = 265 high.
  EXPECT_EQ(rectOf(grid), (Rect{177, 81, 415, 265}));
}

TEST_F(MainWindowDocking, TheResizeHandlerSeesTheAskedSizeBeforeTheMinimum) {
  std::vector<int> asked;
  form.OnCanResize = [&](TComponent*, int& w, int& h, bool&) {
    asked.push_back(w);
    asked.push_back(h);
    // Still the old measures: the handler runs before the change.
    asked.push_back(bottomBar.width());
  };
  // Below the minimum on both sides: the handler gets 500 x 300 as asked, then the minimum brings
  // the size back to 600 x 450.
  form.requestSize(500, 300);
  EXPECT_EQ(asked, (std::vector<int>{500, 300, 592}));
  EXPECT_EQ(form.width(), 600);
  EXPECT_EQ(form.height(), 450);
  // The client area becomes 800 x 500, so bottomBar sits at 500 - 24 - 8 - 43 = 425 and the grid
  // is 425 - 81 = 344 high.
  form.requestSize(808, 529);
  EXPECT_EQ(rectOf(bottomBar), (Rect{0, 425, 800, 43}));
  EXPECT_EQ(rectOf(grid), (Rect{177, 81, 623, 344}));
}

TEST_F(MainWindowDocking, TheFirstPlacementRunsTheResizeHandlerAlsoForTheSameSize) {
  int runs = 0;
  form.OnCanResize = [&](TComponent*, int&, int&, bool&) { ++runs; };
  // The first request counts as the placement and runs the handler even though the size is the
  // same; setBounds with equal values does not.
  form.requestSize(form.width(), form.height());
  form.setBounds(form.left(), form.top(), form.width(), form.height());  // nothing to change
  EXPECT_EQ(runs, 1);
}

TEST_F(MainWindowDocking, TheResizeHandlerCanRefuseOrChangeTheSize) {
  form.OnCanResize = [](TComponent*, int&, int&, bool& resize) { resize = false; };
  form.requestSize(900, 600);
  EXPECT_EQ(form.width(), 600);
  form.OnCanResize = [](TComponent*, int& w, int&, bool&) { w = 700; };
  // A client size goes through the handler as well, and the width it writes to `w` wins over the
  // 900 asked for.
  form.setClientSize(892, 421);
  EXPECT_EQ(form.width(), 700);
}

TEST_F(MainWindowDocking, TheSplitterResizesTheFolderListAndTheGridFollows) {
  int resizes = 0;
  form.OnCanResize = [&](TComponent*, int&, int&, bool&) { ++resizes; };
  // What the folder list gains the grid loses: 169 + 20 = 189 and 415 - 20 = 395.
  splitter.userMove(20);
  EXPECT_EQ(folders.width(), 189);
  EXPECT_EQ(rectOf(splitter), (Rect{189, 81, 8, 265}));
  EXPECT_EQ(rectOf(grid), (Rect{197, 81, 395, 265}));
  // 189 - 100 = 89 would pass the splitter's minimum of 30, but the folder list stops at its own
  // 161.
  splitter.userMove(-100);  // the folder list's own minimum holds
  EXPECT_EQ(folders.width(), 161);
  splitter.userMove(1000);  // the grid keeps the splitter's minimum
  EXPECT_EQ(grid.width(), 30);
  EXPECT_EQ(resizes, 0);  // the window's own size never changed
}

TEST_F(MainWindowDocking, ShowingAHiddenDockedControlMakesRoomForIt) {
  hidden.setVisible(true);
  EXPECT_EQ(grid.width(), 415 - 50);
  hidden.setVisible(false);
  EXPECT_EQ(grid.width(), 415);
}

TEST_F(MainWindowDocking, TheFrameSizeComesFromTheFrontEnd) {
  // The window stays 600 wide, so the client area shrinks to 600 - 10 and the docked controls are
  // placed again.
  form.setFrame(10, 30);
  EXPECT_EQ(form.clientWidth(), 590);
  EXPECT_EQ(bottomBar.width(), 590);
}

}  // namespace
}  // namespace tolvira
