// The texts of a grid row: the cut of the listed name, the size, date and time of its own
// file, and the paths the composer gets for it.

#include <unistd.h>

#include "mainwindow/grid_fixture.h"

namespace tolvira::test {
namespace {

struct CutCase {
  Text name, base, extension;
};

TEST(CutName, AtTheLastDotWithTheExtensionTrimmed) {
  const Text longExtension(300, U'e');
  const CutCase cases[] = {
      {U"archive.tar.gz", U"archive.tar", U"gz"},
      {U"README", U"README", U""},
      {U".profile", U"", U"profile"},
      {U"a. txt", U"a", U"txt"},
      {U"x.", U"x", U""},
      {U" b .c\t", U" b ", U"c"},  // the base name is never trimmed
      {U"n." + longExtension, U"n", Text(255, U'e')},
      {U"n." + Text(254, U'e') + U" z", U"n", Text(254, U'e')},  // cut to 255, then trimmed
  };
  for (const CutCase& c : cases) {
    Text base = U"old", extension = U"old";
    cutName(c.name, base, extension);
    EXPECT_EQ(base, c.base) << toUtf8(c.name);
    EXPECT_EQ(extension, c.extension) << toUtf8(c.name);
  }
}

TEST(SizeText, RightAlignedInTenAndNeverCut) {
  EXPECT_EQ(sizeText(512), U"       512");
  EXPECT_EQ(sizeText(-1), U"        -1");
  EXPECT_EQ(sizeText(0), U"         0");
  EXPECT_EQ(sizeText(9999999999), U"9999999999");
  EXPECT_EQ(sizeText(10000000000), U"10000000000");
}

TEST(GridOrder, SizesByLengthThenCodesOtherColumnsByCodesStable) {
  const std::vector<Text> sizes = {U"        -1", U"       512", U"10000000000", U"         7",
                                   U"       512"};
  // Sizes in numeric order, also past 10 digits; the vanished file's -1 stands where its text
  // falls, after the one-digit sizes.
  EXPECT_EQ(gridOrder(kSizeColumn, sizes), (std::vector<std::size_t>{3, 0, 1, 4, 2}));
  // Other columns by the collation, here the C locale's character codes.
  const std::vector<Text> names = {U"b", U"B", U"a", U"b", U""};
  EXPECT_EQ(gridOrder(0, names), (std::vector<std::size_t>{4, 1, 2, 0, 3}));
  EXPECT_TRUE(captionsSortBy(0));
  EXPECT_FALSE(captionsSortBy(kSizeColumn));
}

// The facts a look at a file of this size and local stamp gives.
RowFacts seen(std::int64_t size, const DateTime& stamp) {
  return rowFacts({true, false, size, fromLocalTime(stamp)});
}

TEST(GridRowTexts, StampsAtTheEndsOfTheDosRangeAndBeyond) {
  struct Case {
    RowFacts facts;
    Text size, date, time;
  };
  const Case cases[] = {
      {seen(5, {1980, 1, 1, 0, 0, 0}), U"         5", U"1980/01/01", U"00:00:00"},
      {seen(5, {2107, 12, 31, 23, 59, 59}), U"         5", U"2107/12/31", U"23:59:58"},
      {seen(5, {1979, 12, 31, 23, 59, 59}), U"         5", U"", U""},  // no DOS stamp
      {rowFacts({}), U"        -1", U"", U""},                          // the file had gone
      {rowFacts({true, true, 4096, fromLocalTime(kStamp)}), U"         0", U"2024/03/07",
       U"14:03:26"},  // a folder's size is 0
  };
  TListView list;
  const Text name = U"n.txt";
  for (const Case& c : cases) {
    const GridRow row(list, name, c.facts, 0, 0);
    EXPECT_EQ(row.column(2), c.size);
    EXPECT_EQ(row.column(3), c.date) << toUtf8(c.size);
    EXPECT_EQ(row.column(4), c.time) << toUtf8(c.size);
  }
}

TEST(GridOrder, OfRowsIsTheOrderOfTheirColumnTexts) {
  const std::vector<Text> names = {U"b.txt",  U"a. txt", U"B.TXT",  U".profile",
                                   U"README", U"c.tar.gz", U"b.txt"};
  const std::vector<RowFacts> facts = {
      seen(5, kStamp),          rowFacts({}),
      seen(10000000000, {2001, 2, 3, 4, 5, 6}), seen(0, {1999, 12, 31, 23, 59, 58}),
      seen(7, {2024, 3, 7, 1, 0, 0}),           seen(512, {1979, 1, 1, 0, 0, 0}),
      seen(5, kStamp)};
  TListView list;
  for (int column = 0; column <= 4; ++column) {
    std::vector<Text> texts;
    for (std::size_t i = 0; i < names.size(); ++i)
      texts.push_back(GridRow(list, names[i], facts[i], column, 0).column(column));
    EXPECT_EQ(gridOrder(column, names, facts), gridOrder(column, texts)) << column;
  }
  // Rows whose texts come in order need no sort; sizes past 10 digits are not in order by their
  // character codes alone.
  const std::vector<Text> two = {U"a.txt", U"b.txt"};
  EXPECT_EQ(gridOrder(0, two, {seen(2, kStamp), seen(1, kStamp)}),
            (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(gridOrder(kSizeColumn, two, {seen(10000000000, kStamp), seen(9999999999, kStamp)}),
            (std::vector<std::size_t>{1, 0}));
}

class RowsTest : public GridTest {};

TEST_F(RowsTest, EachRowShowsItsCutSizeDateAndTime) {
  file("archive.tar.gz", 512);
  file("README", 0, {1999, 12, 31, 23, 59, 59});  // odd seconds go down
  file("a. txt", 7);
  file("a.txt", 3000);
  file("huge.bin", 10000000000);  // sparse: 10^10 bytes, eleven digits
  windowOn();
  EXPECT_EQ(names(),
            (std::vector<Text>{U"README", U"a. txt", U"a.txt", U"archive.tar.gz", U"huge.bin"}));
  EXPECT_EQ(column(1), (std::vector<Text>{U"README", U"a", U"a", U"archive.tar", U"huge"}));
  EXPECT_EQ(column(2), (std::vector<Text>{U"", U"txt", U"txt", U"gz", U"bin"}));
  EXPECT_EQ(column(3), (std::vector<Text>{U"         0", U"         7", U"      3000",
                                          U"       512", U"10000000000"}));
  EXPECT_EQ(column(4), (std::vector<Text>{U"1999/12/31", U"2024/03/07", U"2024/03/07",
                                          U"2024/03/07", U"2024/03/07"}));
  EXPECT_EQ(column(5),
            (std::vector<Text>{U"23:59:58", U"14:03:26", U"14:03:26", U"14:03:26", U"14:03:26"}));
  EXPECT_EQ(column(6), std::vector<Text>(5, U" "));         // nothing selected after a rebuild
  EXPECT_EQ(form->ListView1.item(0).caption(), U"README");  // the key: the marked base name
}

TEST_F(RowsTest, AFileThatVanishedShowsMinusOneAndNoStamp) {
  file("a.txt", 5);
  file("b.txt", 6);
  TForm0& f = windowOn();
  ASSERT_EQ(unlink(folder.bytes("a.txt").c_str()), 0);
  f.ListView1.userColumnClick(1);  // rebuilds from the list as it stands
  EXPECT_EQ(names(), (std::vector<Text>{U"a.txt", U"b.txt"}));
  EXPECT_EQ(column(3), (std::vector<Text>{U"        -1", U"         6"}));
  EXPECT_EQ(column(4), (std::vector<Text>{U"", U"2024/03/07"}));
  EXPECT_EQ(column(5), (std::vector<Text>{U"", U"14:03:26"}));
}

TEST_F(RowsTest, TheOwnFileIsReachedByItsListedName) {
  file("a. txt", 7, {2001, 2, 3, 4, 5, 6});
  file("a.txt", 3000);
  TForm0& f = windowOn(U"a. *");
  ASSERT_EQ(names(), std::vector<Text>{U"a. txt"});
  EXPECT_EQ(f.getoldname(0), folder.text("a. txt"));
  f.ed_str.setText(U"-");
  f.r_byte.setChecked(true);
  f.fdd.setChecked(true);
  setPositions(*form, {U"pic_name", U"pic_str", U"pic_size", U"pic_str", U"pic_fdate"});
  EXPECT_EQ(f.getnewname(1, 0, false), U"a-7-03.txt");  // size and date of "a. txt" itself
  EXPECT_EQ(f.getnewname(1, 0, true), folder.text("a-7-03.txt"));
}

TEST_F(RowsTest, AtTheRootThePathsHoldOneSlash) {
  TForm0& f = createdForm();
  f.DirectoryListBox1.setDirectory(U"/");
  f.Edit1.setText(U"nothing-here-at-all");
  f.FileListBox1.setItems({U"etc"});  // a folder: its size is 0
  ASSERT_EQ(f.ListView1.itemCount(), 1);
  EXPECT_EQ(f.getoldname(0), U"/etc");
  EXPECT_EQ(f.getnewname(1, 0, true), U"/.");
  EXPECT_EQ(column(3), std::vector<Text>{U"         0"});
  EXPECT_FALSE(column(4)[0].empty());
}

}  // namespace
}  // namespace tolvira::test
