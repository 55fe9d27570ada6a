// The two name masks: every worked example, and masks that reach past the source's end.

#include <gtest/gtest.h>

#include "composer/text_helpers.h"

namespace tolvira {
namespace {

struct MaskCase {
  const char32_t* source;
  const char32_t* mask;
  const char32_t* byPosition;   // GetMask
  const char32_t* consecutive;  // GetMask2
};

const MaskCase kMaskCases[] = {
    {U"123", U"a??", U"a23", U"a12"},
    {U"report", U"*", U"report", U"report"},
    {U"report", U"??_*", U"re_ort", U"re_port"},
    {U"report", U"*_?", U"report_p", U"report_r"},
    {U"photo", U"IMG_*", U"IMG_o", U"IMG_photo"},
    {U"abc", U"?x?", U"axc", U"axb"},
    {U"abc", U"*?", U"abcb", U"abca"},
    {U"abc", U"**", U"abcbc", U"abcabc"},
    {U"abc", U"???????", U"abc", U"abc"},
    {U"abc", U"", U"", U""},
    {U"", U"x*?", U"x", U"x"},
    // By position, "*" past the source's end adds nothing; the consecutive cursor has not moved.
    {U"ab", U"xyz*", U"xyz", U"xyzab"},
    // The literals after a "*" still apply.
    {U"ab", U"??*!", U"ab!", U"ab!"},
    // "?" past the end still moves the consecutive cursor, so a later "*" finds nothing.
    {U"abc", U"????*", U"abc", U"abc"},
    {U"abcdef", U"?-?-*", U"a-c-ef", U"a-b-cdef"},
    // No escape: every other character is literal, whatever it is.
    {U"abc", U"\\?", U"\\b", U"\\a"},
    {U"фото", U"?_*", U"ф_то", U"ф_ото"},
};

TEST(Masks, WorkedExamplesAndEdges) {
  for (const MaskCase& c : kMaskCases) {
    SCOPED_TRACE(toUtf8(c.source) + " / " + toUtf8(c.mask));
    EXPECT_EQ(toUtf8(GetMask(c.source, c.mask)), toUtf8(c.byPosition));
    EXPECT_EQ(toUtf8(GetMask2(c.source, c.mask)), toUtf8(c.consecutive));
  }
}

TEST(Masks, MaskWithoutWildcardsIsLiteral) {
  const Text mask = U"new_name.txt";
  EXPECT_EQ(GetMask(U"anything", mask), mask);
  EXPECT_EQ(GetMask2(U"anything", mask), mask);
}

}  // namespace
}  // namespace tolvira
