/*
 * Checks the conversion between Unix time and local date and time, the coarser DOS form of a
 * stamp, and the writing of a stamp to a file. The base fixture fixes the time zone, so the
 * expected hours do not depend on the machine. The write fixture adds a file with known times,
 * against which a test can tell a written stamp from an untouched one.
 */
#include "platform/stamps.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/errors.h"
#include "platform/filesys.h"
#include "platform/temp_folder.h"

namespace tolvira {
namespace {

class StampsTest : public ::testing::Test {
 protected:
  // A base class member, so the zone is set before the derived fixture creates its file and is
  // restored after that file has gone.
  test::ScopedTimeZone zone_{test::kCentralEurope};
};

TEST_F(StampsTest, EachStampTakesTheOffsetOfItsOwnDate) {
  // 10:00 UTC: summer time (UTC+2) on 1 July, winter time (UTC+1) on 15 January, whatever the
  // offset is today.
  const std::time_t summer = 1719828000;  // 2024-07-01 10:00:00 UTC
  const std::time_t winter = 1705312800;  // 2024-01-15 10:00:00 UTC
  EXPECT_EQ(localTime(summer), (DateTime{2024, 7, 1, 12, 0, 0}));
  EXPECT_EQ(localTime(winter), (DateTime{2024, 1, 15, 11, 0, 0}));
  EXPECT_EQ(fromLocalTime({2024, 7, 1, 12, 0, 0}), summer);
  EXPECT_EQ(fromLocalTime({2024, 1, 15, 11, 0, 0}), winter);
}

TEST_F(StampsTest, DosFormHasTwoSecondStepsAndLimitedYears) {
  struct Case {
    DateTime local;
    std::optional<DateTime> stamp;
  };
  // Seconds are rounded down to an even number, so 27 becomes 26 and 59 becomes 58, never carrying
  // into the next minute. Years outside 1980 to 2107 give no stamp at all.
  const Case cases[] = {
      {{2024, 3, 7, 14, 3, 27}, DateTime{2024, 3, 7, 14, 3, 26}},
      {{2024, 3, 7, 14, 3, 26}, DateTime{2024, 3, 7, 14, 3, 26}},
      {{2024, 3, 7, 23, 59, 59}, DateTime{2024, 3, 7, 23, 59, 58}},
      {{1980, 1, 1, 0, 0, 0}, DateTime{1980, 1, 1, 0, 0, 0}},
      {{1979, 12, 31, 23, 59, 59}, std::nullopt},
      {{2107, 12, 31, 23, 59, 59}, DateTime{2107, 12, 31, 23, 59, 58}},
      {{2108, 1, 1, 0, 0, 0}, std::nullopt},
      {{1975, 6, 1, 12, 0, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dosStamp(fromLocalTime(c.local)), c.stamp) << c.local.year;
  }
}

class StampWriteTest : public StampsTest {
 protected:
  StampWriteTest() {
    temp_.write("f.txt", "data");
    // The access time differs from the modification time, so a write that changed both would be
    // noticed.
    temp_.setTimes("f.txt", kBefore, kAccess);
  }
  std::time_t mtime() const { return temp_.status("f.txt").st_mtim.tv_sec; }

  static constexpr std::time_t kBefore = 1588680207;  // 2020-05-05 14:03:27 local (CEST)
  static constexpr std::time_t kAccess = 1500000000;
  test::TempFolder temp_;
};

TEST_F(StampWriteTest, WritesTheModificationTimeAloneInTwoSecondSteps) {
  // Confirms the starting point in local time; its odd second, 27, could not come from a stamp
  // written in two-second steps.
  ASSERT_EQ(localTime(kBefore), (DateTime{2020, 5, 5, 14, 3, 27}));
  setLastWriteStamp(temp_.text("f.txt"), {2021, 6, 1, 8, 15, 31});
  // 31 seconds are written as 30, rounded down as in the DOS form.
  EXPECT_EQ(mtime(), fromLocalTime({2021, 6, 1, 8, 15, 30}));
  EXPECT_EQ(temp_.status("f.txt").st_mtim.tv_nsec, 0);
  EXPECT_EQ(temp_.status("f.txt").st_atim.tv_sec, kAccess);  // the access time is untouched
  EXPECT_EQ(temp_.read("f.txt"), "data");
}

TEST_F(StampWriteTest, WritableYearsAre1980To2099) {
  struct Case {
    DateTime local;
    bool written;
  };
  // The seconds are even, so rounding changes nothing and a written stamp must equal the given
  // time exactly. The upper limit is lower than for reading: 2100 is refused here, though dosStamp
  // goes on to 2107.
  const Case cases[] = {
      {{1979, 12, 31, 23, 59, 58}, false}, {{1980, 1, 1, 0, 0, 0}, true},
      {{2099, 12, 31, 23, 59, 58}, true},  {{2100, 1, 1, 0, 0, 0}, false},
      {{1975, 6, 1, 12, 0, 0}, false},
  };
  for (const auto& c : cases) {
    // Puts the old stamp back for each case; otherwise a refused year would be compared with the
    // stamp left by the case before it.
    temp_.setMtime("f.txt", kBefore);
    setLastWriteStamp(temp_.text("f.txt"), c.local);
    EXPECT_EQ(mtime(), c.written ? fromLocalTime(c.local) : kBefore) << c.local.year;
  }
}

TEST_F(StampWriteTest, AReadOnlyFileKeepsItsStampWithoutAnError) {
  chmod(temp_.bytes("f.txt").c_str(), 0444);  // root could write it; the bit decides
  // A skipped write is silent, so a caller learns of it only by reading the stamp again.
  EXPECT_NO_THROW(setLastWriteStamp(temp_.text("f.txt"), {2021, 6, 1, 8, 15, 30}));
  EXPECT_EQ(mtime(), kBefore);
}

TEST_F(StampWriteTest, AFileThatCannotBeReachedRaises) {
  const std::pair<std::string, const char*> cases[] = {
      {"missing.txt", "File not found"},
      {"missing/f.txt", "Invalid filename"},
  };
  for (const auto& [name, message] : cases) {
    try {
      setLastWriteStamp(temp_.text(name), {2021, 6, 1, 8, 15, 30});
      ADD_FAILURE() << name;
    } catch (const InOutError& e) {
      EXPECT_STREQ(e.what(), message) << name;
    }
  }
  EXPECT_FALSE(temp_.exists("missing.txt"));  // nothing created
}

}  // namespace
}  // namespace tolvira
