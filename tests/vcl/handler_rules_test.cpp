// Which handler a change runs: the program's change and the user's alike, nothing for an
// equal value, a radio button only when turned on, an up-down's position never.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "vcl/checks.h"
#include "vcl/edit.h"
#include "vcl/statics.h"
#include "vcl/updown.h"

namespace tolvira {
namespace {

// Holds one control of each kind under test, with handlers that count their runs by name. Each row
// of the table acts on a fresh set, and the parameterised test compares the five counts with the
// row's. The tests after the table look at what counts cannot show: the state a handler sees, the
// observer onChanged, and a handler that unbinds itself.
struct Controls {
  TPanel panel;
  TEdit edit{nullptr, U"edit"};
  TCheckBox check{nullptr, U"check"};
  TRadioButton r1{nullptr, U"r1"};
  TRadioButton r2{nullptr, U"r2"};
  TUpDown updown{nullptr, U"updown"};
  std::map<std::string, int> runs;

  Controls() {
    for (TControl* c : std::initializer_list<TControl*>{&edit, &check, &r1, &r2, &updown})
      c->setParent(&panel);
    // The table rests on these values: setting "a" again or checking r1 again is no change, while
    // "b", r2 or position 5 is one.
    edit.setText(U"a");
    r1.setChecked(true);
    updown.setRange(1, 9);
    updown.setPosition(3);
    // Bound after the design values, as a window definition binds its handlers.
    edit.OnChange = [this](TComponent*) { ++runs["edit"]; };
    check.OnClick = [this](TComponent*) { ++runs["check"]; };
    r1.OnClick = [this](TComponent*) { ++runs["r1"]; };
    r2.OnClick = [this](TComponent*) { ++runs["r2"]; };
    updown.OnClick = [this](TComponent*, TUDBtnType) { ++runs["updown"]; };
  }
};

// A row: its name for messages, the action, and the runs it should cause.
struct Case {
  const char* what;
  std::function<void(Controls&)> act;
  std::map<std::string, int> runs;  // handlers not named run 0 times
};

// GoogleTest finds this by the argument's type and prints the row's name in place of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class HandlerRules : public ::testing::TestWithParam<Case> {};

TEST_P(HandlerRules, RunsExactlyTheseHandlers) {
  Controls c;
  GetParam().act(c);
  // Goes through the five names and not just those in the row, so a handler that ran unexpectedly
  // fails too. A name missing from c.runs is added there with 0; the row is constant, so it is
  // searched with find.
  for (const char* name : {"edit", "check", "r1", "r2", "updown"}) {
    auto expected = GetParam().runs.find(name);
    EXPECT_EQ(c.runs[name], expected == GetParam().runs.end() ? 0 : expected->second)
        << GetParam().what << ": " << name;
  }
}

// Rows come in pairs where it matters: the program's act beside the user's, a change beside an
// equal value, enabled beside disabled.
const Case kCases[] = {
    {"program sets another text", [](Controls& c) { c.edit.setText(U"b"); }, {{"edit", 1}}},
    {"program sets the same text", [](Controls& c) { c.edit.setText(U"a"); }, {}},
    {"user types another text", [](Controls& c) { c.edit.userType(U"ab"); }, {{"edit", 1}}},
    {"user types the same text", [](Controls& c) { c.edit.userType(U"a"); }, {}},
    {"program empties the text", [](Controls& c) { c.edit.setText(U""); }, {{"edit", 1}}},
    {"program checks", [](Controls& c) { c.check.setChecked(true); }, {{"check", 1}}},
    {"program unchecks an unchecked box", [](Controls& c) { c.check.setChecked(false); }, {}},
    {"program checks, then unchecks",
     [](Controls& c) {
       c.check.setChecked(true);
       // A check box runs its handler when turned off as well, hence two runs; the radio button
       // rows below expect none for turning off.
       c.check.setChecked(false);
     },
     {{"check", 2}}},
    {"user clicks the check box", [](Controls& c) { c.check.userClick(); }, {{"check", 1}}},
    {"program chooses the other radio button",
     [](Controls& c) { c.r2.setChecked(true); },
     {{"r2", 1}}},
    {"program chooses the chosen radio button", [](Controls& c) { c.r1.setChecked(true); }, {}},
    {"program clears the chosen radio button", [](Controls& c) { c.r1.setChecked(false); }, {}},
    {"user clicks the other radio button", [](Controls& c) { c.r2.userClick(); }, {{"r2", 1}}},
    {"user clicks the chosen radio button", [](Controls& c) { c.r1.userClick(); }, {}},
    {"program sets the up-down's position", [](Controls& c) { c.updown.setPosition(5); }, {}},
    {"user presses the up arrow",
     [](Controls& c) { c.updown.userClick(TUDBtnType::btNext); },
     {{"updown", 1}}},
    {"disabled edit takes no typing",
     [](Controls& c) {
       // Disabling stops the user's input only: in the last row the program still changes a
       // disabled control and its handler runs.
       c.edit.setEnabled(false);
       c.edit.userType(U"z");
     },
     {}},
    {"disabled check box takes no click",
     [](Controls& c) {
       c.check.setEnabled(false);
       c.check.userClick();
     },
     {}},
    {"program checks a disabled check box",
     [](Controls& c) {
       c.check.setEnabled(false);
       c.check.setChecked(true);
     },
     {{"check", 1}}},
};

// Makes one test of each row. The table must stand above this line, since objects in one file are
// initialised in the order of their definition.
INSTANTIATE_TEST_SUITE_P(Table, HandlerRules, ::testing::ValuesIn(kCases));

TEST(HandlerRulesState, TheChangeIsInPlaceWhenTheHandlerRuns) {
  TCheckBox check;
  bool seen = false;
  check.OnClick = [&](TComponent* sender) {
    EXPECT_EQ(sender, &check);
    // Reads the state from inside the handler: it would stay false if the click ran before the
    // change.
    seen = check.checked();
  };
  check.userClick();
  EXPECT_TRUE(seen);
}

TEST(HandlerRulesState, TheObserverHearsEveryChangeAndNoEqualValue) {
  TEdit edit;
  int notified = 0;
  edit.onChanged = [&] { ++notified; };
  edit.setText(U"x");
  edit.setText(U"x");
  // The caption is already empty, so this is an equal value, as the second "x" is; only the first
  // setText is heard.
  edit.setCaption(U"");
  EXPECT_EQ(notified, 1);
}

TEST(HandlerRulesState, AHandlerMayRebindItsOwnEvent) {
  TCheckBox check;
  int runs = 0;
  check.OnClick = [&](TComponent*) {
    ++runs;
    check.OnClick = nullptr;  // destroys the running handler's original, not its copy
  };
  // The first change runs the handler, which unbinds itself, and the second finds none, so the
  // count stays at 1.
  check.setChecked(true);
  check.setChecked(false);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace tolvira
