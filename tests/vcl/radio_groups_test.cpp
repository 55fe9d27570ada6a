// Radio buttons that share a parent exclude one another; clearing one chooses no other.

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "vcl/checks.h"
#include "vcl/form.h"
#include "vcl/statics.h"

namespace tolvira {
namespace {

// Checks that choosing a radio button clears the others with the same parent and leaves other
// groups alone. The fixture puts three buttons on one panel and two on another, chooses the first
// of each, and only then attaches handlers that count clicks and change notices per button. Tests
// choose buttons by program or as the user and compare the five states, which are listed with
// panelA's buttons before panelB's.
class RadioGroups : public ::testing::Test {
 protected:
  RadioGroups() {
    panelA.setParent(&form);
    panelB.setParent(&form);
    for (TRadioButton* b : a) b->setParent(&panelA);
    for (TRadioButton* b : b_) b->setParent(&panelB);
    // Chosen before the handlers are attached, so both counters start empty.
    a[0]->setChecked(true);
    b_[0]->setChecked(true);
    for (TRadioButton* b : all()) {
      b->OnClick = [this, b](TComponent*) { ++clicks[b]; };
      b->onChanged = [this, b] { ++notices[b]; };
    }
  }
  std::array<TRadioButton*, 5> all() { return {a[0], a[1], a[2], b_[0], b_[1]}; }
  std::array<bool, 5> states() {
    std::array<bool, 5> s{};
    for (std::size_t i = 0; i < 5; ++i) s[i] = all()[i]->checked();
    return s;
  }

  // All five are owned by the form: the parent, not the owner, makes the group.
  TForm form;
  TPanel panelA{&form, U"panelA"};
  TPanel panelB{&form, U"panelB"};
  TRadioButton a1{&form, U"a1"}, a2{&form, U"a2"}, a3{&form, U"a3"};
  TRadioButton b1{&form, U"b1"}, b2{&form, U"b2"};
  std::array<TRadioButton*, 3> a{&a1, &a2, &a3};
  std::array<TRadioButton*, 2> b_{&b1, &b2};
  // Reading a button that was never counted creates an entry of 0, so tests can compare with 0
  // directly.
  std::map<TRadioButton*, int> clicks;
  std::map<TRadioButton*, int> notices;
};

TEST_F(RadioGroups, ChoosingOneClearsTheOthersOfItsParentOnly) {
  a3.setChecked(true);
  EXPECT_EQ(states(), (std::array<bool, 5>{false, false, true, true, false}));
  // Clears b1 on its own panel, while a3 on the other stays chosen.
  b2.userClick();
  EXPECT_EQ(states(), (std::array<bool, 5>{false, false, true, false, true}));
}

TEST_F(RadioGroups, OnlyTheChosenButtonRunsItsClickButTheClearedOneIsRedrawn) {
  a2.setChecked(true);
  EXPECT_EQ(clicks[&a2], 1);
  // The cleared button gets a change notice but no click, so its handler does not mistake the
  // clearing for a choice.
  EXPECT_EQ(clicks[&a1], 0);
  EXPECT_EQ(notices[&a1], 1);
  EXPECT_EQ(notices[&a2], 1);
  EXPECT_EQ(notices[&a3], 0);
  EXPECT_EQ(clicks[&b1] + notices[&b1], 0);
}

TEST_F(RadioGroups, ClearingTheChosenButtonChoosesNoOther) {
  a1.setChecked(false);
  EXPECT_EQ(states(), (std::array<bool, 5>{false, false, false, true, false}));
  for (TRadioButton* b : all()) EXPECT_EQ(clicks[b], 0);
  // The last choice decides, as when a file's lines set the buttons one after another.
  a2.setChecked(true);
  // This button is already clear, so a2 stays chosen.
  a3.setChecked(false);
  EXPECT_EQ(states(), (std::array<bool, 5>{false, true, false, true, false}));
}

TEST_F(RadioGroups, AClickHandlerThatChoosesAnotherButtonWinsTheGroup) {
  // The inner choice clears a2 while its click is still running; a2 must not set itself again
  // afterwards.
  a2.OnClick = [this](TComponent*) { a3.setChecked(true); };
  a2.userClick();
  EXPECT_EQ(states(), (std::array<bool, 5>{false, false, true, true, false}));
  EXPECT_EQ(clicks[&a3], 1);
}

TEST_F(RadioGroups, AButtonMovedToAnotherParentJoinsThatGroup) {
  // Moved while clear, so b1 keeps its choice until a3 is chosen in the next step.
  a3.setParent(&panelB);
  a3.setChecked(true);
  EXPECT_TRUE(a1.checked());
  EXPECT_FALSE(b1.checked());
}

TEST(RadioGroupsWithoutParent, ButtonsWithoutAParentStandAlone) {
  TRadioButton x, y;
  x.setChecked(true);
  y.setChecked(true);
  EXPECT_TRUE(x.checked());
  EXPECT_TRUE(y.checked());
}

}  // namespace
}  // namespace tolvira
