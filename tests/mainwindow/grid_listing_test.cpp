// The file chain on a real folder: which names the masks list, in which order the chain
// reports a change, and what happens when a folder cannot be entered.

#include <sys/stat.h>
#include <unistd.h>

#include "mainwindow/file_listing.h"
#include <algorithm>

#include "mainwindow/grid_fixture.h"
#include "platform/errors.h"

namespace tolvira::test {
namespace {

struct ListingCase {
  const char32_t* mask;
  std::vector<Text> names;  // in display order (sorted by base name)
};

class ListingTest : public GridTest {
 protected:
  ListingTest() {
    for (const char* name : {"a.txt", "b.txt", "c.doc"}) file(name);
  }
};

TEST_F(ListingTest, EachPatternAddsItsMatchesInOrder) {
  const ListingCase cases[] = {
      {U"?.txt", {U"a.txt", U"b.txt"}},
      {U"?.txt;?.doc", {U"a.txt", U"b.txt", U"c.doc"}},
      {U"?.txt;a.???", {U"a.txt", U"a.txt", U"b.txt"}},  // found twice, listed twice
      {U"", {}},
      {U";", {}},
      {U"?.doc; ?.txt", {U"c.doc"}},     // the blank belongs to the second pattern
      {U"?.TXT", {U"a.txt", U"b.txt"}},  // letter case ignored
  };
  TForm0& f = windowOn(U"nothing");
  for (const ListingCase& c : cases) {
    f.Edit1.setText(c.mask);
    EXPECT_EQ(names(), c.names) << toUtf8(c.mask);
    EXPECT_EQ(f.FileListBox1.items().size(), c.names.size()) << toUtf8(c.mask);
  }
}

TEST_F(ListingTest, FoldersHiddenAndSystemEntriesAreLeftOut) {
  folder.makeFolder("d.txt");
  file(".hidden.txt");
  ASSERT_EQ(mkfifo(folder.bytes("p.txt").c_str(), 0644), 0);
  ASSERT_EQ(symlink("d.txt", folder.bytes("l.txt").c_str()), 0);  // a link to a folder
  ASSERT_EQ(symlink("none", folder.bytes("x.txt").c_str()), 0);   // a link to nothing
  ASSERT_EQ(symlink("a.txt", folder.bytes("f.txt").c_str()), 0);  // a link to a file
  file("r.txt");
  chmod(folder.bytes("r.txt").c_str(), 0444);  // read-only files are listed
  windowOn(U"*.txt");
  EXPECT_EQ(names(), (std::vector<Text>{U"a.txt", U"b.txt", U"f.txt", U"r.txt"}));
  // The same kinds when only links are looked at.
  EXPECT_EQ(listFiles(folder.text(), U"*.txt", ListingFacts::kKindsOnly).names, names());
  // The folders the reading saw are the folder list's, whatever the mask: hidden ones left out.
  folder.makeFolder(".h");
  folder.makeFolder("e");
  std::vector<Text> subfolders = listFiles(folder.text(), U"*.none").subfolders;
  std::sort(subfolders.begin(), subfolders.end());
  EXPECT_EQ(subfolders, (std::vector<Text>{U"d.txt", U"e", U"l.txt"}));
  EXPECT_EQ(listSubfolders(folder.text()).size(), subfolders.size());
}

TEST_F(ListingTest, TheListIsSortedStablyAndEveryNameRoundTrips) {
  file("B.txt", 9);
  file("\xE9t\xE9.txt");  // not UTF-8: kept byte for byte
  const FileListing listing = listFiles(folder.text(), U"*.txt;B.*");
  // The test runs in the C locale: character codes decide. "B.*" also finds b.txt.
  EXPECT_EQ(listing.names, (std::vector<Text>{U"B.txt", U"B.txt", U"a.txt", U"b.txt", U"b.txt",
                                              fsText("\xE9t\xE9.txt")}));
  ASSERT_EQ(listing.facts.size(), listing.names.size());  // what the listing saw, name by name
  EXPECT_EQ(listing.facts[1].size, 9);
  EXPECT_EQ(listing.facts[2].size, 0);
  EXPECT_EQ(listing.facts[2].stamp, packStamp(kStamp));
  EXPECT_FALSE(listing.facts[2].pending);
  // A listing of kinds only lists the same names and keeps each file's inode for later.
  const FileListing kinds = listFiles(folder.text(), U"*.txt;B.*", ListingFacts::kKindsOnly);
  EXPECT_EQ(kinds.names, listing.names);
  ASSERT_EQ(kinds.facts.size(), kinds.names.size());
  EXPECT_TRUE(kinds.facts[1].pending);
  EXPECT_EQ(kinds.facts[1].inode, folder.status("B.txt").st_ino);
  EXPECT_EQ(maskPatterns(U" a;;b "), (std::vector<Text>{U" a", U"", U"b "}));
}

// Only the rebuild that ends a reading takes what the reading saw; a later rebuild of the same
// names looks each file up again.
TEST_F(ListingTest, OnlyTheReadingsOwnRebuildTakesWhatItSaw) {
  TForm0& f = windowOn();
  EXPECT_EQ(column(3), std::vector<Text>(3, U"         0"));
  file("b.txt", 512);
  EXPECT_EQ(column(3), std::vector<Text>(3, U"         0"));
  refreshes.clear();
  f.ListView1ColumnClick(nullptr, f.ListView1.column(1));
  EXPECT_EQ(refreshes, (std::vector<bool>{false}));  // nothing was selected: no recompute
  EXPECT_EQ(names(), (std::vector<Text>{U"a.txt", U"b.txt", U"c.doc"}));
  EXPECT_EQ(column(3), (std::vector<Text>{U"         0", U"       512", U"         0"}));
}

TEST_F(ListingTest, AFolderChangeRebuildsThenRecomputes) {
  TForm0& f = windowOn();
  folder.makeFolder("sub");
  ASSERT_EQ(::close(::open(folder.bytes("sub/z.txt").c_str(), O_CREAT | O_WRONLY, 0644)), 0);
  std::vector<std::string> log;
  f.onLoadList = [&] { log.push_back("LoadList"); };
  f.onRefreshGrid = [&](bool keeprows) { log.push_back(keeprows ? "recompute" : "rebuild"); };
  f.DirectoryListBox1.userOpen(folder.text("sub"));
  EXPECT_EQ(log, (std::vector<std::string>{"rebuild", "LoadList", "recompute"}));
  EXPECT_EQ(names(), std::vector<Text>{U"z.txt"});
  EXPECT_EQ(currentFolder(), folder.text("sub"));  // the folder list made it current
  EXPECT_EQ(f.FileListBox1.directory(), folder.text("sub"));

  // The one drive: choosing it again does nothing, any other does not exist.
  log.clear();
  f.DriveComboBox1.setDrive(U'/');
  EXPECT_TRUE(log.empty());
  try {
    f.DriveComboBox1.setDrive(U'c');
    ADD_FAILURE() << "no error";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "Invalid filename");
  }
  EXPECT_TRUE(log.empty());
  fire(f.DriveComboBox1.OnChange, &f.DriveComboBox1);  // the box's own notice recomputes
  EXPECT_EQ(log, (std::vector<std::string>{"LoadList", "recompute"}));
}

TEST_F(ListingTest, AFolderThatCannotBeEnteredKeepsTheRows) {
  TForm0& f = windowOn();
  select({1});
  try {
    f.DirectoryListBox1.setDirectory(folder.text("gone"));
    ADD_FAILURE() << "no error";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  EXPECT_EQ(f.DirectoryListBox1.directory(), folder.text());
  EXPECT_EQ(names(), (std::vector<Text>{U"a.txt", U"b.txt", U"c.doc"}));
  EXPECT_TRUE(f.ListView1.item(1).selected());
}

TEST_F(ListingTest, AFolderThatVanishedKeepsTheRowsWhenTheMaskChanges) {
  folder.makeFolder("sub");
  ASSERT_EQ(::close(::open(folder.bytes("sub/z.txt").c_str(), O_CREAT | O_WRONLY, 0644)), 0);
  TForm0& f = windowOn();
  f.DirectoryListBox1.setDirectory(folder.text("sub"));
  ASSERT_EQ(unlink(folder.bytes("sub/z.txt").c_str()), 0);
  ASSERT_EQ(rmdir(folder.bytes("sub").c_str()), 0);
  loadLists = 0;
  EXPECT_THROW(f.Edit1.setText(U"*.txt"), InOutError);
  EXPECT_EQ(loadLists, 0);  // the handler ended with the reading
  EXPECT_EQ(names(), std::vector<Text>{U"z.txt"});
}

}  // namespace
}  // namespace tolvira::test
