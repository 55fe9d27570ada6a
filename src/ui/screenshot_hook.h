#pragma once
// A test hook: with TOLVIRA_SCREENSHOT=<path> in the environment, a picture of the window is
// saved to path once it has been shown and drawn, and the event loop ends (exit code 1 when
// the file could not be written). Without it, nothing happens.

class QWidget;

namespace tolvira {

void installScreenshotHook(QWidget* window);

}  // namespace tolvira
