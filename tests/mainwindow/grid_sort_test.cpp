// Sorting the grid by a column: the header icons, the order of the rows and what a header click
// does to the selection.

#include "mainwindow/grid_fixture.h"

namespace tolvira::test {
namespace {

class SortTest : public GridTest {
 protected:
  SortTest() {
    file("a.txt", 1000, {2022, 6, 1, 1, 0, 0});
    file("b.zip", 300, {2020, 6, 1, 23, 0, 0});
    file("c.doc", 20, {2021, 6, 1, 12, 0, 0});
  }
  std::vector<int> icons() const {
    std::vector<int> out;
    for (int c = 0; c < 7; ++c) out.push_back(form->ListView1.column(c).imageIndex());
    return out;
  }
};

struct SortCase {
  int column;
  std::vector<Text> names;
  std::vector<int> icons;
};

TEST_F(SortTest, AHeaderClickMarksItsColumnAndSortsByIt) {
  const SortCase cases[] = {
      {2, {U"c.doc", U"a.txt", U"b.zip"}, {-1, 1, 11, 8, 4, 3, -1}},
      {3, {U"c.doc", U"b.zip", U"a.txt"}, {-1, 1, 10, 11, 4, 3, -1}},
      {4, {U"b.zip", U"c.doc", U"a.txt"}, {-1, 1, 10, 8, 11, 3, -1}},
      {5, {U"a.txt", U"c.doc", U"b.zip"}, {-1, 1, 10, 8, 4, 11, -1}},
      {1, {U"a.txt", U"b.zip", U"c.doc"}, {-1, 11, 10, 8, 4, 3, -1}},
  };
  TForm0& f = windowOn();
  EXPECT_EQ(icons(), (std::vector<int>{-1, 11, 10, 8, 4, 3, -1}));  // at start: the base name
  for (const SortCase& c : cases) {
    select({0, 2});
    refreshes.clear();
    f.ListView1.userColumnClick(c.column);
    EXPECT_EQ(names(), c.names) << c.column;
    EXPECT_EQ(icons(), c.icons) << c.column;
    // The deselection is one action with one recompute, then the rebuild.
    EXPECT_EQ(refreshes, (std::vector<bool>{true, false})) << c.column;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.ListView1.item(i).selected());
    EXPECT_TRUE(f.ListView1.focused());
  }
}

TEST_F(SortTest, TheNewNameHeaderOnlyDeselects) {
  TForm0& f = windowOn();
  f.ListView1.userColumnClick(3);
  select({1});
  refreshes.clear();
  f.ListView1.userColumnClick(6);
  EXPECT_EQ(refreshes, std::vector<bool>{true});  // no rebuild
  EXPECT_EQ(names(), (std::vector<Text>{U"c.doc", U"b.zip", U"a.txt"}));
  EXPECT_EQ(icons(), (std::vector<int>{-1, 1, 10, 11, 4, 3, -1}));
  EXPECT_FALSE(f.ListView1.item(1).selected());
}

TEST_F(SortTest, TheHiddenKeyColumnSortsByTheExtension) {
  TForm0& f = windowOn();
  f.ListView1.userColumnClick(0);
  EXPECT_EQ(icons(), (std::vector<int>{11, 1, 10, 8, 4, 3, -1}));
  EXPECT_EQ(names(), (std::vector<Text>{U"c.doc", U"a.txt", U"b.zip"}));
  f.ListView1.userColumnClick(4);  // column 0 keeps its mark; the date column decides
  EXPECT_EQ(icons(), (std::vector<int>{11, 1, 10, 8, 11, 3, -1}));
  EXPECT_EQ(names(), (std::vector<Text>{U"b.zip", U"c.doc", U"a.txt"}));
}

TEST_F(SortTest, SizesSortInNumericOrderAlsoPastTenDigits) {
  file("d.bin", 10000000000);  // sparse files: eleven and ten digits
  file("e.bin", 9999999999);
  file("f.bin", 100000000000);
  file("g.bin", 0);
  TForm0& f = windowOn();
  f.ListView1.userColumnClick(3);
  EXPECT_EQ(names(), (std::vector<Text>{U"g.bin", U"c.doc", U"b.zip", U"a.txt", U"e.bin", U"d.bin",
                                        U"f.bin"}));
}

TEST_F(SortTest, EqualKeysKeepTheFileListsOrder) {
  file("b.txt", 1, {2022, 6, 1, 1, 0, 0});
  file("A.txt", 1, {2022, 6, 1, 1, 0, 0});
  TForm0& f = windowOn();
  f.ListView1.userColumnClick(4);  // three rows of one date
  EXPECT_EQ(names(), (std::vector<Text>{U"b.zip", U"c.doc", U"A.txt", U"a.txt", U"b.txt"}));
}

}  // namespace
}  // namespace tolvira::test
