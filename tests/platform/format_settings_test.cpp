#include "platform/format_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvira {
namespace {

// The formats are process-wide: each test puts back what it changed.
class FormatSettingsTest : public ::testing::Test {
 protected:
  ~FormatSettingsTest() override {
    LongTimeFormat = longTime_;
    ShortDateFormat = shortDate_;
    TimeSeparator = separator_;
  }

 private:
  Text longTime_ = LongTimeFormat;
  Text shortDate_ = ShortDateFormat;
  char32_t separator_ = TimeSeparator;
};

const DateTime kMorning{1975, 5, 6, 9, 5, 3};

struct FormatCase {
  const char32_t* format;
  const char32_t* expected;
};

TEST_F(FormatSettingsTest, FormatsEachPartAndKeepsLiterals) {
  const FormatCase cases[] = {
      {U"HH: MM: SS", U"09: 05: 03"},  // MM after an hour is the minute, blanks stay
      {U"DD.MM.YYYY", U"06.05.1975"},  // MM after a day is the month, dots stay
      {U"hh:mm:ss", U"09:05:03"},      // letter case aside
      {U"H:M:S", U"9:5:3"},            // single letters have no leading zero
      {U"D.M.YY", U"6.5.75"},
      {U"SS MM", U"03 05"},            // after a second, MM is the month
      {U"HH.MM", U"09.05"},            // a literal between hour and MM keeps it the minute
      {U"YYYY/MM/DD", U"1975/05/06"},  // "/" is literal
      {U"", U""},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(FormatDateTime(c.format, kMorning), c.expected) << toUtf8(c.format);
}

TEST_F(FormatSettingsTest, ColonIsTheTimeSeparator) {
  TimeSeparator = U'.';
  EXPECT_EQ(FormatDateTime(U"HH: MM", kMorning), U"09. 05");
}

TEST_F(FormatSettingsTest, ClockConversionsUseLongTimeAndShortDate) {
  LongTimeFormat = U"HH: MM: SS";
  ShortDateFormat = U"DD.MM.YYYY";
  EXPECT_EQ(TimeToStr(kMorning), U"09: 05: 03");
  EXPECT_EQ(DateToStr(kMorning), U"06.05.1975");
  EXPECT_EQ(TimeToStr({2024, 12, 31, 23, 59, 58}), U"23: 59: 58");
}

}  // namespace
}  // namespace tolvira
