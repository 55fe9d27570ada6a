#pragma once
// Start-up with a command-line argument: the run needs no display and creates no Qt object.

#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace tolvira {

/// A screen to open a window on: the X server of DISPLAY or the compositor of WAYLAND_DISPLAY
/// takes a connection (the one QT_QPA_PLATFORM names, when it names one), and Qt is not told to
/// draw off screen. A variable that names a display which cannot be opened counts as none.
bool displayAvailable();
/// QT_QPA_PLATFORM tells Qt to draw without a screen ("offscreen", "minimal").
bool drawsOffscreen();
/// The one line that a start without a display prints before it ends with exit code 1.
std::string noDisplayMessage();

/// Creates the main window headless, whose FormCreate loads the defaults and does the run.
/// Every error box goes to standard error as "Tolvira: <message>" and is kept in `errors`.
/// When the run was done, ends the process with exit code 0 (endProcess, the grid left to the
/// system). Gives the exit code when the process ends here otherwise: 1 when the load or the
/// run failed and no window can open. Gives nothing when it failed and a display exists:
/// the windows are kept, and the main window opens after the errors are shown.
std::optional<int> runFromCommandLine(std::vector<Text> arguments, std::vector<Text>& errors);

}  // namespace tolvira
