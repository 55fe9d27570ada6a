#pragma once
// The program with its windows: the Qt application, the entry block, the two windows on
// screen and the event loop until the main window closes.

#include <vector>

#include "platform/text.h"

namespace tolvira {

/// Returns the process's exit code. When a failed command-line run already created the windows
/// (Form0 is set), they are taken as they are and `pendingErrors` are shown in the error box
/// before the main window opens.
int runWithWindow(int argc, char** argv, const std::vector<Text>& pendingErrors = {});

}  // namespace tolvira
