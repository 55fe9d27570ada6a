// The real error box on the desktop: a recompute that fails shows it; closing it gives the
// activation back to the main window, which must not rerun that recompute and show the box
// again. Activations of the user's own (switching windows) and changes still recompute.

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <memory>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>

#include "composer/positions.h"
#include "journeys/desktop.h"
#include "ui/test_registry.h"
#include "ui/qt_application.h"

namespace tolvira::journeys {

/// The real error box, counted, with a stand-in user who presses its OK soon after it shows.
class AnsweredErrorBoxes {
 public:
  AnsweredErrorBoxes() : glue_(Application()) {
    const auto shown = Application().errorBoxHandler;
    Application().errorBoxHandler = [this, shown](const Text& caption, const Text& message) {
      ++count;
      shown(caption, message);
    };
    closer_.setInterval(100);
    QObject::connect(&closer_, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->button(QMessageBox::Ok)->click();
    });
    closer_.start();
  }
  // A box that keeps coming back must not outlive the test: later errors are only recorded.
  ~AnsweredErrorBoxes() { Application().errorBoxHandler = nullptr; }

  int count = 0;

 private:
  QtApplicationGlue glue_;
  QTimer closer_;
};

// The main window on one file dated 1975, with the file-date element placed: every recompute
// of its selected row fails ("Invalid argument to date encode").
struct FailingWindow {
  RunningMainWindow w{{{"old.txt"}}};
  std::unique_ptr<AnsweredErrorBoxes> boxes;

  // The user selects every row: the recompute fails, the box shows and is answered.
  bool selectTheRow() {
    if (!waitActive(w.window())) return false;
    const std::string path = w.folder() + "/old.txt";
    std::tm old{};
    old.tm_year = 75;
    old.tm_mon = 5;
    old.tm_mday = 1;
    old.tm_hour = 12;
    const timespec times[2] = {{0, UTIME_OMIT}, {std::mktime(&old), 0}};
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) return false;
    Form0->setPosition(1, Text(kPicFdate));
    boxes = std::make_unique<AnsweredErrorBoxes>();
    QTest::mouseClick(w.widget(w.form().SpeedButton1), Qt::LeftButton);
    return boxesSettle(1) && w.form().ListView1.item(0).selected();
  }

  // The count has been reached, the main window is active again and no box is open.
  bool boxesSettle(int count) {
    if (!QTest::qWaitFor([&] { return boxes->count >= count; }, 5000)) return false;
    if (!waitActive(w.window())) return false;
    letTheDesktopAnswer();
    return QApplication::activeModalWidget() == nullptr;
  }
};

class ErrorBoxJourney : public QObject {
  Q_OBJECT

 private slots:
  void closingTheBoxDoesNotRaiseItAgain() {
    FailingWindow f;
    QVERIFY(f.selectTheRow());
    letTheDesktopAnswer();
    QCOMPARE(f.boxes->count, 1);
  }

  void theUsersActivationAndChangesStillRecompute() {
    FailingWindow f;
    QVERIFY(f.selectTheRow());
    // Another window, then back, once the closed box's focus changes are over: the activation
    // is the user's, and it recomputes.
    QTest::qWait(kErrorBoxFocusSettleMs);
    QWidget other;
    other.setWindowTitle("another program");
    other.resize(200, 100);
    other.move(f.w.window()->frameGeometry().bottomRight() + QPoint(20, 20));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();  // asks the window manager, as a task bar does
    QVERIFY(QTest::qWaitForWindowActive(&other, 5000));
    f.w.window()->activateWindow();
    QVERIFY(f.boxesSettle(2));
    // The user asks for the recompute again: the box once more, and only once.
    const int shown = f.boxes->count;
    QTest::mouseClick(f.w.widget(f.w.form().b_refresh), Qt::LeftButton);
    QVERIFY(f.boxesSettle(shown + 1));
    letTheDesktopAnswer();
    QCOMPARE(f.boxes->count, shown + 1);
  }
};

namespace {
const test::RegisterTest<ErrorBoxJourney> registered;
}

}  // namespace tolvira::journeys

#include "error_box_journey.moc"
