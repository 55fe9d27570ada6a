// Pages, pictures, bars, pickers, timers and focus.

#include <gtest/gtest.h>

#include <vector>

#include "vcl/buttons.h"
#include "vcl/datetimepicker.h"
#include "vcl/form.h"
#include "vcl/image.h"
#include "vcl/pages.h"
#include "vcl/statics.h"
#include "vcl/timer.h"

namespace tolvira {
namespace {

// Checks a range of small controls, each test building the ones it needs without a common fixture.
// The tests set a property or imitate the user, then read back the state the control settled on,
// often after a value outside its limits. Several also destroy a page, a focused control or an
// owner and check that the object which pointed to it, or which it pointed to, has let go. Others
// count handler calls to show which changes run a handler and which do not.
TEST(PageControl, APageRunsItsShowHandlerEachTimeItBecomesTheShownPage) {
  TPageControl pc;
  TTabSheet one, seven;
  one.setPageControl(&pc);
  seven.setPageControl(&pc);
  int shows = 0;
  seven.OnShow = [&](TComponent* sender) {
    EXPECT_EQ(sender, &seven);
    ++shows;
  };
  pc.setActivePage(&one);
  pc.setActivePage(&seven);
  // Already the shown page, so its handler does not run again; only the return from the other page
  // counts a second time.
  pc.setActivePage(&seven);
  pc.setActivePage(&one);
  pc.setActivePage(&seven);
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(pc.pages(), (std::vector<TTabSheet*>{&one, &seven}));
  TTabSheet stranger;
  pc.setActivePage(&stranger);  // not one of its pages
  EXPECT_EQ(pc.activePage(), &seven);
}

TEST(PageControl, ADestroyedPageIsNoLongerShown) {
  TPageControl pc;
  {
    TTabSheet sheet;
    sheet.setPageControl(&pc);
    pc.setActivePage(&sheet);
  }
  EXPECT_EQ(pc.activePage(), nullptr);
  EXPECT_TRUE(pc.pages().empty());
}

TEST(Image, AutoSizeTakesThePicturesSizeAndStretchScalesIt) {
  TImage image;
  image.setBounds(0, 0, 153, 193);
  image.setAutoSize(true);
  // The picture's 100 x 60 replaces the 153 x 193 set before.
  image.setPicture(namedPicture(U"photo", 100, 60));
  EXPECT_EQ(image.width(), 100);
  EXPECT_EQ(image.height(), 60);
  image.setWidth(150);  // auto-sized: stays
  EXPECT_EQ(image.width(), 100);
  image.setAutoSize(false);
  image.setStretch(true);
  image.setBounds(0, 0, 150, 90);
  EXPECT_EQ(image.width(), 150);
  image.setStretch(false);
  // Turning auto-size on again applies the picture's size at once, without a new picture being
  // set.
  image.setAutoSize(true);
  EXPECT_EQ(image.width(), 100);
}

TEST(Image, CopyingAPictureSharesIt) {
  TBitBtn element, position;
  TImage empty;
  element.setGlyph(namedPicture(U"pic_nn", 16, 16));
  position.setGlyph(element.glyph());
  EXPECT_EQ(position.glyph(), element.glyph());
  // An image without a picture hands over null, which clears the glyph.
  position.setGlyph(empty.picture());
  EXPECT_EQ(position.glyph(), nullptr);
}

TEST(ImageList, NumbersItsPictures) {
  TImageList icons;
  icons.add(namedPicture(U"check", 16, 16));
  EXPECT_EQ(icons.count(), 1);
  EXPECT_EQ(icons.picture(0)->name, U"check");
  // An index past the end gives null instead of an error.
  EXPECT_EQ(icons.picture(1), nullptr);
}

TEST(ProgressBar, ThePositionStaysWithinTheRange) {
  TProgressBar bar;
  bar.setPosition(70);
  bar.setRange(0, 4);  // the bar keeps what it showed, within the new range
  EXPECT_EQ(bar.position(), 4);
  bar.setPosition(5);
  EXPECT_EQ(bar.position(), 4);
  // An empty range leaves 0 as the only possible position.
  bar.setRange(0, 0);
  bar.setPosition(1);
  EXPECT_EQ(bar.position(), 0);
}

TEST(DateTimePicker, DateAndTimeOfDayChangeApart) {
  TDateTimePicker picker;
  picker.setDateTime({2020, 5, 5, 14, 3, 27});
  // Only the date part is taken; 9:09:09 is ignored and the picker keeps 14:03:27.
  picker.setDate({2021, 6, 1, 9, 9, 9});
  EXPECT_EQ(picker.dateTime(), (DateTime{2021, 6, 1, 14, 3, 27}));
  picker.setTime({1999, 1, 1, 8, 15, 31});
  EXPECT_EQ(picker.dateTime(), (DateTime{2021, 6, 1, 8, 15, 31}));
}

TEST(Timer, TicksRunTheHandlerWhileEnabled) {
  TTimer timer;
  int ticks = 0;
  timer.OnTimer = [&](TComponent*) { ++ticks; };
  timer.tick();
  timer.setEnabled(false);
  timer.tick();
  EXPECT_EQ(ticks, 1);
}

TEST(Focus, AControlTakesTheFocusOfItsWindow) {
  TForm form;
  TPanel panel;
  TLabel label, other;
  panel.setParent(&form);
  label.setParent(&panel);
  other.setParent(&form);
  // The label sits in a panel, so its window is found by going up through the parents.
  label.SetFocus();
  EXPECT_TRUE(label.focused());
  EXPECT_EQ(form.activeControl(), &label);
  other.SetFocus();
  EXPECT_FALSE(label.focused());
  TLabel alone;
  alone.SetFocus();  // no window: nothing
  EXPECT_FALSE(alone.focused());
}

TEST(Focus, AControlThatLeavesItsWindowLeavesTheFocus) {
  TForm form;
  // Held by pointer so that it can be destroyed while the form still lives.
  auto label = std::make_unique<TLabel>();
  label->setParent(&form);
  label->SetFocus();
  label.reset();
  EXPECT_EQ(form.activeControl(), nullptr);
}

TEST(Form, ShowingAndClosing) {
  TForm form;
  // Hidden first, so that Show is a real change and runs its handler.
  form.setVisible(false);
  std::vector<const char*> log;
  form.OnShow = [&](TComponent*) { log.push_back("show"); };
  form.OnHide = [&](TComponent*) { log.push_back("hide"); };
  form.OnCloseQuery = [&](TComponent*, bool& canClose) {
    log.push_back("close?");
    EXPECT_TRUE(canClose);
  };
  form.Show();
  EXPECT_TRUE(form.takeFrontRequest());
  // Taking the request also clears it, so a second call finds none.
  EXPECT_FALSE(form.takeFrontRequest());
  EXPECT_TRUE(form.Close());
  form.OnCloseQuery = [](TComponent*, bool& canClose) { canClose = false; };
  form.Show();
  EXPECT_FALSE(form.Close());
  // The second closing is refused by a handler that logs nothing, so no "hide" follows the last
  // "show".
  EXPECT_EQ(log, (std::vector<const char*>{"show", "close?", "hide", "show"}));
}

TEST(Ownership, AnOwnerListsWhatItOwnsUntilEitherGoes) {
  auto form = std::make_unique<TForm>(nullptr, U"Form0");
  TLabel label(form.get(), U"Label3");
  {
    TLabel temporary(form.get(), U"temporary");
    EXPECT_EQ(form->components().size(), 2u);
  }
  EXPECT_EQ(form->components(), (std::vector<TComponent*>{&label}));
  label.setParent(form.get());
  // The label outlives its owner here, so the form must clear both of the label's pointers to it
  // as it goes.
  form.reset();
  EXPECT_EQ(label.owner(), nullptr);
  EXPECT_EQ(label.parent(), nullptr);
}

}  // namespace
}  // namespace tolvira
