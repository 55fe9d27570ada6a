// The drive box, folder list and file list: what reads the folder, in which order.

#include "vcl/filectrls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace tolvira {
namespace {

// A file tree of two folders; entering any other folder fails as the file system would.
class FileChain : public ::testing::Test {
 protected:
  FileChain() {
    // A drive choice goes to the folder list and a folder choice to the file list. Both links are
    // made before setDirectory below.
    drives.setDirList(&folders);
    folders.setFileList(&files);
    // Logs before it checks, so a refused folder still leaves its "enter" line. The name returned
    // is the one given, unchanged.
    folders.enterFolder = [this](const Text& folder) {
      log.push_back("enter " + toUtf8(folder));
      if (!tree.contains(folder)) throw InOutError(ENOENT);
      return folder;
    };
    // The mask is logged but filters nothing: a reading gives all names of the folder. Each call
    // makes a new vector, so a later change to `tree` cannot reach names already handed out.
    files.readNames = [this](const Text& folder, const Text& mask) {
      log.push_back("read " + toUtf8(folder) + " " + toUtf8(mask));
      if (!tree.contains(folder)) throw InOutError(ENOENT);
      return std::make_shared<const std::vector<Text>>(tree.at(folder));
    };
    // Runs before the OnChange handlers are set, and the log is cleared last, so each test starts
    // in "/home" with an empty log.
    folders.setDirectory(U"/home");
    files.OnChange = [this](TComponent*) { log.push_back("files changed"); };
    folders.OnChange = [this](TComponent*) { log.push_back("folders changed"); };
    drives.OnChange = [this](TComponent*) { log.push_back("drive changed"); };
    log.clear();
  }
  std::map<Text, std::vector<Text>> tree{{U"/home", {U"a.txt", U"b.txt"}}, {U"/", {U"c.doc"}}};
  TDriveComboBox drives;
  TDirectoryListBox folders;
  TFileListBox files;
  std::vector<std::string> log;
};

TEST_F(FileChain, NothingIsReadUntilTheNamesAreFirstAskedFor) {
  // Before the first reading a new mask is only remembered; the first items() then reads with it.
  files.setMask(U"*.txt");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(files.items(), (std::vector<Text>{U"a.txt", U"b.txt"}));
  EXPECT_EQ(log, (std::vector<std::string>{"read /home *.txt", "files changed"}));
  files.items();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(FileChain, AnotherMaskReadsAgainAndTheSameMaskReadsNothing) {
  files.items();
  log.clear();
  // "*.*" is the mask a new list already has, so the one reading logged belongs to "?.txt".
  files.setMask(U"*.*");
  files.setMask(U"?.txt");
  EXPECT_EQ(log, (std::vector<std::string>{"read /home ?.txt", "files changed"}));
}

TEST_F(FileChain, AReadingsSharedNamesStayAsTheyWereAfterTheNextReading) {
  files.items();
  const auto first = files.sharedItems();
  // The list does not notice this change by itself; the new mask below makes it read again.
  tree[U"/home"] = {U"z.txt"};
  files.setMask(U"*.txt");
  EXPECT_EQ(*first, (std::vector<Text>{U"a.txt", U"b.txt"}));
  EXPECT_EQ(files.items(), (std::vector<Text>{U"z.txt"}));
  // Both calls give the same vector, so sharedItems() makes no copy.
  EXPECT_EQ(files.sharedItems().get(), &files.items());
}

TEST_F(FileChain, AReadingOffersTheSubfoldersItSawToTheFolderListOnce) {
  files.readNames = [this](const Text& folder, const Text&) {
    log.push_back("read " + toUtf8(folder));
    folders.offerSubfolders(folder, {folder + U"/s"});
    return std::make_shared<const std::vector<Text>>(tree.at(folder));
  };
  folders.onChanged = [this] { log.push_back("observer"); };
  // Offered for "/" while the list is still on "/home". It must not turn up after "/" is opened:
  // the reading's own offer, "/" + "/s", is what takeSubfolders() gives.
  folders.offerSubfolders(U"/", {U"stale"});
  files.items();
  log.clear();
  folders.userOpen(U"/");  // the observer hears after the reading, which has offered
  EXPECT_EQ(log, (std::vector<std::string>{"enter /", "read /", "files changed", "observer",
                                           "folders changed"}));
  EXPECT_EQ(folders.takeSubfolders(), std::optional(std::vector<Text>{U"//s"}));
  EXPECT_FALSE(folders.takeSubfolders());  // taken once
  folders.offerSubfolders(U"/home", {U"x"});
  EXPECT_FALSE(folders.takeSubfolders());  // not the current folder
}

TEST(FolderListOffers, AFolderChangeWithoutAReadingDropsAnEarlierOffer) {
  TDirectoryListBox folders;
  folders.setDirectory(U"/a");
  // The offer names "/b" before the list has gone there. Matching names are not enough: an offer
  // must come after the folder change to count.
  folders.offerSubfolders(U"/b", {U"old"});
  folders.setDirectory(U"/b");  // no file list reads it
  EXPECT_FALSE(folders.takeSubfolders());
}

TEST_F(FileChain, AnotherFolderIsEnteredThenReadThenTheFolderListReports) {
  files.items();
  log.clear();
  // The file list has finished its reading before the folder list reports, so a folder handler
  // already sees the new names.
  folders.userOpen(U"/");
  EXPECT_EQ(
      log, (std::vector<std::string>{"enter /", "read / *.*", "files changed", "folders changed"}));
  EXPECT_EQ(files.directory(), U"/");
  EXPECT_EQ(files.items(), (std::vector<Text>{U"c.doc"}));
  log.clear();
  // The current folder and an empty name both return before enterFolder is asked.
  folders.setDirectory(U"/");
  folders.setDirectory(U"");
  EXPECT_TRUE(log.empty());
}

TEST_F(FileChain, AFolderThatCannotBeEnteredLeavesEverythingAsItWas) {
  files.items();
  log.clear();
  // Entering comes first, and its error stops the change before the file list is told: no "read"
  // follows in the log.
  EXPECT_THROW(folders.setDirectory(U"/gone"), InOutError);
  EXPECT_EQ(folders.directory(), U"/home");
  EXPECT_EQ(files.directory(), U"/home");
  EXPECT_EQ(files.items().size(), 2u);
  EXPECT_EQ(log, (std::vector<std::string>{"enter /gone"}));
}

TEST_F(FileChain, AFolderThatVanishedKeepsTheNamesButTakesTheNewMask) {
  files.items();
  tree.erase(U"/home");
  log.clear();
  // The mask is stored before the reading, so it stays when the reading throws. The items() call
  // below gives the two old names and does not try again.
  EXPECT_THROW(files.setMask(U"*.doc"), InOutError);
  EXPECT_EQ(files.mask(), U"*.doc");
  EXPECT_EQ(files.items().size(), 2u);
}

TEST_F(FileChain, TheOneDriveIsTheRootAndAnyOtherDoesNotExist) {
  EXPECT_EQ(drives.drive(), U'/');
  drives.setDrive(U'/');
  EXPECT_TRUE(log.empty());
  try {
    // Refused before the folder list is touched, hence no "enter" line in the log.
    drives.setDrive(U'c');
    FAIL() << "no error";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "Invalid filename");
  }
  EXPECT_EQ(drives.drive(), U'/');  // the box keeps the drive the folder list is on
  EXPECT_EQ(folders.directory(), U"/home");
  EXPECT_TRUE(log.empty());
}

TEST_F(FileChain, TheCurrentEntryGivesItsFullPath) {
  files.items();
  EXPECT_EQ(files.fileName(), U"");
  files.setItemIndex(1);
  EXPECT_EQ(files.fileName(), U"/home/b.txt");
  folders.setDirectory(U"/");  // a reading leaves no current entry
  EXPECT_EQ(files.itemIndex(), -1);
  files.setItemIndex(0);
  // The root already ends in a slash, so none is added: "/c.doc", while "/home" above gets one.
  EXPECT_EQ(files.fileName(), U"/c.doc");
  // An index past the end means no current entry; it is not moved to the last name.
  files.setItemIndex(5);
  EXPECT_EQ(files.itemIndex(), -1);
}

TEST(FileListWithoutReader, SetItemsIsAReadingsEnd) {
  TFileListBox files;
  // Counts setItems and read() alike: each ends a reading, which makes two.
  int changes = 0;
  files.OnChange = [&](TComponent*) { ++changes; };
  files.setItems({U"x", U"x"});  // a name that two patterns list stands twice
  files.read();                  // no reader: the names stay, the reading still ends
  EXPECT_EQ(files.items(), (std::vector<Text>{U"x", U"x"}));
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace tolvira
