/*
 * Checks the path functions, first with tables of text in and text out that need no file system,
 * then with absolutePath, which depends on the current folder of the process. The fixture for the
 * second part saves that folder and returns to it, so the order of the tests does not matter.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/filesys.h"
#include "platform/temp_folder.h"

namespace tolvira {
namespace {

TEST(Paths, JoinKeepsOneSeparatorAtTheRoot) {
  EXPECT_EQ(joinPath(U"/", U"a.txt"), U"/a.txt");
  EXPECT_EQ(joinPath(U"/home/u", U"a.txt"), U"/home/u/a.txt");
  EXPECT_EQ(joinPath(U"/home/u/", U"a"), U"/home/u/a");
  EXPECT_EQ(joinPath(U"/home/u", U"a\\b"), U"/home/u/a\\b");  // a backslash is a plain character
}

TEST(Paths, CollapseSlashes) {
  const std::pair<Text, Text> cases[] = {
      {U"//a///b", U"/a/b"}, {U"/", U"/"}, {U"///", U"/"},
      {U"a", U"a"},          {U"", U""},   {U"a//b/", U"a/b/"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(collapseSlashes(in), out);
}

TEST(Paths, TrailingDotsAndBlanksAreNoPartOfTheName) {
  // Stripping looks at the last component alone and stops if nothing but dots and blanks would
  // remain, which keeps "." and ".." usable as folders. So "/x/a. . " becomes "/x/a", while "/x/.
  // " stays whole.
  const std::pair<Text, Text> cases[] = {
      {U"README.", U"README"},
      {U"/x/README.", U"/x/README"},
      {U"a. ", U"a"},
      {U"/x/a. . ", U"/x/a"},
      {U".bashrc.", U".bashrc"},
      {U"a.txt", U"a.txt"},
      {U" a", U" a"},  // leading blanks stay
      {U"a b", U"a b"},
      {U"/x./a", U"/x./a"},  // only the last component
      {U"..", U".."},        // a component of dots and blanks alone stays
      {U"/x/..", U"/x/.."},
      {U".", U"."},
      {U"/x/. ", U"/x/. "},
      {U"/x/", U"/x/"},
      {U"", U""},
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(stripTrailingDotsAndBlanks(in), out) << fsBytes(in);
  }
}

TEST(Paths, FolderAndLastComponent) {
  struct Case {
    Text path, folder, last;
  };
  // The root keeps its slash as a folder, so "/a" splits into "/" and "a"; a bare name has an
  // empty folder, and a path ending in a slash has an empty last component.
  const Case cases[] = {
      {U"/a/b", U"/a", U"b"},   {U"/a", U"/", U"a"}, {U"a", U"", U"a"},
      {U"/a/b/", U"/a/b", U""}, {U"/", U"/", U""},   {U"x/y.txt", U"x", U"y.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(folderOf(c.path), c.folder) << fsBytes(c.path);
    EXPECT_EQ(lastComponent(c.path), c.last) << fsBytes(c.path);
  }
}

class CurrentFolderTest : public ::testing::Test {
 protected:
  CurrentFolderTest() : saved_(currentFolder()) {}
  ~CurrentFolderTest() override { setCurrentFolder(saved_); }
  test::TempFolder temp_;

 private:
  Text saved_;
};

TEST_F(CurrentFolderTest, AbsolutePathAgainstTheCurrentFolder) {
  setCurrentFolder(temp_.text());
  EXPECT_EQ(absolutePath(U"x//y"), temp_.text() + U"/x/y");
  EXPECT_EQ(absolutePath(U"/a//b"), U"/a/b");
  // At the root the current folder already ends in a slash, so plain joining with another one
  // would give "//x".
  setCurrentFolder(U"/");
  EXPECT_EQ(absolutePath(U"x"), U"/x");
}

TEST_F(CurrentFolderTest, AbsolutePathInARemovedFolderStaysRelative) {
  temp_.makeFolder("gone");
  setCurrentFolder(temp_.text("gone"));
  // Linux lets a process remove the folder it stands in. Afterwards the current folder has no
  // path, so absolutePath can only collapse the slashes, while currentFolder raises.
  rmdir(temp_.bytes("gone").c_str());
  EXPECT_EQ(absolutePath(U"a//b"), U"a/b");
  EXPECT_THROW(currentFolder(), InOutError);
}

}  // namespace
}  // namespace tolvira
