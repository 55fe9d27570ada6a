// vals, strs, rpos and right: the worked examples and the 32-bit edges.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "composer/text_helpers.h"

namespace tolvira {
namespace {

struct ValsCase {
  const char32_t* text;
  std::int32_t value;
};

const ValsCase kValsCases[] = {
    // The worked examples.
    {U"", 0},
    {U"12", 12},
    {U" 12", 12},
    {U"12 ", 12},
    {U"12a", 12},
    {U"-12", -12},
    {U"-12a", 12},
    {U"+7", 7},
    {U"-", 0},
    {U"a", 0},
    {U"007", 7},
    {U"$1F", 31},
    {U"x10", 16},
    {U"X10", 16},
    {U"0x10", 16},
    {U"0X10", 16},
    {U"-$10", 0},
    {U"$FF", 255},
    {U"9999999999", 999999999},
    // Only code 32 counts as a leading blank; one sign at most.
    {U"   -12", -12},
    {U"\t12", 0},
    {U"- 5", 0},
    {U"++1", 0},
    {U"+", 0},
    {U"   ", 0},
    {U"12 34", 12},
    {U"1e3", 1},
    {U"١٢", 0},  // digits of another script are no digits
    // The hexadecimal prefixes only without a sign; after one, "0x" reads as 0 then ends.
    {U"+$10", 0},
    {U"-0x10", 0},
    {U"+x1", 0},
    {U"$", 0},
    {U"0x", 0},
    {U"0", 0},
    {U"$fFaA", 0xFFAA},
    {U"0x1g", 1},
    {U"$ 1", 0},
    // Decimal limits: one more digit would leave the 32-bit range, so the conversion ends early.
    {U"2147483647", INT32_MAX},
    {U"2147483648", 214748364},
    {U"+2147483648", 214748364},
    {U"-2147483648", INT32_MIN},
    {U"-2147483649", 214748364},
    {U"00000000000012", 12},
    // Ending early drops the sign; 2147483648 read after "-" is then the 32-bit pattern.
    {U"-2147483648a", INT32_MIN},
    {U"-2147483647 ", INT32_MAX},
    // Hexadecimal: the 32-bit pattern of at most eight digits' worth of value.
    {U"$7FFFFFFF", INT32_MAX},
    {U"$80000000", INT32_MIN},
    {U"$FFFFFFFF", -1},
    {U"$123456789", 0x12345678},
    {U"$FFFFFFFFF", -1},
    {U"$000000001", 1},
};

TEST(Vals, Table) {
  for (const ValsCase& c : kValsCases) {
    EXPECT_EQ(vals(c.text), c.value) << '"' << toUtf8(c.text) << '"';
  }
}

TEST(Vals, ReadsBackEveryStrs) {
  const std::int32_t numbers[] = {INT32_MIN, -2147483647, -1000000, -1, 0, 1, 42, INT32_MAX};
  for (const std::int32_t n : numbers) EXPECT_EQ(vals(strs(n)), n) << n;
}

TEST(Strs, DecimalText) {
  EXPECT_EQ(strs(0), U"0");
  EXPECT_EQ(strs(-15), U"-15");
  EXPECT_EQ(strs(1007), U"1007");
  EXPECT_EQ(strs(INT32_MIN), U"-2147483648");
  EXPECT_EQ(strs(INT64_MAX), U"9223372036854775807");
  EXPECT_EQ(strs(INT64_MIN), U"-9223372036854775808");
}

TEST(Rpos, LastPositionOfOneCharacter) {
  EXPECT_EQ(rpos(U"a.b.c", U"."), 4);
  EXPECT_EQ(rpos(U"abc", U"."), 0);
  EXPECT_EQ(rpos(U"", U"."), 0);
  EXPECT_EQ(rpos(U".abc", U"."), 1);
  EXPECT_EQ(rpos(U"abc.", U"."), 4);
  EXPECT_EQ(rpos(U"/home/user/a.txt", U"/"), 11);
  // Only exactly one character matches.
  EXPECT_EQ(rpos(U"a..b", U".."), 0);
  EXPECT_EQ(rpos(U"abc", U""), 0);
}

TEST(Right, LastCharacters) {
  EXPECT_EQ(right(U"abc", 2), U"bc");
  EXPECT_EQ(right(U"abc", 3), U"abc");
  EXPECT_EQ(right(U"abc", 5), U"abc");
  EXPECT_EQ(right(U"abc", 0), U"");
  EXPECT_EQ(right(U"abc", -1), U"");
  EXPECT_EQ(right(U"abc", INT64_MIN), U"");
  EXPECT_EQ(right(U"abc", INT64_MAX), U"abc");
  EXPECT_EQ(right(U"", 2), U"");
}

}  // namespace
}  // namespace tolvira
