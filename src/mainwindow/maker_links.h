#pragma once
// The maker's two links, build settings (TOLVIRA_MAKER_EMAIL, TOLVIRA_MAKER_HOME), and the
// places below the program's folder that the help button and the home link use.

#include "platform/text.h"

namespace tolvira {

/// The maker's e-mail address: the mail link and the credit line's help text.
Text makerEmail();
/// The maker's home page; without one configured, the path of the installed help page.
Text makerHomePage(const Text& programFolder);

/// exePath up to and including its last "/"; empty when it holds none.
Text programFolderOf(const Text& exePath);
/// The help file below the program's folder.
Text helpFilePath(const Text& programFolder);

}  // namespace tolvira
