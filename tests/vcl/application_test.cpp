// The application's error box, message box and shell, with and without a front end.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app_fixture.h"
#include "platform/errors.h"
#include "vcl/form.h"

namespace tolvira {
namespace {

using ApplicationBoxes = FreshApplication;

// Calls the application first with no handler bound, where it records what it would have shown or
// opened, then with a handler, where the call goes there and the record does not grow. Errors
// thrown inside dispatch or a form's creation handler arrive in the same record of shown errors.
// The handlers hold references to locals of their test, and the fixture's reset drops them before
// the next test begins.
TEST_F(ApplicationBoxes, WithoutAHandlerTheErrorBoxRecordsMessageAndTitle) {
  Application().setTitle(U"Tolvira");
  Application().showException(InOutError(ENOENT));
  EXPECT_EQ(Application().shownErrors(),
            (std::vector<BoxRecord>{{U"Tolvira", U"File not found", MB_OK}}));
}

TEST_F(ApplicationBoxes, WithAHandlerTheErrorBoxShowsThereAndRecordsNothing) {
  Application().setTitle(U"Tolvira");
  std::vector<BoxRecord> shown;
  Application().errorBoxHandler = [&](const Text& caption, const Text& message) {
    shown.push_back({caption, message, MB_OK});
  };
  Application().showException(std::runtime_error("Не могу"));  // UTF-8 messages
  EXPECT_EQ(shown, (std::vector<BoxRecord>{{U"Tolvira", U"Не могу", MB_OK}}));
  EXPECT_TRUE(Application().shownErrors().empty());
}

TEST_F(ApplicationBoxes, TheMessageBoxAsksItsHandlerOrRecords) {
  // With nobody to ask, the answer is IDOK, and the text is recorded as given, its carriage return
  // included.
  EXPECT_EQ(Application().MessageBox(U"text\r[more]", U"Tolvira", MB_OK), IDOK);
  EXPECT_EQ(Application().shownMessages(),
            (std::vector<BoxRecord>{{U"Tolvira", U"text\r[more]", MB_OK}}));
  Application().messageBoxHandler = [](const Text&, const Text&, unsigned) { return 7; };
  // The handler's answer comes back unchanged, and the record still holds the first call alone.
  EXPECT_EQ(Application().MessageBox(U"again", U"Tolvira"), 7);
  EXPECT_EQ(Application().shownMessages().size(), 1u);
}

TEST_F(ApplicationBoxes, TheShellOpensThroughItsHandlerOrRecords) {
  Application().ShellOpen(U"mailto:tolvira@example.org");
  EXPECT_EQ(Application().openedTargets(), (std::vector<Text>{U"mailto:tolvira@example.org"}));
  Text opened;
  Application().shellOpenHandler = [&](const Text& target) { opened = target; };
  Application().ShellOpen(U"/opt/help/Tolvir_help.html");
  EXPECT_EQ(opened, U"/opt/help/Tolvir_help.html");
  EXPECT_EQ(Application().openedTargets().size(), 1u);
}

TEST_F(ApplicationBoxes, ADispatchedHandlerEndsAtItsErrorAndTheCallerGoesOn) {
  std::vector<int> steps;
  // The throw leaves the handler, so 2 is never added, but it does not leave dispatch: the caller
  // goes on to add 3.
  Application().dispatch([&] {
    steps.push_back(1);
    throw InOutError(EACCES);
    steps.push_back(2);
  });
  steps.push_back(3);
  EXPECT_EQ(steps, (std::vector<int>{1, 3}));
  ASSERT_EQ(Application().shownErrors().size(), 1u);
  EXPECT_EQ(Application().shownErrors()[0].text, U"File access denied");
}

TEST_F(ApplicationBoxes, AnErrorInTheCreationHandlerEndsItAndIsShown) {
  TForm form;
  std::vector<int> steps;
  form.OnCreate = [&](TComponent*) {
    steps.push_back(1);
    throw InOutError(EIO);
  };
  // DoCreate stops the error itself, with no dispatch around it; otherwise the throw would end
  // this test before 2 is added.
  form.DoCreate();
  steps.push_back(2);  // start-up goes on
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  // EIO, 5 on Linux, is shown by its number, whereas ENOENT and EACCES above have words of their
  // own.
  EXPECT_EQ(Application().shownErrors().at(0).text, U"I/O error 5");
}

}  // namespace
}  // namespace tolvira
