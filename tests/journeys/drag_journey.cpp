// Dragging an element onto a position with the real pointer: the press, the moves and the
// release go through the X server and the window manager, and Qt's drag runs on them.

#include <QProcess>
#include <QStringList>
#include <QWidget>
#include <QTest>

#include "composer/positions.h"
#include "journeys/desktop.h"
#include "ui/test_registry.h"

namespace tolvira::journeys {

class DragJourney : public QObject {
  Q_OBJECT

 private slots:
  void elementDraggedOntoAPositionIsPlaced() {
    RunningMainWindow w({{"a.txt"}});
    TForm0& f = w.form();
    QVERIFY(waitActive(w.window()));
    QWidget* from = w.widget(f.pic_name);
    QWidget* onto = w.widget(f.get_2);
    QVERIFY(pointAt(from));
    // Press, move in steps past the drag distance onto the position, release: one script, as
    // a hand makes it, with pauses for the window system to deliver each step.
    const QPoint a = from->mapToGlobal(from->rect().center());
    const QPoint b = onto->mapToGlobal(onto->rect().center());
    QStringList script{"mousedown", "1"};
    for (int i = 1; i <= 8; ++i) {
      const QPoint p = a + (b - a) * i / 8;
      script << "sleep" << "0.05" << "mousemove" << QString::number(p.x()) << QString::number(p.y());
    }
    script << "sleep" << "0.1" << "mouseup" << "1";
    QProcess xdotool;
    xdotool.start("xdotool", script);
    QVERIFY(xdotool.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000));
    QVERIFY(QTest::qWaitFor([] { return Form0->positions()[1] == kPicName; }, 5000));
    QCOMPARE(f.ListView1.itemCount(), 1);
  }
};

namespace {
const test::RegisterTest<DragJourney> registered;
}

}  // namespace tolvira::journeys

#include "drag_journey.moc"
