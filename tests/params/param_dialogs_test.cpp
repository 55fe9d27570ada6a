// The dialogs' settings and the default file's path.

#include "params/param_dialogs.h"

#include <gtest/gtest.h>

namespace tolvira {
namespace {

TEST(ParamDialogs, TheSaveDialogAsksForATvqFileNamedUntitled) {
  TSaveDialog dialog;
  configureSaveDialog(dialog);
  EXPECT_EQ(dialog.title(), U"Save");
  EXPECT_EQ(dialog.defaultExt(), U"tvq");
  EXPECT_EQ(dialog.fileName(), U"untitled");
  EXPECT_EQ(dialog.filter(), U"Tolvir files|*.tvq|All files|*.*");
  EXPECT_EQ(dialog.filterIndex(), 1);
  // Compares the whole set, so an extra flag fails the test as surely as a missing one.
  EXPECT_EQ(dialog.options(), ofOverwritePrompt | ofPathMustExist | ofEnableSizing);
  EXPECT_EQ(dialog.initialDir(), U"");
}

TEST(ParamDialogs, TheOpenDialogWantsAnExistingFile) {
  TOpenDialog dialog;
  configureOpenDialog(dialog);
  EXPECT_EQ(dialog.title(), U"Open");
  EXPECT_EQ(dialog.defaultExt(), U"tvq");
  EXPECT_EQ(dialog.fileName(), U"");
  EXPECT_EQ(dialog.filter(), U"Tolvir file|*.tvq|All files|*.*");
  EXPECT_EQ(dialog.filterIndex(), 1);
  EXPECT_EQ(dialog.options(), ofFileMustExist | ofPathMustExist | ofNoValidate | ofEnableSizing);
  // Already follows from the exact set above; stated to name the flag that stays off.
  EXPECT_FALSE(dialog.hasOption(ofHideReadOnly));
  EXPECT_EQ(dialog.initialDir(), U"");
}

TEST(ParamDialogs, TheDefaultFileLivesInTheProgramsFolder) {
  // The program's name is cut off and default.tvq put in its place, with the folder kept as it is:
  // the root stays "/", spaces and non-ASCII letters pass unchanged, and a name without a folder
  // gives a plain relative default.tvq.
  const std::pair<Text, Text> cases[] = {
      {U"/usr/local/bin/tolvira", U"/usr/local/bin/default.tvq"},
      {U"/tolvira", U"/default.tvq"},
      {U"/opt/Толвира 2/tolvira", U"/opt/Толвира 2/default.tvq"},
      {U"tolvira", U"default.tvq"},
  };
  for (const auto& [exe, expected] : cases) EXPECT_EQ(defaultParamsPath(exe), expected);
}

}  // namespace
}  // namespace tolvira
