/*
 * Builds the maker's links from build settings and derives the help page's path from the program's
 * own.
 */
#include "mainwindow/maker_links.h"

#include "composer/text_helpers.h"

#ifndef TOLVIRA_MAKER_EMAIL
#define TOLVIRA_MAKER_EMAIL "tolvira@example.org"
#endif
#ifndef TOLVIRA_MAKER_HOME
#define TOLVIRA_MAKER_HOME ""
#endif

namespace tolvira {

Text makerEmail() { return fromUtf8(TOLVIRA_MAKER_EMAIL); }

Text makerHomePage(const Text& programFolder) {
  const Text home = fromUtf8(TOLVIRA_MAKER_HOME);
  return home.empty() ? helpFilePath(programFolder) : home;
}

// "/opt/app/run" gives "/opt/app/"; the kept slash matters, because helpFilePath appends without
// adding one.
Text programFolderOf(const Text& exePath) { return copy(exePath, 1, rpos(exePath, U"/")); }

Text helpFilePath(const Text& programFolder) { return programFolder + U"help/Tolvir_help.html"; }

}  // namespace tolvira
