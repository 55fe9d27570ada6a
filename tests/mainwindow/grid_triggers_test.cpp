// The grid's refresh triggers, as the user sets them off: which rebuild the rows and which only
// recompute the new names.

#include "mainwindow/grid_fixture.h"

namespace tolvira::test {
namespace {

// One user action, with a label for failure messages and the refreshes it must cause.
struct Trigger {
  const char* what;
  std::function<void(TForm0&)> act;
  std::vector<bool> refreshes;  // the keeprows of each RefreshGrid, in order
};

// Three files and a subfolder give the grid three rows to start from and give the folder trigger
// somewhere to go.
class GridTriggersTest : public GridTest {
 protected:
  GridTriggersTest() {
    for (const char* name : {"a.txt", "b.txt", "c.doc"}) file(name);
    folder.makeFolder("sub");
  }
};

TEST_F(GridTriggersTest, EachTriggerRebuildsOrRecomputes) {
  // False stands for a new reading of the rows, true for a recompute that keeps them. Another mask
  // expects {false, true}, rows first and names after, while a data header expects the recompute
  // first and the rebuild after it.
  const Trigger triggers[] = {
      {"refresh button", [](TForm0& f) { f.b_refresh.userClick(); }, {true}},
      {"another mask", [](TForm0& f) { f.Edit1.userType(U"*.txt"); }, {false, true}},
      {"a folder opened",
       [this](TForm0& f) { f.DirectoryListBox1.userOpen(folder.text("sub")); },
       {false, true}},
      {"a row selected", [](TForm0& f) { f.ListView1.item(0).setSelected(true); }, {true}},
      {"select all", [](TForm0& f) { f.SpeedButton1.userClick(); }, {true}},
      {"invert", [](TForm0& f) { f.SpeedButton6.userClick(); }, {true}},
      {"select none", [](TForm0& f) { f.SpeedButton2.userClick(); }, {true}},
      {"a data header", [](TForm0& f) { f.ListView1.userColumnClick(2); }, {true, false}},
      {"the key header", [](TForm0& f) { f.ListView1.userColumnClick(0); }, {true, false}},
      {"the new-name header", [](TForm0& f) { f.ListView1.userColumnClick(6); }, {true}},
      {"a position clicked", [](TForm0& f) { f.get_4.userClick(); }, {true}},
      {"an element dropped", [](TForm0& f) { f.pic_rnd.finishDrag(&f.get_4); }, {true}},
      {"the window activated", [](TForm0& f) { f.userActivate(); }, {true}},
  };
  for (const Trigger& t : triggers) {
    TForm0& f = windowOn();
    ASSERT_EQ(f.ListView1.itemCount(), 3) << t.what;
    // Row 1 is selected beforehand, so "select none" has something to undo and the row trigger
    // picks row 0 instead. Clearing the record afterwards leaves only the refreshes of the trigger
    // itself.
    f.ListView1.item(1).setSelected(true);
    refreshes.clear();
    t.act(f);
    EXPECT_EQ(refreshes, t.refreshes) << t.what;
  }
}

}  // namespace
}  // namespace tolvira::test
