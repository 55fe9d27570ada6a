#pragma once
// The program with its windows: the Qt application, the entry block, the two windows on
// screen and the event loop until the main window closes.

namespace tolvira {

/// Returns the process's exit code.
int runWithWindow(int argc, char** argv);

}  // namespace tolvira
