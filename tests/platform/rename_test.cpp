/*
 * Runs renameNoReplace and renameByLink on real files in a temporary folder, then reads the folder
 * back to see which names exist and what bytes they hold. The fixture makes a.txt, b.txt and sub
 * anew for each test, so a test may move them freely. Refusals are mostly followed by a look at
 * the files, since the error alone would not show that nothing had moved.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/error_message.h"
#include "platform/errors.h"
#include "platform/filesys.h"
#include "platform/rename_fallback.h"
#include "platform/temp_folder.h"

namespace tolvira {
namespace {

using test::messageOf;

class RenameTest : public ::testing::Test {
 protected:
  RenameTest() {
    temp_.write("a.txt", "contents of a");
    temp_.write("b.txt", "contents of b");
    temp_.makeFolder("sub");
  }

  test::TempFolder temp_;
};

TEST_F(RenameTest, RenamesAndMovesIntoAFolder) {
  renameNoReplace(temp_.text("a.txt"), temp_.text("c.txt"));
  EXPECT_FALSE(temp_.exists("a.txt"));
  EXPECT_EQ(temp_.read("c.txt"), "contents of a");
  renameNoReplace(temp_.text("c.txt"), temp_.text("sub/c.txt"));
  EXPECT_EQ(temp_.read("sub/c.txt"), "contents of a");
}

TEST_F(RenameTest, NeverReplacesAnExistingName) {
  try {
    renameNoReplace(temp_.text("a.txt"), temp_.text("b.txt"));
    FAIL() << "the rename replaced b.txt";
  } catch (const InOutError& e) {
    EXPECT_EQ(e.code(), EEXIST);
    EXPECT_STREQ(e.what(), "I/O error 17");
  }
  EXPECT_EQ(temp_.read("a.txt"), "contents of a");
  EXPECT_EQ(temp_.read("b.txt"), "contents of b");

  // An existing folder as the target is refused too, not taken as a place to move into; any
  // non-empty message will do.
  EXPECT_NE(messageOf<InOutError>([&] { renameNoReplace(temp_.text("a.txt"), temp_.text("sub")); }),
            "");
  EXPECT_EQ(temp_.read("a.txt"), "contents of a");
  EXPECT_TRUE(S_ISDIR(temp_.status("sub").st_mode));
}

TEST_F(RenameTest, NamesThatAreNotUtf8KeepTheirBytes) {
  temp_.write("\xFF\xFE.txt", "latin");
  renameNoReplace(temp_.text("\xFF\xFE.txt"), temp_.text("caf\xE9.txt"));
  EXPECT_FALSE(temp_.exists("\xFF\xFE.txt"));
  EXPECT_EQ(temp_.read("caf\xE9.txt"), "latin");
  // A name read from the listing goes back to exactly the bytes on disk.
  for (const auto& e : listFolder(temp_.text())) {
    // If the listing held no such name, nothing would be renamed and the read below would give an
    // empty string, so the test would still fail.
    if (e.name.starts_with(U"caf")) {
      renameNoReplace(temp_.text() + U"/" + e.name, temp_.text() + U"/" + e.name + U"2");
    }
  }
  EXPECT_EQ(temp_.read("caf\xE9.txt"
                       "2"),
            "latin");
}

TEST_F(RenameTest, TheNewNameLosesTrailingDotsAndBlanks) {
  renameNoReplace(temp_.text("a.txt"), temp_.text("README."));
  EXPECT_EQ(temp_.read("README"), "contents of a");
  EXPECT_FALSE(temp_.exists("README."));
  // The whole mixed run at the end goes: "a. . " loses a blank, a dot, a blank and a dot, which
  // leaves "a".
  renameNoReplace(temp_.text("README"), temp_.text("a. . "));
  EXPECT_EQ(temp_.read("a"), "contents of a");
}

// Were the old name trimmed like the new one, "x." would be looked up as "x", which does not
// exist.
TEST_F(RenameTest, TheSourceIsTakenAsItStands) {
  temp_.write("x.", "dot");
  renameNoReplace(temp_.text("x."), temp_.text("y"));
  EXPECT_EQ(temp_.read("y"), "dot");
}

TEST_F(RenameTest, MessagesNameTheMissingPart) {
  struct Case {
    std::string from, to;
    const char* message;
  };
  // POSIX rename gives ENOENT for the first three cases alike, so the message has to depend on
  // which part is missing. In the fourth, b.txt is a plain file where a folder is needed.
  const Case cases[] = {
      {"missing.txt", "c.txt", "File not found"},
      {"gone/a.txt", "c.txt", "Invalid filename"},
      {"a.txt", "gone/c.txt", "Invalid filename"},
      {"a.txt", "b.txt/c.txt", "Invalid filename"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(messageOf<InOutError>([&] { renameNoReplace(temp_.text(c.from), temp_.text(c.to)); }),
              c.message)
        << c.from << " -> " << c.to;
  }
  EXPECT_EQ(temp_.read("a.txt"), "contents of a");
}

TEST_F(RenameTest, ANulInTheNewNameIsRefused) {
  // Cut at the NUL, the new name would be "c"; nothing may happen.
  const Text to = temp_.text("c") + Text(1, U'\0') + U"x";
  EXPECT_EQ(messageOf<InOutError>([&] { renameNoReplace(temp_.text("a.txt"), to); }),
            "I/O error 22");
  EXPECT_TRUE(temp_.exists("a.txt"));
  EXPECT_FALSE(temp_.exists("c"));
}

TEST_F(RenameTest, LinkFallbackNeverReplacesEither) {
  renameByLink(temp_.text("a.txt"), temp_.text("c.txt"), EINVAL);
  EXPECT_FALSE(temp_.exists("a.txt"));
  EXPECT_EQ(temp_.read("c.txt"), "contents of a");

  try {
    renameByLink(temp_.text("c.txt"), temp_.text("b.txt"), EINVAL);
    FAIL() << "the fallback replaced b.txt";
  } catch (const InOutError& e) {
    EXPECT_EQ(e.code(), EEXIST);
  }
  EXPECT_EQ(temp_.read("c.txt"), "contents of a");
  EXPECT_EQ(temp_.read("b.txt"), "contents of b");
  // A hard link left behind by the refused move would make this count 2.
  EXPECT_EQ(temp_.status("c.txt").st_nlink, 1u);

  // EINVAL is passed in, yet the missing target folder decides the message, as it does for
  // renameNoReplace.
  EXPECT_EQ(messageOf<InOutError>(
                [&] { renameByLink(temp_.text("c.txt"), temp_.text("gone/c"), EINVAL); }),
            "Invalid filename");
}

// Linux refuses a hard link to a folder with EPERM, but the error expected here is the ENOSYS
// handed in as the third argument.
TEST_F(RenameTest, LinkFallbackRefusesAFolder) {
  try {
    renameByLink(temp_.text("sub"), temp_.text("sub2"), ENOSYS);
    FAIL() << "a folder was moved";
  } catch (const InOutError& e) {
    EXPECT_EQ(e.code(), ENOSYS);
  }
  EXPECT_TRUE(temp_.exists("sub"));
  EXPECT_FALSE(temp_.exists("sub2"));
}

}  // namespace
}  // namespace tolvira
