#pragma once
// Helpers of the journeys: the real main window on the desktop, active, and input that goes
// through the window system.

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "ui/main_window_fixture.h"

namespace tolvira::journeys {

using test::FileSpec;
using test::RunningMainWindow;

/// Waits until the window manager has made the window the active one.
inline bool waitActive(QWidget* window) {
  if (!QTest::qWaitForWindowActive(window, 5000)) return false;
  QTest::qWait(50);  // the focus the activation brings arrives after it
  return true;
}

/// Runs the event loop for a while, long enough for a window manager to answer.
inline void letTheDesktopAnswer() { QTest::qWait(300); }

}  // namespace tolvira::journeys
