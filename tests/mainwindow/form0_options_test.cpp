// The handlers that keep option controls in shape: width displays, normalised numbers, the
// relabelled letters choice and the lock of the letter replacement.

#include "mainwindow/form_fixture.h"

namespace tolvira::test {
namespace {

class OptionHandlersTest : public FormTest {
 protected:
  OptionHandlersTest() { createdForm(); }
  TForm0& f() { return *form; }
};

TEST_F(OptionHandlersTest, CounterWidthArrowsWriteTheDisplayAndStopAtTheLimits) {
  f().UpDown1.userClick(TUDBtnType::btPrev);
  EXPECT_EQ(f().Edit2.text(), U"02");
  EXPECT_EQ(loadLists, 1);  // through Edit2's change handler
  f().UpDown1.userClick(TUDBtnType::btPrev);
  EXPECT_EQ(f().Edit2.text(), U"1");
  f().UpDown1.userClick(TUDBtnType::btPrev);  // stays at 1: the display stays, nothing runs
  EXPECT_EQ(f().UpDown1.position(), 1);
  EXPECT_EQ(loadLists, 2);
  for (int i = 0; i < 10; ++i) f().UpDown1.userClick(TUDBtnType::btNext);
  EXPECT_EQ(f().UpDown1.position(), 9);
  EXPECT_EQ(f().Edit2.text(), U"000000009");
  EXPECT_EQ(f().readOptions().UpDown1, 9);
}

TEST_F(OptionHandlersTest, WidthDisplayWritesVWithVDigits) {
  const char32_t* displays[] = {U"1",      U"02",      U"003",      U"0004",     U"00005",
                                U"000006", U"0000007", U"00000008", U"000000009"};
  for (int v = 1; v <= 9; ++v) {
    // Reach v from above with the down arrow, or from 2 with the up arrow for 9.
    TUpDown& updown = f().rnd_lenn;
    updown.setPosition(v == 9 ? 8 : v + 1);
    updown.userClick(v == 9 ? TUDBtnType::btNext : TUDBtnType::btPrev);
    EXPECT_EQ(f().rnd_lent.text(), displays[v - 1]) << v;
  }
}

TEST_F(OptionHandlersTest, RandomLengthArrowsRecomputeAtEveryPress) {
  f().rnd_lenn.userClick(TUDBtnType::btNext);
  EXPECT_EQ(f().rnd_lent.text(), U"0004");
  for (int i = 0; i < 6; ++i) f().rnd_lenn.userClick(TUDBtnType::btNext);  // the last at 9
  EXPECT_EQ(f().rnd_lent.text(), U"000000009");
  EXPECT_EQ(f().rnd_lenn.position(), 9);
  EXPECT_EQ(loadLists, 7);
  // Setting the position runs nothing and leaves the display.
  f().rnd_lenn.setPosition(2);
  EXPECT_EQ(f().rnd_lent.text(), U"000000009");
  EXPECT_EQ(loadLists, 7);
}

struct NormalCase {
  const char32_t* text;
  const char32_t* normal;
};
const NormalCase kNormalCases[] = {
    {U"", U"0"},   {U"-", U"0"},   {U"12a", U"12"}, {U"007", U"7"},
    {U" 5", U"5"}, {U"$A", U"10"}, {U"x", U"0"},    {U"-3", U"-3"},
};

TEST_F(OptionHandlersTest, StartAndStepNormaliseAndRecomputeTwiceWhenChanged) {
  for (TEdit* edit : {&f().Edit5, &f().t_step}) {
    for (const NormalCase& c : kNormalCases) {
      edit->setText(U"77");
      loadLists = 0;
      edit->setText(c.text);
      EXPECT_EQ(edit->text(), c.normal) << toUtf8(edit->name()) << " " << toUtf8(c.text);
      const bool replaced = Text(c.text) != c.normal;
      EXPECT_EQ(loadLists, replaced ? 2 : 1) << toUtf8(edit->name()) << " " << toUtf8(c.text);
    }
  }
}

TEST_F(OptionHandlersTest, TypedTextIsNormalAfterEachKeystroke) {
  f().t_step.userType(U"");  // cleared: 0 at once, so the step is 0
  EXPECT_EQ(f().t_step.text(), U"0");
  EXPECT_EQ(f().readOptions().t_step, U"0");
  f().Edit5.setText(U"12");
  f().Edit5.userType(U"12a");
  EXPECT_EQ(f().Edit5.text(), U"12");
  f().Edit5.userType(U"-");
  EXPECT_EQ(f().Edit5.text(), U"0");
  // A negative number: the digits first, then the minus sign in front.
  f().Edit5.userType(U"05");
  EXPECT_EQ(f().Edit5.text(), U"5");
  f().Edit5.userType(U"-5");
  EXPECT_EQ(f().Edit5.text(), U"-5");
}

TEST_F(OptionHandlersTest, UpperCaseSwitchRelabelsTheLettersChoice) {
  f().rnd_upper.setChecked(true);
  EXPECT_EQ(f().rnd_abc.caption(), U"ABC...XYZ");
  EXPECT_EQ(loadLists, 1);
  f().rnd_upper.userClick();
  EXPECT_EQ(f().rnd_abc.caption(), U"abc...xyz");
  EXPECT_EQ(loadLists, 2);
}

class ReplaceLockTest : public OptionHandlersTest {
 protected:
  void showReplaceTab() {
    f().PageControl1.setActivePage(&f().TabSheet1);
    f().PageControl1.setActivePage(&f().TabSheet7);
  }
  void expectLetterTablesUsable(bool usable) {
    for (TControl* c : std::initializer_list<TControl*>{&f().rus2lat, &f().lat2rus, &f().qwerty,
                                                        &f().qwerty2, &f().repllit})
      EXPECT_EQ(c->enabled(), usable) << toUtf8(c->name());
    // The search and replace step is never locked.
    for (TControl* c : std::initializer_list<TControl*>{&f().isrepl, &f().Edit6, &f().Edit7})
      EXPECT_TRUE(c->enabled()) << toUtf8(c->name());
  }
};

TEST_F(ReplaceLockTest, EnglishLocksTheLetterReplacementWhenTheTabIsShown) {
  f().repllit.setChecked(true);
  f().l_eng.setChecked(true);
  // Until the tab is shown, the letter replacement stays as it was.
  EXPECT_TRUE(f().readOptions().repllit);
  loadLists = 0;
  showReplaceTab();
  expectLetterTablesUsable(false);
  EXPECT_FALSE(f().repllit.checked());
  EXPECT_EQ(loadLists, 1);  // the switch's own click recomputes

  f().l_rus.setChecked(true);
  showReplaceTab();
  expectLetterTablesUsable(true);
  EXPECT_FALSE(f().repllit.checked());
}

TEST_F(ReplaceLockTest, NoLanguageChosenLeavesTheLetterReplacementUsable) {
  f().l_rus.setChecked(false);  // as a parameter file that clears both
  f().repllit.setChecked(true);
  showReplaceTab();
  expectLetterTablesUsable(true);
  EXPECT_TRUE(f().repllit.checked());
}

}  // namespace
}  // namespace tolvira::test
