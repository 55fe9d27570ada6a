// The tolvira executable. With an argument it does the command-line run without a display and
// without any Qt object; without one, or after a failed run where a display can be opened, it
// opens the main window.

#include <iostream>
#include <optional>

#include "mainwindow/entry.h"
#include "ui/command_line.h"
#include "ui/run_window.h"

int main(int argc, char** argv) {
  const std::vector<tolvira::Text> arguments = tolvira::commandLineArguments(argc, argv);
  if (arguments.empty()) {
    // Qt would abort without a display; say so in one line and end as a failure.
    if (!tolvira::displayAvailable() && !tolvira::drawsOffscreen()) {
      std::cerr << tolvira::noDisplayMessage() << std::endl;
      return 1;
    }
    return tolvira::runWithWindow(argc, argv);
  }
  std::vector<tolvira::Text> errors;
  if (const std::optional<int> code = tolvira::runFromCommandLine(arguments, errors)) return *code;
  return tolvira::runWithWindow(argc, argv, errors);
}
