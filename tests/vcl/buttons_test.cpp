// Speed buttons that stay down, and dragging one control onto another.

#include "vcl/buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/form.h"
#include "vcl/statics.h"

namespace tolvira {
namespace {

// Acts on the controls as a user would, through userClick and finishDrag, and compares the state
// left behind and the handlers run. For a speed button, the group index and the all-up setting
// decide whether a click changes its down state, while the click handler runs in either case. A
// drag ends in up to three steps: the target's OnDragOver may refuse, its OnDragDrop follows if it
// accepts, and the source's OnEndDrag comes last with the target or null.
TEST(SpeedButtonToggle, AGroupOfItsOwnThatAllowsAllUpTogglesAtEachClick) {
  TPanel bar;
  TSpeedButton toggle(nullptr, U"SpeedButton7");
  toggle.setParent(&bar);
  toggle.setGroupIndex(1);
  toggle.setAllowAllUp(true);
  std::vector<bool> seen;
  toggle.OnClick = [&](TComponent*) { seen.push_back(toggle.down()); };
  toggle.userClick();
  toggle.userClick();
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));  // the state changes before the click
  toggle.setDown(true);
  toggle.setDown(false);  // the program's change runs no click
  EXPECT_EQ(seen.size(), 2u);
}

TEST(SpeedButtonToggle, AGroupKeepsOneButtonDownUnlessItAllowsAllUp) {
  TPanel bar;
  TSpeedButton a, b;
  int clicks = 0;
  for (TSpeedButton* s : {&a, &b}) {
    s->setParent(&bar);
    s->setGroupIndex(2);
    s->OnClick = [&](TComponent*) { ++clicks; };
  }
  a.userClick();
  // Pressing b releases a, and that release runs no click handler of a: the count at the end is 3,
  // one for each userClick.
  b.userClick();
  EXPECT_FALSE(a.down());
  EXPECT_TRUE(b.down());
  b.userClick();  // stays down, and the click still runs
  EXPECT_TRUE(b.down());
  // The program cannot release the group's last button either, as all-up was not allowed.
  b.setDown(false);
  EXPECT_TRUE(b.down());
  EXPECT_EQ(clicks, 3);
}

TEST(SpeedButtonToggle, AButtonOfGroupZeroIsNeverDown) {
  TSpeedButton plain;
  int clicks = 0;
  plain.OnClick = [&](TComponent*) { ++clicks; };
  // The group index was never set, so it is 0 here and the request to go down has no effect.
  plain.setDown(true);
  plain.userClick();
  EXPECT_FALSE(plain.down());
  EXPECT_EQ(clicks, 1);
}

// Element buttons are dragged onto position buttons, which accept; the window refuses.
class Dragging : public ::testing::Test {
 protected:
  Dragging() {
    for (TControl* c : std::initializer_list<TControl*>{&element, &position, &other})
      c->setParent(&form);
    element.setDragMode(TDragMode::dmAutomatic);
    position.OnDragOver = [this](TComponent*, TControl* source, bool& accept) {
      log.push_back("over " + name(source));
      EXPECT_TRUE(accept);  // starts true for a control with a handler
    };
    position.OnDragDrop = [this](TComponent*, TControl* source) {
      log.push_back("drop " + name(source));
    };
    form.OnDragOver = [this](TComponent*, TControl*, bool& accept) {
      log.push_back("over form");
      accept = false;
    };
    // The sender is the dragged control; the target is null when nothing took the drop, which the
    // log shows as "none".
    element.OnEndDrag = [this](TComponent* sender, TControl* target) {
      EXPECT_EQ(sender, &element);
      log.push_back("end " + (target ? name(target) : std::string("none")));
    };
  }
  static std::string name(const TControl* c) { return toUtf8(c->name()); }
  // Declared before the buttons, so it is destroyed after the controls whose parent it is.
  TForm form;
  TSpeedButton element{nullptr, U"pic_nn"};
  TSpeedButton position{nullptr, U"get_3"};
  TSpeedButton other{nullptr, U"pic_name"};
  std::vector<std::string> log;
};

TEST_F(Dragging, ADropOnAnAcceptingControlEndsWithThatTargetAfterItsDrop) {
  element.finishDrag(&position);
  EXPECT_EQ(log, (std::vector<std::string>{"over pic_nn", "drop pic_nn", "end get_3"}));
}

TEST_F(Dragging, AControlWithoutADragOverHandlerRefuses) {
  // Neither other nor element has an OnDragOver handler, so the log holds no "over" line and both
  // drags end without a target.
  element.finishDrag(&other);
  element.finishDrag(&element);  // pressed and released without moving
  EXPECT_EQ(log, (std::vector<std::string>{"end none", "end none"}));
}

TEST_F(Dragging, TheWindowsSurfaceRefusesAndOutsideTheWindowNothingTakesTheDrop) {
  // Asking alone logs "over form" once, and finishDrag on the form asks again, hence two such
  // lines. With a null target nobody is asked.
  EXPECT_FALSE(form.dragOver(element));
  element.finishDrag(&form);
  element.finishDrag(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"over form", "over form", "end none", "end none"}));
}

}  // namespace
}  // namespace tolvira
