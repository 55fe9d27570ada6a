// The tolvira executable. With an argument it does the command-line run without a display and
// without any Qt object; the main window is added by the front end.

#include "mainwindow/entry.h"
#include "ui/command_line.h"

int main(int argc, char** argv) {
  const std::vector<tolvira::Text> arguments = tolvira::commandLineArguments(argc, argv);
  if (!arguments.empty()) return tolvira::runFromCommandLine(arguments);
  return 0;
}
