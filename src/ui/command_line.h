#pragma once
// Start-up with a command-line argument: the run needs no display and creates no Qt object.

#include <optional>
#include <vector>

#include "platform/text.h"

namespace tolvira {

/// A screen to open a window on: DISPLAY or WAYLAND_DISPLAY set, and Qt not told to draw
/// off screen.
bool displayAvailable();

/// Creates the main window headless, whose FormCreate loads the defaults and does the run.
/// Every error box goes to standard error as "Tolvira: <message>" and is kept in `errors`.
/// When the run was done, ends the process with exit code 0 (endProcess, the grid left to the
/// system). Gives the exit code when the process ends here otherwise: 1 when the load or the
/// run failed and no window can open. Gives nothing when it failed and a display exists:
/// the windows are kept, and the main window opens after the errors are shown.
std::optional<int> runFromCommandLine(std::vector<Text> arguments, std::vector<Text>& errors);

}  // namespace tolvira
