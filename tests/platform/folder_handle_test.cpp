// The run's lookups and renames through a descriptor of the listed folder: they agree with the
// path-based ones, and they stay with the folder when it is moved or another takes its path.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/errors.h"
#include "platform/folder_handle.h"
#include "platform/paths.h"
#include "platform/temp_folder.h"

namespace tolvira {
namespace {

class FolderHandleTest : public ::testing::Test {
 protected:
  FolderHandleTest() {
    temp_.write("a.txt", "listed a");
    temp_.write("b.txt", "listed b");
    temp_.makeFolder("sub");
    temp_.write("sub/inner.dat", "");
    symlink("nowhere", temp_.bytes("dangling").c_str());
    symlink("dangling2", temp_.bytes("loop").c_str());
    symlink("loop", temp_.bytes("dangling2").c_str());
  }

  std::string messageOf(const FolderHandle& handle, const std::string& from,
                        const std::string& to) {
    try {
      renameNoReplaceIn(handle, fsText(from), fsText(to));
      return "";
    } catch (const InOutError& e) {
      return e.what();
    }
  }

  test::TempFolder temp_;
};

// The existence test through the handle is the search of the composed full path that getsize
// makes.
TEST_F(FolderHandleTest, NameTakenAgreesWithTheSearchOfTheFullPath) {
  struct Case {
    const char* name;
    bool taken;
  };
  const Case cases[] = {
      {"a.txt", true},         {"a.txt.", true},       {"a.txt . .", true},
      {"/a.txt", true},        {"//sub/inner.dat", true}, {"sub", true},
      {"sub/", false},         {"sub/inner.dat", true}, {"sub/other.dat", false},
      {"dangling", true},      {"loop", true},         {"missing.txt", false},
      {"gone/a.txt", false},   {"A.TXT", false},       {"a*.txt", true},
      {"?.txt", true},         {"z*", false},          {"sub/*.dat", true},
      {"sub/*.txt", false},    {".", true},            {"..", true},
      {"a.txt/x", false},
  };
  const FolderHandle handle(temp_.text());
  ASSERT_TRUE(handle.isOpen());
  // One target made ready for every name in turn, as the run keeps it from row to row.
  RenameTarget reused;
  for (const Case& c : cases) {
    const Text name = fsText(c.name);
    EXPECT_EQ(nameTaken(handle, name), c.taken) << c.name;
    EXPECT_EQ(findFirst(joinPath(temp_.text(), name)).has_value(), c.taken) << c.name;
    reused.assign(name);
    EXPECT_EQ(nameTaken(handle, reused), c.taken) << c.name;
    EXPECT_EQ(reused.text(), stripTrailingDotsAndBlanks(belowFolder(name))) << c.name;
  }
  EXPECT_FALSE(nameTaken(handle, U"a" + Text(1, U'\0') + U".txt"));
  reused.assign(U"a" + Text(1, U'\0') + U".txt");
  EXPECT_FALSE(nameTaken(handle, reused));
  EXPECT_EQ(reused.bytes(), nullptr);
}

TEST_F(FolderHandleTest, RenamesWithinTheFolderAndNeverReplaces) {
  const FolderHandle handle(temp_.text());
  renameNoReplaceIn(handle, U"a.txt", U"c.txt.");
  EXPECT_EQ(temp_.read("c.txt"), "listed a");
  renameNoReplaceIn(handle, U"c.txt", U"/sub/c.txt");
  EXPECT_EQ(temp_.read("sub/c.txt"), "listed a");
  EXPECT_EQ(messageOf(handle, "b.txt", "sub"), "I/O error 17");
  EXPECT_EQ(temp_.read("b.txt"), "listed b");
}

// The messages of a failed rename are those of the rename by path.
TEST_F(FolderHandleTest, MessagesNameTheMissingPart) {
  struct Case {
    std::string from, to;
    const char* message;
  };
  const Case cases[] = {
      {"missing.txt", "c.txt", "File not found"},
      {"a.txt", "gone/c.txt", "Invalid filename"},
      {"a.txt", "b.txt/c.txt", "Invalid filename"},
      {"a.txt", "c" + std::string(1, '\0') + "x", "I/O error 22"},
  };
  const FolderHandle handle(temp_.text());
  for (const Case& c : cases) {
    EXPECT_EQ(messageOf(handle, c.from, c.to), c.message) << c.from << " -> " << c.to;
    try {
      renameNoReplace(temp_.text(c.from), joinPath(temp_.text(), fsText(c.to)));
      ADD_FAILURE() << "renamed by path: " << c.from;
    } catch (const InOutError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.from << " -> " << c.to;
    }
  }
  EXPECT_EQ(temp_.read("a.txt"), "listed a");
}

// The folder is moved away and another folder, with files of the same names, takes its path:
// everything through the handle still reaches the folder that was opened.
TEST_F(FolderHandleTest, StaysWithTheFolderWhenAnotherTakesItsPath) {
  temp_.makeFolder("listed");
  temp_.write("listed/a.txt", "listed a");
  const FolderHandle handle(temp_.text("listed"));
  ASSERT_EQ(std::rename(temp_.bytes("listed").c_str(), temp_.bytes("moved").c_str()), 0);
  temp_.makeFolder("listed");
  temp_.write("listed/a.txt", "other a");
  temp_.write("listed/new.txt", "other new");

  EXPECT_FALSE(nameTaken(handle, U"new.txt"));
  const auto entry = lookupEntryIn(handle, U"a.txt");
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->size, 8);
  setLastWriteStampIn(handle, U"a.txt", {2021, 6, 1, 14, 3, 27});
  renameNoReplaceIn(handle, U"a.txt", U"new.txt");

  EXPECT_EQ(temp_.read("moved/new.txt"), "listed a");
  EXPECT_EQ(localTime(temp_.status("moved/new.txt").st_mtime).year, 2021);
  EXPECT_EQ(temp_.read("listed/a.txt"), "other a");
  EXPECT_EQ(temp_.read("listed/new.txt"), "other new");
}

// A folder that cannot be opened: nothing is found in it, and a change fails as it would by
// path through a missing folder.
TEST_F(FolderHandleTest, FolderThatCannotBeOpened) {
  const FolderHandle handle(temp_.text("gone"));
  EXPECT_FALSE(handle.isOpen());
  EXPECT_FALSE(nameTaken(handle, U"a.txt"));
  EXPECT_FALSE(lookupEntryIn(handle, U"a.txt").has_value());
  EXPECT_EQ(messageOf(handle, "a.txt", "c.txt"), "Invalid filename");
  EXPECT_EQ(messageOf(handle, "a.txt", "c.txt"),
            [&] {
              try {
                renameNoReplace(temp_.text("gone/a.txt"), temp_.text("gone/c.txt"));
              } catch (const InOutError& e) {
                return std::string(e.what());
              }
              return std::string();
            }());
}

}  // namespace
}  // namespace tolvira
