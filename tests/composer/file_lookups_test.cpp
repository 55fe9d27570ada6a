/*
 * Looks up size, time and date of real entries in a temporary folder, by plain path and by
 * wildcard pattern. The tests create files there, set their length or modification time, and
 * compare what getsize, gettime and getdate return. A failed lookup is a value, not an exception:
 * -1 for a size and an empty text for a time or date. Stamps pass through local time, so the
 * fixture fixes the time zone for as long as each test runs.
 */
#include "composer/file_lookups.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/filesys.h"
#include "platform/stamps.h"
#include "platform/temp_folder.h"

namespace tolvira {
namespace {

class FileLookupsTest : public ::testing::Test {
 protected:
  // Must be in force before a test calls fromLocalTime or reads a stamp back, as both depend on
  // the zone. Declared first, it is set up first and undone last.
  test::ScopedTimeZone zone_{test::kCentralEurope};
  test::TempFolder temp_;
};

TEST_F(FileLookupsTest, SizeOfFilesFoldersAndNothing) {
  temp_.write("five.txt", "12345");
  temp_.write("empty", "");
  temp_.makeFolder("folder");
  symlink("nowhere", temp_.bytes("dangling").c_str());
  EXPECT_EQ(getsize(temp_.text("five.txt")), 5);
  EXPECT_EQ(getsize(temp_.text("empty")), 0);
  EXPECT_EQ(getsize(temp_.text("folder")), 0);
  // The size reported for a dangling link is left open; what counts is that it differs from the -1
  // of a missing name.
  EXPECT_GE(getsize(temp_.text("dangling")), 0);  // a link to nothing: the name is taken
  EXPECT_EQ(getsize(temp_.text("missing")), -1);
  EXPECT_EQ(getsize(temp_.text("missing/five.txt")), -1);
  EXPECT_EQ(getsize(temp_.text("five.txt/x")), -1);
  EXPECT_EQ(getsize(temp_.text("*.none")), -1);
  EXPECT_EQ(getsize(temp_.text("folder/")), -1);  // no name to look for
  EXPECT_EQ(getsize(U""), -1);
}

TEST_F(FileLookupsTest, SizesAreSixtyFourBit) {
  // 5 GiB: the low 32 bits alone would read as 1 GiB; 3 GiB would read as negative.
  struct Case {
    const char* name;
    std::int64_t size;
  };
  // 2 GiB is the first size past the signed 32-bit range. The LL suffix matters, since shifting a
  // plain int this far would overflow.
  const Case cases[] = {{"five_gib", 5LL << 30}, {"three_gib", 3LL << 30}, {"two_gib", 2LL << 30}};
  for (const auto& c : cases) {
    const int fd = open(temp_.bytes(c.name).c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, c.size), 0);  // sparse: no blocks are written
    close(fd);
    EXPECT_EQ(getsize(temp_.text(c.name)), c.size) << c.name;
  }
  EXPECT_EQ(getsize(temp_.text("five_*")), 5LL << 30);
}

TEST_F(FileLookupsTest, AWildcardTakesTheFirstMatchInTheFoldersOrder) {
  temp_.write("one.txt", "1");
  temp_.write("twenty-two.txt", "1234567890123456789012");
  temp_.write("other.dat", "12");
  // A folder's order is not sorted, so the expected size is taken from the listing itself. The
  // fallback -2 differs from the -1 of a failed lookup, so two failures cannot pass as a match.
  const std::int64_t first = [&] {
    for (const auto& e : listFolder(temp_.text())) {
      if (e.name.ends_with(U".txt")) return e.size;
    }
    return std::int64_t{-2};
  }();
  EXPECT_EQ(getsize(temp_.text("*.txt")), first);
  EXPECT_EQ(getsize(temp_.text("*.TXT")), first);  // letter case ignored in a pattern
  EXPECT_EQ(getsize(temp_.text("other.???")), 2);
  EXPECT_EQ(getsize(temp_.text("o*.d?t")), 2);
}

TEST_F(FileLookupsTest, RelativePathsAndTheTrailingDotRule) {
  temp_.write("README", "abc");
  const Text saved = currentFolder();
  // The current folder belongs to the whole process, so it is put back at the end. The checks
  // between are EXPECT, which carry on after a failure and so reach that line.
  setCurrentFolder(temp_.text());
  EXPECT_EQ(getsize(U"README"), 3);
  EXPECT_EQ(getsize(U".//README."), 3);  // the composed path of a name without extension
  EXPECT_EQ(getsize(U"README. "), 3);
  setCurrentFolder(saved);
}

TEST_F(FileLookupsTest, TimeAndDateInTheDosForm) {
  temp_.write("f", "");
  temp_.setMtime("f", fromLocalTime({2024, 3, 7, 14, 3, 27}));
  // DOS times count in steps of two seconds, so 27 is stored as 26 and, below, 1 as 0.
  EXPECT_EQ(gettime(temp_.text("f")), U"14:03:26");  // the odd second goes down
  EXPECT_EQ(getdate(temp_.text("f")), U"2024/03/07");
  temp_.setMtime("f", fromLocalTime({2001, 12, 31, 0, 0, 1}));
  EXPECT_EQ(gettime(temp_.text("f")), U"00:00:00");
  EXPECT_EQ(getdate(temp_.text("f")), U"2001/12/31");
  EXPECT_EQ(gettime(temp_.text("?")), U"00:00:00");
}

TEST_F(FileLookupsTest, ASummerStampKeepsItsSummerOffset) {
  temp_.write("f", "");
  // The stamp is given as raw UTC seconds, bypassing fromLocalTime. The offset must come from the
  // stamp's own date, two hours in July and one in January, not from the season in which the test
  // runs.
  temp_.setMtime("f", 1719835200);  // 2024-07-01 12:00:00 UTC, 14:00 summer time
  EXPECT_EQ(gettime(temp_.text("f")), U"14:00:00");
  temp_.setMtime("f", 1705320000);  // 2024-01-15 12:00:00 UTC, 13:00 winter time
  EXPECT_EQ(gettime(temp_.text("f")), U"13:00:00");
}

TEST_F(FileLookupsTest, StampsOutsideTheDosYearsGiveNoText) {
  temp_.write("f", "");
  struct Case {
    DateTime local;
    const char32_t* date;
  };
  // DOS dates hold the year as seven bits counted from 1980, which ends at 2107. The cases stand
  // on both sides of each limit.
  const Case cases[] = {
      {{1975, 6, 1, 12, 0, 0}, U""},          {{1979, 12, 31, 23, 59, 59}, U""},
      {{1980, 1, 1, 0, 0, 0}, U"1980/01/01"}, {{2107, 12, 31, 23, 59, 59}, U"2107/12/31"},
      {{2108, 1, 1, 0, 0, 0}, U""},           {{2110, 6, 1, 12, 0, 0}, U""},
  };
  for (const auto& c : cases) {
    temp_.setMtime("f", fromLocalTime(c.local));
    EXPECT_EQ(getdate(temp_.text("f")), c.date) << c.local.year;
    // Time and date must fail together: a stamp without a date text has no time text either.
    EXPECT_EQ(gettime(temp_.text("f")).empty(), Text(c.date).empty()) << c.local.year;
  }
}

TEST_F(FileLookupsTest, NothingFoundGivesNoText) {
  EXPECT_EQ(gettime(temp_.text("missing")), U"");
  EXPECT_EQ(getdate(temp_.text("missing")), U"");
  EXPECT_EQ(getdate(temp_.text("missing/*")), U"");
}

}  // namespace
}  // namespace tolvira
