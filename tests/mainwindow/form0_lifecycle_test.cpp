// Start-up, activation, closing, the clock and the tutorial animation.

#include <cerrno>

#include "composer/text_helpers.h"
#include "mainwindow/entry.h"
#include "mainwindow/form_fixture.h"
#include "platform/errors.h"
#include "viewer/form2.h"

namespace tolvira::test {
namespace {

using LifecycleTest = FormTest;

// Watches the creation from inside: the environment's callbacks run in the middle of FormCreate
// and check what has and has not been done at that moment.
TEST_F(LifecycleTest, FormCreateRunsItsStepsInOrder) {
  // The formats are global, so a value left by an earlier test could hide a missing step. The
  // question marks make sure that FormCreate itself writes them.
  ShortTimeFormat = LongTimeFormat = ShortDateFormat = LongDateFormat = U"?";
  // The program path is step 5 and today's date step 6: each sees what the steps before it did.
  bool pathAsked = false, clockAsked = false;
  MainWindowEnvironment env = environment();
  TForm0* window = nullptr;
  // The callback captures the window pointer by reference. It is still null here and gets its
  // value after construction, before DoCreate makes the calls.
  env.programPath = [&] {
    pathAsked = true;
    EXPECT_EQ(window->getViewStep(), 0);
    EXPECT_EQ(LongTimeFormat, U"HH: MM: SS");
    EXPECT_EQ(ShortTimeFormat, U"HH: MM: SS");
    EXPECT_EQ(ShortDateFormat, U"DD.MM.YYYY");
    EXPECT_EQ(LongDateFormat, U"DD.MM.YYYY");
    return kProgram;
  };
  env.now = [&] {
    clockAsked = true;
    EXPECT_EQ(window->getExePath(), kProgram);
    EXPECT_EQ(window->gethelp(&window->SpeedButton3), U"");  // the help table comes after
    return kClock;
  };
  form = std::make_unique<TForm0>(env);
  window = form.get();
  // A value other than 0 is needed here, or the reset to 0 could not be seen.
  window->setViewStep(4);
  window->DoCreate();

  // The checks inside the callbacks count for nothing if the callbacks never run, so the two flags
  // prove that they did.
  EXPECT_TRUE(pathAsked && clockAsked);
  EXPECT_EQ(window->getViewStep(), 0);
  EXPECT_EQ(window->getExePath(), kProgram);
  // Only the date is taken from the clock; its time of day, 09:05:03, must not reach the picker.
  EXPECT_EQ(window->DTP2.dateTime(), (DateTime{1975, 5, 6, 0, 0, 0}));
  EXPECT_EQ(window->DTP1.dateTime(), (DateTime{1899, 12, 30, 0, 0, 0}));
  EXPECT_EQ(window->gethelp(&window->SpeedButton3), U"ПУСК!");
  EXPECT_TRUE(errors.empty());
}

// An error in one step leaves the window half prepared: DoCreate returns normally, the error goes
// to the box, and the remaining steps are skipped.
TEST_F(LifecycleTest, ErrorInFormCreateEndsItAndGoesToTheErrorBox) {
  MainWindowEnvironment env = environment();
  // The return type has to be written out, because a lambda that only throws would be taken to
  // return void.
  env.programPath = []() -> Text { throw InOutError(ENOENT); };
  form = std::make_unique<TForm0>(env);
  form->setViewStep(4);
  form->DoCreate();

  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].caption, U"Tolvira");
  EXPECT_EQ(errors[0].text, U"File not found");
  EXPECT_EQ(form->getViewStep(), 0);  // the steps before ran
  EXPECT_TRUE(form->getExePath().empty());
  EXPECT_EQ(form->DTP2.dateTime(), (DateTime{1899, 12, 30, 0, 0, 0}));  // the steps after not
  EXPECT_EQ(form->gethelp(&form->SpeedButton3), U"");
}

TEST_F(LifecycleTest, EachWindowHelpsWithItsOwnControlsOnly) {
  TForm0& first = createdForm();
  const Text help = first.gethelp(&first.SpeedButton3);
  ASSERT_NE(help, U"");
  // A window whose FormCreate has not run has no help, whatever another window filled.
  TForm0 other(environment());
  EXPECT_EQ(other.gethelp(&other.SpeedButton3), U"");
  EXPECT_EQ(first.gethelp(&other.SpeedButton3), U"");
  // A later window, whose controls may take the freed addresses, fills its own.
  form.reset();
  TForm0& second = createdForm();
  EXPECT_EQ(second.gethelp(&second.SpeedButton3), help);
}

// Checks the order of creation through the two globals, read while the first window is still being
// created.
TEST_F(LifecycleTest, EntryCreatesTheMainWindowThenTheHiddenViewer) {
  Application().setTitle(U"");
  MainWindowEnvironment env = environment();
  env.programPath = [] {
    EXPECT_NE(Form0, nullptr);  // the global names the window while FormCreate runs
    EXPECT_EQ(Form2, nullptr);  // the viewer comes after
    return kProgram;
  };
  createApplicationWindows(env);
  EXPECT_EQ(Application().title(), U"Tolvira");
  ASSERT_NE(Form0, nullptr);
  ASSERT_NE(Form2, nullptr);
  EXPECT_EQ(Form0->getExePath(), kProgram);
  EXPECT_FALSE(Form0->visible());
  EXPECT_FALSE(Form2->visible());
  // These windows are held by the globals and not by the fixture's form, so the test has to end
  // them itself; both pointers must be null afterwards.
  destroyApplicationWindows();
  EXPECT_EQ(Form0, nullptr);
  EXPECT_EQ(Form2, nullptr);
}

// A failed FormCreate does not stop the program: the viewer is still created after the error has
// been shown.
TEST_F(LifecycleTest, StartUpGoesOnAfterAnErrorInFormCreate) {
  MainWindowEnvironment env = environment();
  env.programPath = []() -> Text { throw InOutError(EACCES); };
  createApplicationWindows(env);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text, U"File access denied");
  EXPECT_NE(Form2, nullptr);
  destroyApplicationWindows();
}

// A list of masks joined by semicolons stays one argument here; it is not split at this stage.
// With the program name alone the result is empty.
TEST_F(LifecycleTest, CommandLineArgumentsSkipTheProgramName) {
  const char* argv[] = {"tolvira", "/tmp/a/*.jpg;*.png", "second"};
  EXPECT_EQ(commandLineArguments(3, argv), (std::vector<Text>{U"/tmp/a/*.jpg;*.png", U"second"}));
  EXPECT_TRUE(commandLineArguments(1, argv).empty());
}

// Showing and activating are separate events that recompute once each, so a window that is shown
// and then activated does it twice.
TEST_F(LifecycleTest, ShowAndActivationRecompute) {
  TForm0& f = createdForm();
  f.Show();  // the show event
  EXPECT_EQ(loadLists, 1);
  f.userActivate();  // then the activation, and each later one
  EXPECT_EQ(loadLists, 2);
  EXPECT_TRUE(f.visible());
}

TEST_F(LifecycleTest, ClosingDeselectsEveryRowInOneRecompute) {
  TForm0& f = createdForm();
  f.FileListBox1.setItems({U"0", U"1", U"2", U"3"});  // a reading's end builds four rows
  // Row 1 stays unselected, so closing has to cope with a mixture and not just with a full
  // selection.
  for (int i : {0, 2, 3}) f.ListView1.item(i).setSelected(true);
  refreshes.clear();
  f.Show();
  // Selecting and showing cause refreshes of their own. Both records are cleared here so that what
  // follows comes from closing alone.
  loadLists = 0;
  refreshes.clear();

  EXPECT_TRUE(f.Close());
  EXPECT_FALSE(f.visible());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(f.ListView1.item(i).selected());
  // Three rows are deselected but one refresh is recorded; a refresh for each row would give a
  // longer list.
  EXPECT_EQ(refreshes, std::vector<bool>{true});  // once, after the whole action
  // The lists themselves are not recomputed when the window closes.
  EXPECT_EQ(loadLists, 0);
}

// The labels are written by the timer's tick and not by creation, so they keep their design texts,
// in a different date layout, until then.
TEST_F(LifecycleTest, ClockLabelsFollowTheFormats) {
  TForm0& f = createdForm();
  EXPECT_EQ(f.timenow.caption(), U"12: 00: 00");  // design texts until the first tick
  EXPECT_EQ(f.datenow.caption(), U"06/05/1975");
  clock = {2024, 12, 31, 23, 59, 58};
  f.Timer1.tick();
  EXPECT_EQ(f.timenow.caption(), U"23: 59: 58");
  EXPECT_EQ(f.datenow.caption(), U"31.12.2024");
  // The second reading has one-digit parts and shows the padding: hour 9 becomes 09 and month 5
  // becomes 05.
  clock = kClock;
  f.Timer1.tick();
  EXPECT_EQ(f.timenow.caption(), U"09: 05: 03");
  EXPECT_EQ(f.datenow.caption(), U"06.05.1975");
}

TEST_F(LifecycleTest, AnimationShowsFifteenFramesInALoop) {
  TForm0& f = createdForm();
  // The order of showing is not the order of the names: Image39 comes between Image34 and Image35.
  const TImage* order[] = {&f.Image25, &f.Image26, &f.Image27, &f.Image28, &f.Image29,
                           &f.Image30, &f.Image31, &f.Image32, &f.Image33, &f.Image34,
                           &f.Image39, &f.Image35, &f.Image36, &f.Image37, &f.Image38};
  f.Timer2.tick();  // frame 0: nothing
  EXPECT_EQ(f.ani_.picture(), nullptr);
  EXPECT_EQ(f.getAniFrame(), 1);
  // The second round tests the return: after 15 ticks the counter goes from 15 back to 1, so the
  // empty frame 0 appears once and the loop has no gap.
  for (int round = 0; round < 2; ++round) {
    for (const TImage* frame : order) {
      f.Timer2.tick();
      // Without this check a missing picture could equal an empty ani_, and the comparison would
      // pass with nothing shown.
      ASSERT_NE(frame->picture(), nullptr);
      EXPECT_EQ(f.ani_.picture(), frame->picture()) << toUtf8(frame->name());
    }
    EXPECT_EQ(f.getAniFrame(), 1);  // frame 0 never comes again
  }
  f.Timer2.tick();
  EXPECT_EQ(f.ani_.picture(), f.Image25.picture());
}

}  // namespace
}  // namespace tolvira::test
