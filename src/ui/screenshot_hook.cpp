#include "ui/screenshot_hook.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tolvira {

namespace {

// Long enough for the first activation, the clock's first tick and a few animation frames.
constexpr int kSettleMs = 1500;

}  // namespace

void installScreenshotHook(QWidget* window) {
  const QString path = qEnvironmentVariable("TOLVIRA_SCREENSHOT");
  if (path.isEmpty() || !window) return;
  QPointer<QWidget> target(window);
  QTimer::singleShot(kSettleMs, window, [target, path] {
    const bool saved = target && target->isVisible() && target->grab().save(path, "PNG");
    QCoreApplication::exit(saved ? 0 : 1);
  });
}

}  // namespace tolvira
