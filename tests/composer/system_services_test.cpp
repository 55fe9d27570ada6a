// The real services on a temporary folder: stamps in two-second steps, sizes, draws.

#include "composer/system_services.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "composer/composer.h"
#include "platform/errors.h"

namespace tolvira {
namespace {

// Runs SystemComposerServices against real files. SetUp gives each test a new folder under /tmp
// with a.txt of 1536 bytes and a fixed last-write time, and TearDown deletes it, so no test sees
// another's files. Most tests query services_ directly; the last hands it to composeNewName, so
// that what is read from disk ends up in a composed name.
class SystemServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's, so this must be a writable array.
    char pattern[] = "/tmp/tolvira_services_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    file_ = dir_ + "/a.txt";
    std::ofstream(file_) << std::string(1536, 'x');
    // 7 March 2024, 14:03:27 local time.
    std::tm local{};
    local.tm_year = 2024 - 1900, local.tm_mon = 2, local.tm_mday = 7;
    local.tm_hour = 14, local.tm_min = 3, local.tm_sec = 27;
    // A negative value lets mktime work out whether summer time applies on that day.
    local.tm_isdst = -1;
    // The first entry is the access time, left alone; the second is the modification time.
    const timespec times[2] = {{0, UTIME_OMIT}, {std::mktime(&local), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file_.c_str(), times, 0), 0);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  Text text(const std::string& path) const { return fsText(path); }

  std::string dir_, file_;
  SystemComposerServices services_;
};

TEST_F(SystemServicesTest, StampHasEvenSeconds) {
  EXPECT_EQ(services_.lastWriteStamp(text(file_)), (DateTime{2024, 3, 7, 14, 3, 26}));
}

TEST_F(SystemServicesTest, NoStampForMissingPathsAndFolders) {
  EXPECT_EQ(services_.lastWriteStamp(text(dir_ + "/missing.txt")), std::nullopt);
  EXPECT_EQ(services_.lastWriteStamp(text(dir_)), std::nullopt);
}

TEST_F(SystemServicesTest, SizeOfFileAndOfNothing) {
  EXPECT_EQ(services_.sizeOf(text(file_)), 1536);
  EXPECT_EQ(services_.sizeOf(text(dir_ + "/missing.txt")), -1);
}

TEST_F(SystemServicesTest, TheOwnFileIsTakenByItsExactName) {
  // Neighbours that a pattern or the trailing-dot rule would reach instead.
  std::ofstream(dir_ + "/ab.txt") << "12";
  std::ofstream(dir_ + "/a*.txt") << "1234";
  std::ofstream(dir_ + "/b") << "12";
  std::ofstream(dir_ + "/b.") << "123";
  EXPECT_EQ(services_.sizeOf(text(dir_ + "/a*.txt")), 4);
  // The sizes differ on purpose: 3 means "b." was found, 2 would mean "b".
  EXPECT_EQ(services_.sizeOf(text(dir_ + "/b.")), 3);
  // As a pattern this would match ab.txt and a*.txt; as an exact name it matches nothing.
  EXPECT_EQ(services_.sizeOf(text(dir_ + "/a?.txt")), -1);
  EXPECT_EQ(services_.lastWriteStamp(text(dir_ + "/a?.txt")), std::nullopt);
  EXPECT_EQ(services_.sizeOf(text(dir_)), 0);
}

TEST_F(SystemServicesTest, DrawsStayBelowTheBound) {
  for (int i = 0; i < 100; ++i) {
    const int draw = services_.randomBelow(3);
    ASSERT_GE(draw, 0);
    ASSERT_LT(draw, 3);
  }
}

TEST_F(SystemServicesTest, ComposesFileTimeAndSizeFromTheFile) {
  RenameOptions options;
  options.fth = options.ftm = options.fts = true;
  options.r_byte = false, options.r_kbyte = true;
  Positions positions;
  positions[0] = Text(kPicFtime);
  positions[1] = Text(kPicSize);
  const ComposerRow row{text(dir_), U"a", U"txt", text(file_)};
  // The time 14:03:26 gives "140326", and 1536 bytes are 1.5 kilobytes, written as "1".
  EXPECT_EQ(composeNewName(options, positions, row, 1, false, services_), U"1403261.txt");

  std::filesystem::remove(file_);
  positions[0].clear();
  // A missing file still composes, with size 0, whereas its missing time throws.
  EXPECT_EQ(composeNewName(options, positions, row, 1, false, services_), U"0.txt");
  positions[0] = Text(kPicFtime);
  EXPECT_THROW(composeNewName(options, positions, row, 1, false, services_), ConvertError);
}

}  // namespace
}  // namespace tolvira
