#pragma once
// Helpers of the journeys: the real main window on the desktop, active, and input that goes
// through the X server (xdotool), so that the window manager sees it.

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QStringList>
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

/// Sees a pointer event of one kind at one place of the screen, whichever widget takes it.
struct PointerSeen : QObject {
  PointerSeen(QEvent::Type type, QPoint at) : type(type), at(at) {}
  QEvent::Type type;
  QPoint at;
  bool seen = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type && static_cast<QMouseEvent*>(event)->globalPosition().toPoint() == at)
      seen = true;
    return false;
  }
};

/// Runs xdotool on the display with the arguments and waits until the pointer event of that
/// kind arrives at the place on the screen.
inline bool xdotool(const QStringList& arguments, QEvent::Type arrives, QPoint at) {
  PointerSeen seen(arrives, at);
  qApp->installEventFilter(&seen);
  const bool ran = QProcess::execute("xdotool", arguments) == 0;
  const bool arrived = ran && QTest::qWaitFor([&] { return seen.seen; }, 5000);
  qApp->removeEventFilter(&seen);
  return arrived;
}

/// Moves the real pointer onto a place of the widget (its centre by default).
inline bool pointAt(QWidget* widget, QPoint place = QPoint(-1, -1)) {
  if (place == QPoint(-1, -1)) place = widget->rect().center();
  const QPoint at = widget->mapToGlobal(place);
  // From a place beside it: a pointer that is there already would report no move.
  QProcess::execute("xdotool", {"mousemove", QString::number(at.x() + 1), QString::number(at.y())});
  return xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())},
                 QEvent::MouseMove, at);
}

/// A click of the left button through the X server, as a person makes it: the pointer moves
/// there, and the window manager sees the press (and activates the window it falls on).
inline bool desktopClick(QWidget* widget, QPoint place = QPoint(-1, -1)) {
  if (place == QPoint(-1, -1)) place = widget->rect().center();
  if (!pointAt(widget, place)) return false;
  return xdotool({"click", "1"}, QEvent::MouseButtonRelease, widget->mapToGlobal(place));
}

/// Runs the event loop for a while, long enough for a window manager to answer.
inline void letTheDesktopAnswer() { QTest::qWait(300); }

}  // namespace tolvira::journeys
