// Start-up on the desktop: where the keyboard focus is, the Tab order, and the first key and
// the first click after start.

#include <QApplication>
#include <QTest>
#include <vector>

#include "journeys/desktop.h"
#include "ui/test_registry.h"
#include "vcl/scripted_dialogs.h"

namespace tolvira::journeys {

class StartJourney : public QObject {
  Q_OBJECT

 private slots:
  // The two buttons that the option tabs cover hold no focus and no place in the Tab order:
  // focus and Tab visit only controls a person can see.
  void focusStaysOnControlsThatShow() {
    RunningMainWindow w({{"a.txt"}, {"b.txt"}});
    QVERIFY(waitActive(w.window()));
    const QWidget* hidden[] = {w.widget(w.form().b_save), w.widget(w.form().b_open)};
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    for (int i = 0; i < 80; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited.push_back(QApplication::focusWidget());
    }
    for (QWidget* focus : visited) {
      QVERIFY(focus != nullptr);
      QVERIFY2(focus != hidden[0] && focus != hidden[1],
               qPrintable(focus->objectName() + " " + focus->metaObject()->className()));
      QVERIFY(focus->isVisible());
    }
  }

  // Space right after start goes to the focused control, never to the covered Save button.
  void spaceAfterStartOpensNoDialog() {
    RunningMainWindow w({{"a.txt"}});
    test::ScriptedDialogs dialogs;
    dialogs.script.push_back(std::nullopt);  // a dialog that opens is cancelled
    Application().fileDialogHost = &dialogs;
    QVERIFY(waitActive(w.window()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    letTheDesktopAnswer();
    Application().fileDialogHost = nullptr;
    QVERIFY(dialogs.shown.empty());
  }

  // The first click after start reaches its button: select every row.
  void firstClickAfterStartReachesItsButton() {
    RunningMainWindow w({{"a.txt"}, {"b.txt"}, {"c.txt"}});
    QVERIFY(waitActive(w.window()));
    QTest::mouseClick(w.widget(w.form().SpeedButton1), Qt::LeftButton);
    RunningMainWindow::settle();
    for (int i = 0; i < w.form().ListView1.itemCount(); ++i)
      QVERIFY(w.form().ListView1.item(i).selected());
    QCOMPARE(w.form().ListView1.itemCount(), 3);
  }
};

namespace {
const test::RegisterTest<StartJourney> registered;
}

}  // namespace tolvira::journeys

#include "start_journey.moc"
