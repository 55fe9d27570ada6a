// The file dialogs through a scripted host.

#include "vcl/dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "app_fixture.h"
#include "vcl/scripted_dialogs.h"

namespace tolvira {
namespace {

using test::ScriptedDialogs;

// Runs the save and open dialogs against a host that answers from its script and keeps what it was
// shown. Execute gives the chosen path, or nothing when the answer is a cancel, and a confirmed
// choice becomes the starting point of the next Execute. The base class resets the application
// before the host is bound here, and again after the test, which drops the pointer to it.
class FileDialogs : public FreshApplication {
 protected:
  FileDialogs() {
    Application().fileDialogHost = &host;
    save.setTitle(U"Save");
    save.setDefaultExt(U"tvq");
    save.setFileName(U"untitled");
    save.setFilter(U"Tolvir files|*.tvq|All files|*.*");
    save.setOptions(ofOverwritePrompt | ofPathMustExist | ofEnableSizing);
  }
  ScriptedDialogs host;
  TSaveDialog save;
};

TEST_F(FileDialogs, AConfirmedDialogGivesThePathAndRemembersTheChoice) {
  // A confirmation with the second filter, a cancel, then a confirmation with the first filter.
  host.script = {FileDialogChoice{U"/home/u/a.tvq", 2}, std::nullopt,
                 FileDialogChoice{U"/home/u/b.tvq", 1}};
  EXPECT_EQ(save.Execute(), std::optional<Text>(U"/home/u/a.tvq"));
  EXPECT_EQ(save.Execute(), std::nullopt);  // cancelled: nothing changes
  EXPECT_EQ(save.Execute(), std::optional<Text>(U"/home/u/b.tvq"));
  const TOpenOptions options = ofOverwritePrompt | ofPathMustExist | ofEnableSizing;
  // Each entry shows the dialog's state before its answer. The first choice puts a.tvq and filter
  // 2 into the second entry; the cancel changes nothing, so the third equals the second.
  EXPECT_EQ(host.shown, (std::vector<ScriptedDialogs::Shown>{
                            {true, U"Save", U"untitled", U"tvq", 1, options},
                            {true, U"Save", U"/home/u/a.tvq", U"tvq", 2, options},
                            {true, U"Save", U"/home/u/a.tvq", U"tvq", 2, options}}));
  EXPECT_EQ(save.fileName(), U"/home/u/b.tvq");
  EXPECT_TRUE(save.hasOption(ofOverwritePrompt));
  EXPECT_FALSE(save.hasOption(ofHideReadOnly));
}

TEST_F(FileDialogs, AnOpenDialogSaysItIsNoSaveDialog) {
  TOpenDialog open;
  open.setTitle(U"Open");
  // A cancel is enough, as the test looks at what the host was told and not at a result.
  host.script = {std::nullopt};
  EXPECT_EQ(open.Execute(), std::nullopt);
  EXPECT_FALSE(host.shown.at(0).save);
  EXPECT_EQ(host.shown.at(0).title, U"Open");
}

TEST_F(FileDialogs, WithoutAHostEveryDialogIsCancelled) {
  // Execute then has nobody to ask: it returns as if cancelled and keeps the file name.
  Application().fileDialogHost = nullptr;
  EXPECT_EQ(save.Execute(), std::nullopt);
  EXPECT_EQ(save.fileName(), U"untitled");
}

TEST(FileDialogFilter, SplitsIntoDescriptionsAndPatterns) {
  TOpenDialog d;
  d.setFilter(U"Tolvir file|*.tvq|All files|*.*");
  EXPECT_EQ(d.filterEntries(), (std::vector<std::pair<Text, Text>>{{U"Tolvir file", U"*.tvq"},
                                                                   {U"All files", U"*.*"}}));
  // A text without a bar is a description with an empty pattern, while an empty filter gives no
  // entry at all.
  d.setFilter(U"Odd");
  EXPECT_EQ(d.filterEntries(), (std::vector<std::pair<Text, Text>>{{U"Odd", U""}}));
  d.setFilter(U"");
  EXPECT_TRUE(d.filterEntries().empty());
}

}  // namespace
}  // namespace tolvira
