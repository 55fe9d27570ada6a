/*
 * Checks folder listings, single-name lookups, wildcard searches, path error codes and the
 * process's current folder against a real temporary folder. Each FolderSearchTest case starts from
 * the same set of entries, built anew by the fixture, and some add their own. Expected values come
 * from the known file contents, from direct system calls, or from a second function that must
 * agree, as when a wildcard search is held against a full listing. The current folder belongs to
 * the whole process, so a separate fixture saves and restores it around its tests.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/errors.h"
#include "platform/filesys.h"
#include "platform/temp_folder.h"

namespace tolvira {
namespace {

// A folder with one entry of every kind the listing tells apart.
class FolderSearchTest : public ::testing::Test {
 protected:
  // The link targets are relative, so they resolve from the folder that holds the link, wherever
  // the temporary folder lies. Names and contents here fix the sizes and the entry count expected
  // below, so a change to one needs a change to the other.
  FolderSearchTest() {
    temp_.write("plain.txt", "12345");
    temp_.write(".hidden", "h");
    temp_.makeFolder("sub");
    mkfifo(temp_.bytes("fifo").c_str(), 0644);
    temp_.write("ro.txt", "read only");
    // The mode is set after the write, since an ordinary user could not open a read-only file for
    // writing.
    chmod(temp_.bytes("ro.txt").c_str(), 0444);
    symlink("sub", temp_.bytes("link_to_sub").c_str());
    symlink("plain.txt", temp_.bytes("link_to_file").c_str());
    symlink("nowhere", temp_.bytes("dangling").c_str());
    temp_.write("\xFF\xFE.txt", "xy");
  }

  // Compares names as bytes, so the name that is not UTF-8 can be looked up like the others. The
  // result points into entries and is valid only as long as that vector is; nullptr means no such
  // name.
  const FolderEntry* find(const std::vector<FolderEntry>& entries, const std::string& bytes) {
    for (const auto& e : entries) {
      if (fsBytes(e.name) == bytes) return &e;
    }
    return nullptr;
  }

  test::TempFolder temp_;
};

TEST_F(FolderSearchTest, ListingGivesTheKindOfEveryEntry) {
  struct Expected {
    std::string name;
    bool isFolder, hidden, system, readOnly;
    std::int64_t size;
    bool lookedAtForKinds;  // a listing of kinds only still looks at it
  };
  // Sizes follow from the fixture: "read only" is 9 bytes, and the dangling link counts 7 for the
  // length of its target, "nowhere". Folders are expected to report 0, not the size the file
  // system keeps for them.
  const Expected expected[] = {
      {"plain.txt", false, false, false, false, 5, false},
      {".hidden", false, true, false, false, 1, false},
      {"sub", true, false, false, false, 0, false},
      {"fifo", false, false, true, false, 0, true},
      {"ro.txt", false, false, false, true, 9, false},  // read-only by its bits, also for root
      {"link_to_sub", true, false, false, false, 0, true},
      {"link_to_file", false, false, false, false, 5, true},  // the file's size, not the link's
      {"dangling", false, false, true, false, 7, true},       // a link to nothing: the link itself
      {"\xFF\xFE.txt", false, false, false, false, 2, false},
  };
  for (const ListingFacts facts : {ListingFacts::kEveryEntry, ListingFacts::kKindsOnly}) {
    const bool kindsOnly = facts == ListingFacts::kKindsOnly;
    SCOPED_TRACE(kindsOnly ? "kinds only" : "every entry");
    const auto entries = listFolder(temp_.text(), facts);
    // The count rules out extra entries and the loop below rules out missing ones, so together
    // they pin the exact set.
    EXPECT_EQ(entries.size(), std::size(expected));  // "." and ".." left out
    for (const auto& x : expected) {
      const FolderEntry* e = find(entries, x.name);
      ASSERT_NE(e, nullptr) << x.name;
      EXPECT_EQ(e->isFolder, x.isFolder) << x.name;
      EXPECT_EQ(e->hidden, x.hidden) << x.name;
      EXPECT_EQ(e->system, x.system) << x.name;
      // A link's entry is the file it points to, or itself when that is missing.
      const std::string file = x.name == "link_to_sub"    ? "sub"
                               : x.name == "link_to_file" ? "plain.txt"
                                                          : x.name;
      EXPECT_EQ(e->inode, temp_.status(file).st_ino) << x.name;
      // With kinds only, plain.txt must come back with factsTaken false and its size and read-only
      // flag are not compared, while the fifo and the links are still checked in full.
      const bool looked = !kindsOnly || x.lookedAtForKinds;
      EXPECT_EQ(e->factsTaken, looked) << x.name;
      if (!looked) continue;
      EXPECT_EQ(e->readOnly, x.readOnly) << x.name;
      EXPECT_EQ(e->size, x.size) << x.name;
    }
    if (!kindsOnly) {
      // Dereferencing is fine here because the loop above has already asserted that plain.txt is
      // listed.
      EXPECT_EQ(find(entries, "plain.txt")->mtime, temp_.status("plain.txt").st_mtim.tv_sec);
    }
  }
}

// The two readings can be compared only because nothing changes the folder between them.
TEST_F(FolderSearchTest, ListingKeepsTheFileSystemsOrder) {
  std::vector<Text> order;
  DIR* dir = opendir(temp_.root().c_str());
  while (const dirent* d = readdir(dir)) {
    // The name is copied, as the next readdir may overwrite the entry.
    const std::string n = d->d_name;
    if (n != "." && n != "..") order.push_back(fsText(n));
  }
  closedir(dir);
  std::vector<Text> listed;
  for (const auto& e : listFolder(temp_.text())) listed.push_back(e.name);
  EXPECT_EQ(listed, order);
}

TEST_F(FolderSearchTest, ListingAFolderThatCannotBeReadRaises) {
  struct Case {
    std::string path;
    const char* message;
  };
  // A missing last part and a missing folder on the way to it give different messages.
  const Case cases[] = {
      {temp_.bytes("missing"), "File not found"},
      {temp_.bytes("missing/deeper"), "Invalid filename"},
      {temp_.bytes("plain.txt"), "Invalid filename"},  // a file where a folder should be
  };
  for (const auto& c : cases) {
    try {
      listFolder(fsText(c.path));
      ADD_FAILURE() << c.path;
    } catch (const InOutError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.path;
    }
  }
}

TEST_F(FolderSearchTest, SubfoldersAreTheListingsShownFolders) {
  temp_.makeFolder(".hidden_sub");
  symlink(".hidden_sub", temp_.bytes(".hidden_link").c_str());
  symlink(".hidden_sub", temp_.bytes("link_to_hidden").c_str());
  // A link to a link that leads nowhere: it is no folder, so it must stay out of the result.
  symlink("dangling", temp_.bytes("link_to_dangling").c_str());
  std::vector<Text> expected;  // what the full listing says, in its order
  for (const auto& e : listFolder(temp_.text()))
    if (e.isFolder && !e.hidden) expected.push_back(e.name);
  // Compared before the sort below, which would otherwise lose the listing's order.
  EXPECT_EQ(listSubfolders(temp_.text()), expected);
  std::sort(expected.begin(), expected.end());
  // Only an entry's own name hides it: link_to_hidden is shown although its target is hidden,
  // while .hidden_link is not.
  EXPECT_EQ(expected, (std::vector<Text>{U"link_to_hidden", U"link_to_sub", U"sub"}));
  EXPECT_THROW(listSubfolders(temp_.text("missing")), InOutError);
  EXPECT_THROW(listSubfolders(temp_.text("plain.txt")), InOutError);
}

TEST_F(FolderSearchTest, FindFirstWithoutWildcardsAsksTheFileSystem) {
  const auto file = findFirst(temp_.text("plain.txt"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->name, U"plain.txt");
  EXPECT_EQ(file->size, 5);
  EXPECT_FALSE(findFirst(temp_.text("PLAIN.TXT")));  // exact, as the file system compares
  EXPECT_FALSE(findFirst(temp_.text("missing")));
  EXPECT_FALSE(findFirst(temp_.text("missing/plain.txt")));
  const auto dangling = findFirst(temp_.text("dangling"));
  ASSERT_TRUE(dangling);  // the name is taken, though it leads nowhere
  EXPECT_TRUE(dangling->system);
  EXPECT_TRUE(findFirst(temp_.text("\xFF\xFE.txt")));
}

TEST_F(FolderSearchTest, FindFirstAppliesTheTrailingDotRule) {
  EXPECT_EQ(findFirst(temp_.text("plain.txt."))->name, U"plain.txt");
  EXPECT_EQ(findFirst(temp_.text("plain.txt. ."))->name, U"plain.txt");
  // Doubled slashes and ".." in the folder part are accepted: the path goes into sub, back out,
  // and ends at plain.txt.
  EXPECT_TRUE(findFirst(fsText(temp_.root() + "//sub//..//plain.txt")));
  EXPECT_FALSE(findFirst(temp_.text("sub/")));  // no name to look for
}

TEST_F(FolderSearchTest, FindFirstWithWildcardsTakesTheFirstMatchOfEveryKind) {
  const auto entries = listFolder(temp_.text());
  auto firstListed = [&](const Text& pattern) -> Text {
    for (const auto& e : entries) {
      if (matchesPattern(e.name, pattern)) return e.name;
    }
    return U"";
  };
  // "RO.*" has only ro.txt to match, so wildcards ignore case, unlike the exact lookup of
  // PLAIN.TXT above.
  for (const Text pattern :
       {U"*.txt", U"*", U"*.*", U"?ub", U".hid*", U"fi?o", U"RO.*", U"dang*", U"\xDCFF*"}) {
    const auto found = findFirst(temp_.text() + U"/" + pattern);
    ASSERT_TRUE(found) << fsBytes(pattern);
    EXPECT_EQ(found->name, firstListed(pattern)) << fsBytes(pattern);
  }
  EXPECT_TRUE(findFirst(temp_.text() + U"/?ub")->isFolder);
  EXPECT_FALSE(findFirst(temp_.text() + U"/*.none"));
  EXPECT_FALSE(findFirst(temp_.text() + U"/missing/*"));
}

TEST_F(FolderSearchTest, APathHoldingANulFindsNothing) {
  // Cut at the NUL the path would name plain.txt; it must not.
  EXPECT_FALSE(findFirst(temp_.text("plain.txt") + Text(1, U'\0') + U"x"));
  // Here the NUL is the last character, so a cut would leave exactly the path of an existing file.
  EXPECT_FALSE(lookupEntry(temp_.text("plain.txt") + Text(1, U'\0')));
  EXPECT_THROW(listFolder(temp_.text() + Text(1, U'\0')), InOutError);
}

TEST_F(FolderSearchTest, LookupEntryTakesTheListedNameAsItStands) {
  temp_.write("a.", "dot");
  EXPECT_EQ(lookupEntry(temp_.text("a."))->size, 3);
  EXPECT_FALSE(findFirst(temp_.text("a.")));  // a composed "a." names "a"
  EXPECT_FALSE(lookupEntry(temp_.text("a")));
}

// ENOENT becomes kPathNotFound only when the folder part is missing too. Other codes pass
// unchanged, as EACCES does for the same path.
TEST(PathErrorCode, MissingFolderTellsItselfApart) {
  test::TempFolder temp;
  EXPECT_EQ(pathErrorCode(ENOENT, temp.text("missing")), ENOENT);
  EXPECT_EQ(pathErrorCode(ENOENT, temp.text("missing/x")), kPathNotFound);
  EXPECT_EQ(pathErrorCode(EACCES, temp.text("missing/x")), EACCES);
}

class ProcessTest : public ::testing::Test {
 protected:
  ProcessTest() : saved_(currentFolder()) {}
  // Runs before temp_ is destroyed, so the process has left the temporary folder by the time that
  // object goes away.
  ~ProcessTest() override { setCurrentFolder(saved_); }
  test::TempFolder temp_;

 private:
  Text saved_;
};

TEST_F(ProcessTest, CurrentFolderCanBeSetAndRead) {
  temp_.makeFolder("\xE9t\xE9");  // a name that is not UTF-8
  setCurrentFolder(temp_.text("\xE9t\xE9"));
  EXPECT_EQ(currentFolder(), temp_.text("\xE9t\xE9"));
  temp_.write("\xE9t\xE9/f", "");
  EXPECT_TRUE(findFirst(U"f"));  // relative paths start there
}

TEST_F(ProcessTest, SettingAFolderThatCannotBeEnteredRaises) {
  temp_.write("file", "");
  const std::pair<std::string, const char*> cases[] = {
      {"missing", "File not found"},
      {"missing/deeper", "Invalid filename"},
      {"file", "Invalid filename"},
  };
  for (const auto& [name, message] : cases) {
    try {
      setCurrentFolder(temp_.text(name));
      ADD_FAILURE() << name;
    } catch (const InOutError& e) {
      EXPECT_STREQ(e.what(), message) << name;
    }
  }
}

TEST(ProgramPath, IsTheRunningBinary) {
  const Text path = programPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), U'/');
  // Ties the test to the name of its executable: renaming the test program means changing this
  // text.
  EXPECT_TRUE(path.ends_with(U"/platform_tests"));
}

}  // namespace
}  // namespace tolvira
