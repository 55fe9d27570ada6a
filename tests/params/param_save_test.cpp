// Saving: the bytes of the file, and a failed save that leaves the earlier file whole.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "params/param_controls.h"
#include "params/param_file.h"
#include "params/param_storage.h"
#include "params/param_test_form.h"
#include "platform/temp_folder.h"
#include "platform/errors.h"

namespace tolvira {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// What a save right after a fresh start writes, line by line, in code page 1251.
const char* const kFreshStartLines[85] = {"",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",  // positions 1 to 9
                                          "Reserved for future position",
                                          "Reserved for future position",
                                          "Reserved for future position",
                                          "Reserved for future position",
                                          "Reserved for future position",
                                          "Reserved for future position",
                                          "Reserved for future position",
                                          "Reserved for future position",
                                          "Reserved for future position",
                                          "*",
                                          "003",
                                          "3",
                                          "1",
                                          "*",
                                          "",
                                          "",
                                          "",  // 19-26
                                          "0",
                                          "1",
                                          "0",
                                          "0",
                                          "0",
                                          "0",
                                          "0",
                                          "0",
                                          "0",
                                          "0",
                                          "0",  // 27-37
                                          "*.*",
                                          "/",
                                          "/home/user/\xD4\xEE\xF2\xEE",  // 38-40
                                          "0",
                                          "0",
                                          "0",
                                          "0",
                                          "0",
                                          "0",
                                          "1",
                                          "0",
                                          "0",
                                          "1",
                                          "0",  // 41-51
                                          "1",
                                          "abcdefghijklmnopqrstuvwxyz",  // 52-53
                                          "1",
                                          "0",
                                          "0",
                                          "1",
                                          "0",
                                          "0",
                                          "0",  // 54-60
                                          "003",
                                          "abcdefghijklmnopqrstuvwxyz",  // 61-62
                                          "1",
                                          "0",
                                          "0",
                                          "0",
                                          "3",  // 63-67
                                          "1",
                                          "0",
                                          "1",
                                          "0",
                                          "1",
                                          "0",
                                          "1",
                                          "0",
                                          "0",
                                          "0",  // 68-77
                                          "0",
                                          "1",
                                          "0",
                                          "0",
                                          "0",  // 78-82
                                          "Reserved for future position",
                                          "Reserved for future position",
                                          "Reserved for future position"};

// GoogleTest builds a new SaveTest for every test, so each one starts with its own folder and a
// form at its fresh-start values, and no change to the form carries over.
class SaveTest : public ::testing::Test {
 protected:
  // Positions and controls come from the same form. The path is held as UTF-8 bytes for the file
  // checks and is turned into Text only here.
  void save(const std::string& path) { save_params(form, form.positions, fromUtf8(path)); }

  TempFolder folder;
  // Built from folder, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  std::string target = folder.bytes("params.tvq");
  ParamTestForm form;
};

// Pins the whole file, so a changed default, a swapped line or another line end fails here.
TEST_F(SaveTest, AFreshStartWritesTheDefaultsByteForByte) {
  save(target);
  std::string expected;
  // Each line gets its CR LF, the empty ones and the last one too, so the expected text holds 85
  // line ends. The nine empty positions alone give 18 bytes.
  for (const char* line : kFreshStartLines) expected += std::string(line) + "\r\n";
  EXPECT_EQ(readBytes(target), expected);
  // The form's handlers record themselves in calls, so a save that set a control while reading it
  // would show up here.
  EXPECT_TRUE(form.calls.empty()) << "reading the controls runs no handler";
}

// Compares two saves of changed values, so the result must not depend on whether the target
// already exists: the first save creates it, the second replaces it.
TEST_F(SaveTest, TwoSavesAreByteIdenticalAndLeaveNoOtherFile) {
  form.changeEveryOption();
  save(target);
  const std::string first = readBytes(target);
  save(target);
  EXPECT_EQ(readBytes(target), first);
  // The listing covers the whole folder, so a temporary file left by either save would appear as a
  // second name.
  EXPECT_EQ(folder.names(), std::vector<std::string>{"params.tvq"});
}

TEST_F(SaveTest, ValuesAreWrittenUnchangedOneBytePerCharacter) {
  form.control<TEdit>(U"Edit6").setText(U"  Привет ");
  // Edit2 and UpDown1 are saved on neighbouring lines, and setting the text does not move the
  // up-down.
  form.control<TEdit>(U"Edit2").setText(U"7");  // typed by the user; the width stays 3
  form.positions[2] = U"PIC_NN";
  save(target);
  const std::string bytes = readBytes(target);
  // Two blanks before the word and one after it must survive. Its six letters become six bytes,
  // where UTF-8 would need twelve.
  EXPECT_NE(bytes.find("\r\n  \xCF\xF0\xE8\xE2\xE5\xF2 \r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n*\r\n7\r\n3\r\n"), std::string::npos);
  // Positions 1 and 2 are empty and take two bytes each, so the third starts at byte 4 and its six
  // letters end at byte 10. The capitals stay as they are.
  EXPECT_EQ(bytes.substr(0, 10), "\r\n\r\nPIC_NN");
}

// Only r_byte of its group is on at a fresh start, so switching it off leaves a group with no
// chosen button. The save must write that state and not fall back to a default.
TEST_F(SaveTest, AGroupClearedByAFileIsWrittenAsZeros) {
  form.control<TRadioButton>(U"r_byte").setChecked(false);
  save(target);
  EXPECT_NE(readBytes(target).find("\r\n*.*\r\n/\r\n"), std::string::npos);
  const ParamLines lines = collectParamLines(form, form.positions);
  EXPECT_EQ(lines[46] + lines[47] + lines[48], U"000");
}

// One change to a fresh form and the error it must bring. A null message marks a value that must
// be saved without an error.
struct UnsavableCase {
  const char* what;
  // A plain function pointer is enough because the lambdas in the table capture nothing; one with
  // a capture would not convert.
  void (*change)(ParamTestForm&);
  const char* message;
};

// The messages name the control or the position, counted from 1: positions[2] is reported as
// position 3.
const UnsavableCase kUnsavable[] = {
    {"a character outside the code page",
     [](ParamTestForm& f) { f.control<TEdit>(U"Edit6").setText(U"a日b"); },
     "Edit6: the text holds a character that cannot be saved in a parameter file"},
    {"the euro sign, which the code page holds",
     [](ParamTestForm& f) { f.positions[2] = U"pic_€"; },  // the euro sign is in the code page
     nullptr},
    {"a position outside the code page", [](ParamTestForm& f) { f.positions[2] = U"→"; },
     "position 3: the text holds a character that cannot be saved in a parameter file"},
    {"a carriage return, which would end the line",
     [](ParamTestForm& f) { f.control<TEdit>(U"ed_str").setText(U"a\rb"); },
     "ed_str: the text holds a character that cannot be saved in a parameter file"},
    {"code 26, which would end the text",
     [](ParamTestForm& f) { f.control<TEdit>(U"rnd_str").setText(U"a\x1A"); },
     "rnd_str: the text holds a character that cannot be saved in a parameter file"},
    {"a folder name that is not UTF-8",
     [](ParamTestForm& f) {
       // U+DCFF is a lone surrogate and no character, so code page 1251 has no byte for it. The
       // message speaks of the folder name here, not of the text.
       f.control<TDirectoryListBox>(U"DirectoryListBox1").setDirectory(U"/data/\xDCFF");
     },
     "DirectoryListBox1: the folder name holds a character that cannot be saved in a parameter "
     "file"},
};

TEST_F(SaveTest, AValueTheFileCannotHoldIsRefusedBeforeAnythingIsWritten) {
  writeBytes(target, "earlier");
  // Known content to compare with after each refusal; an emptied or partly written target would
  // differ from it.
  for (const UnsavableCase& c : kUnsavable) {
    SCOPED_TRACE(c.what);
    // A new form for each case, so that an earlier bad value cannot cause the error expected from
    // a later one.
    ParamTestForm f;
    c.change(f);
    if (!c.message) {
      // Goes to another file, because a successful save to target would replace the "earlier" that
      // the other cases check.
      EXPECT_NO_THROW(save_params(f, f.positions, fromUtf8(folder.bytes("other.tvq"))));
      continue;
    }
    try {
      save_params(f, f.positions, fromUtf8(target));
      // ADD_FAILURE records the failure and goes on, so the remaining cases still run; FAIL would
      // leave the test at the first one.
      ADD_FAILURE() << "saved";
    } catch (const InOutError&) {
      // This handler stands first, so an InOutError counts as a failure whatever its text says.
      ADD_FAILURE() << "an input/output error is for the system's failures";
    } catch (const TolviraError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(readBytes(target), "earlier");
  }
  // The listing is sorted. other.tvq comes from the euro case, the only one that saves; a refused
  // case must not add a file.
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"other.tvq", "params.tvq"}));
}

// Mode bits do not stop root from writing. Run as root, this passes only if the saving code looks
// at the file's mode itself and does not wait for the system to refuse.
TEST_F(SaveTest, AReadOnlyFileIsRefusedAndKeptAlsoForRoot) {
  writeBytes(target, "earlier");
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  try {
    save(target);
    FAIL() << "saved over a read-only file";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "File access denied");
  }
  EXPECT_EQ(readBytes(target), "earlier");
  // The refusal must not leave a temporary file beside the target either.
  EXPECT_EQ(folder.names(), std::vector<std::string>{"params.tvq"});
}

// Neither path can be replaced by a file: the first has no folder to hold it, the second is a
// folder itself. A missing folder has a message of its own, not "File not found".
TEST_F(SaveTest, AFolderOrAMissingFolderIsRefused) {
  const struct {
    std::string path;
    const char* message;
  } cases[] = {
      {folder.bytes("missing/params.tvq"), "Invalid filename"},
      {folder.root(), "File access denied"},  // the target is a folder
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      save(c.path);
      ADD_FAILURE() << "saved";
    } catch (const InOutError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // Still empty, so the save did not create the missing folder to make room for the file.
  EXPECT_TRUE(folder.names().empty());
}

// The third argument of writeParamFile is called with the number of lines written so far, which
// lets the test break the writing at a chosen line without filling a disk.
TEST_F(SaveTest, AFailureMidwayLeavesTheEarlierFileWholeAndRemovesTheTemporaryFile) {
  save(target);
  const std::string earlier = readBytes(target);
  // Changed after the first save, so the new lines differ from the file on disk. With equal
  // content an overwritten target would go unnoticed.
  form.changeEveryOption();
  const EncodedParamLines lines = encodeParamLines(collectParamLines(form, form.positions));
  // After the first line, in the middle, and after the last line. At 85 all the text is written,
  // yet the earlier file must still be in place, so the replacement has to come after this call.
  for (int failAfter : {1, 40, 85}) {
    SCOPED_TRACE(failAfter);
    try {
      writeParamFile(fromUtf8(target), lines, [failAfter](int written) {
        if (written == failAfter) throw InOutError(ENOSPC);
      });
      // Also reached if the callback never gets the count failAfter, since then nothing throws.
      ADD_FAILURE() << "saved";
    } catch (const InOutError& e) {
      EXPECT_STREQ(e.what(), "Disk full");
    }
    EXPECT_EQ(readBytes(target), earlier);
    // Checked in each round, so a leftover is blamed on the count that caused it.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"params.tvq"});
  }
}

TEST_F(SaveTest, ANewFileHasOrdinaryPermissionsAndAReplacedOneKeepsItsOwn) {
  // The umask belongs to the whole process, so it is fixed for this one save and put back at once.
  // An ordinary new file asks for 0666, and 0666 without 022 is 0644.
  const mode_t old = ::umask(022);
  save(target);
  ::umask(old);
  struct stat st;
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // The mask drops the file type bits, which st_mode also holds.
  EXPECT_EQ(st.st_mode & 07777, 0644u);

  // 0600 differs from what a new file gets, so a replacement that did not take over the old mode
  // would show 0644 below.
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  save(target);
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(SaveTest, RootReplacingAnotherUsersFileKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
  writeBytes(target, "earlier");
  // The system takes any number as an owner, so no user 1234 has to exist.
  ASSERT_EQ(::chown(target.c_str(), 1234, 1234), 0);
  save(target);
  struct stat st;
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // A replacement file made by root would belong to root, with id 0, unless the owner is passed
  // on.
  EXPECT_EQ(st.st_uid, 1234u);
  EXPECT_EQ(st.st_gid, 1234u);
}

// Renaming a new file onto the link's own path would turn the link into a plain file and leave the
// old content in target; the checks below tell the two apart.
TEST_F(SaveTest, SavingOverALinkReplacesTheFileItNamesAndKeepsTheLink) {
  const std::string link = folder.bytes("link.tvq");
  writeBytes(target, "earlier");
  std::filesystem::create_symlink(target, link);
  save(link);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // A fresh save starts with two empty positions, that is two bare line ends, which "earlier" does
  // not.
  EXPECT_EQ(readBytes(target).substr(0, 4), "\r\n\r\n");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"link.tvq", "params.tvq"}));
}

}  // namespace
}  // namespace tolvira
