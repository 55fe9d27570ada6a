// The edit's change handler and its length limit.

#include "vcl/edit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace tolvira {
namespace {

// A change handler that writes the normal form of its own text, as a counter field does:
// the digits alone.
struct NormalisingField {
  TEdit edit;
  std::vector<Text> recomputes;  // the text each run of the handler ended with

  NormalisingField() {
    edit.setText(U"1");
    edit.OnChange = [this](TComponent*) {
      Text digits;
      for (char32_t c : edit.text())
        if (c >= U'0' && c <= U'9') digits += c;
      if (digits != edit.text()) edit.setText(digits);
      recomputes.push_back(edit.text());
    };
  }
};

TEST(EditReentrancy, ANormalisedChangeRunsTheHandlerTwiceNestedInnerFirst) {
  NormalisingField f;
  f.edit.setText(U"12a");
  EXPECT_EQ(f.edit.text(), U"12");
  EXPECT_EQ(f.recomputes, (std::vector<Text>{U"12", U"12"}));
}

TEST(EditReentrancy, ANormalTextRunsTheHandlerOnce) {
  NormalisingField f;
  f.edit.userType(U"17");
  EXPECT_EQ(f.recomputes, (std::vector<Text>{U"17"}));
}

TEST(EditReentrancy, ATextThatNormalisesToThePresentOneStillRunsTwice) {
  NormalisingField f;
  f.edit.userType(U"1x");  // "1x" is a change; its normal form "1" is another
  EXPECT_EQ(f.edit.text(), U"1");
  EXPECT_EQ(f.recomputes.size(), 2u);
}

struct LimitCase {
  const char* what;
  Text before;
  Text proposed;
  Text after;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.what; }

class EditLengthLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(EditLengthLimit, LimitsWhatTheUserTypes) {
  const LimitCase& c = GetParam();
  TEdit edit;
  edit.setMaxLength(3);
  edit.setText(c.before);
  int changes = 0;
  edit.OnChange = [&](TComponent*) { ++changes; };
  edit.userType(c.proposed);
  EXPECT_EQ(edit.text(), c.after) << c.what;
  EXPECT_EQ(changes, c.after == c.before ? 0 : 1) << c.what;
}

const LimitCase kLimitCases[] = {
    {"typing within the limit", U"ab", U"abc", U"abc"},
    {"typing at the limit", U"abc", U"abcd", U"abc"},
    {"typing in the middle at the limit", U"abc", U"axbc", U"abc"},
    {"pasting more than fits", U"a", U"a1234", U"a12"},
    {"pasting into the middle", U"ab", U"a123b", U"a1b"},
    {"replacing a selection", U"abc", U"xyz", U"xyz"},
    {"replacing a selection with more", U"abc", U"a1234", U"a12"},
    {"deleting below the limit", U"abc", U"ac", U"ac"},
    {"a program's longer text can be shortened", U"abcdef", U"abcde", U"abcde"},
    {"a program's longer text takes no typing", U"abcdef", U"abcdefg", U"abcdef"},
    {"typing a repeated letter", U"aa", U"aaa", U"aaa"},
};

INSTANTIATE_TEST_SUITE_P(Table, EditLengthLimit, ::testing::ValuesIn(kLimitCases));

TEST(EditLengthLimitProgram, TheProgramsTextIsNeverCut) {
  TEdit edit;
  edit.setMaxLength(2);
  edit.setText(U"a text longer than two");
  EXPECT_EQ(edit.text(), U"a text longer than two");
}

TEST(EditRefusedInput, TheObserverShowsTheKeptTextAgain) {
  TEdit edit;
  edit.setText(U"abc");
  int notified = 0;
  edit.onChanged = [&] { ++notified; };
  edit.setMaxLength(3);    // 1
  edit.userType(U"abcd");  // refused: the front end must show "abc" again
  edit.setReadOnly(true);  // 1
  edit.userType(U"x");     // refused
  edit.userType(U"abc");   // nothing to show again
  EXPECT_EQ(edit.text(), U"abc");
  EXPECT_EQ(notified, 4);
}

}  // namespace
}  // namespace tolvira
