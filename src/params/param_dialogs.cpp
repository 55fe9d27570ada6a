/*
 * Sets up the two parameter-file dialogs and derives the default file's path from the program's
 * path.
 */
#include "params/param_dialogs.h"

#include "composer/text_helpers.h"

namespace tolvira {

void configureSaveDialog(TSaveDialog& dialog) {
  dialog.setTitle(U"Save");
  dialog.setDefaultExt(U"tvq");
  dialog.setFileName(U"untitled");
  dialog.setFilter(U"Tolvir files|*.tvq|All files|*.*");
  dialog.setFilterIndex(1);
  dialog.setOptions(ofOverwritePrompt | ofPathMustExist | ofEnableSizing);
}

void configureOpenDialog(TOpenDialog& dialog) {
  dialog.setTitle(U"Open");
  dialog.setDefaultExt(U"tvq");
  dialog.setFilter(U"Tolvir file|*.tvq|All files|*.*");
  dialog.setFilterIndex(1);
  dialog.setOptions(ofFileMustExist | ofPathMustExist | ofNoValidate | ofEnableSizing);
}

Text defaultParamsPath(const Text& exePath) {
  // The 1-based position of the last slash is also the folder part's length: "/opt/app/tv" has it
  // at 9, giving "/opt/app/default.tvq".
  return copy(exePath, 1, rpos(exePath, U"/")) + U"default.tvq";
}

}  // namespace tolvira
