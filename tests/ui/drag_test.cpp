// Dragging the element buttons onto the position buttons of the real main window: which
// controls take the drop, what a drop and a drop elsewhere do, the mouse gestures that start a
// drag, and a click that clears a position.

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include "main_window_fixture.h"
#include "ui/button_adapters.h"
#include "ui/qt_text.h"
#include "ui/test_registry.h"

namespace tolvira {

using test::RunningMainWindow;

namespace {

void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A drag event over the window at the centre of a widget; whether it was accepted.
bool sendDrag(QEvent::Type type, QWidget* window, QWidget* over, const QMimeData* data) {
  const QPointF at = over->mapTo(window, over->rect().center());
  if (type == QEvent::Drop) {
    QDropEvent e(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &e);
    return e.isAccepted();
  }
  QDragMoveEvent e(at.toPoint(), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier, type);
  QApplication::sendEvent(window, &e);
  return e.isAccepted();
}

bool allEmpty() {
  for (const Text& p : Form0->positions())
    if (!p.empty()) return false;
  return true;
}

}  // namespace

class DragTest : public QObject {
  Q_OBJECT

 private slots:
  void dropOnAPositionPlacesTheElement() {
    RunningMainWindow w({{"a.txt"}});
    TForm0& f = w.form();
    ControlDrag& drags = w.ui().drags();
    drags.begin(f.pic_nn);
    QVERIFY(drags.moveOver(w.widget(f.get_3)));
    QVERIFY(drags.moveOver(w.widget(f.get_9)));
    // The form's own surface refuses; controls without a drag-over handler refuse.
    QVERIFY(!drags.moveOver(w.window()));
    QVERIFY(!drags.moveOver(w.widget(f.pic_name)));
    QVERIFY(!drags.moveOver(w.widget(f.ListView1)));
    QVERIFY(!drags.moveOver(w.widget(f.Edit4)));
    QVERIFY(!drags.moveOver(nullptr));
    int recomputes = 0;
    f.onLoadList = [&] { ++recomputes; };
    drags.finish(w.widget(f.get_3));
    QVERIFY(drags.source() == nullptr);
    QVERIFY(Form0->positions()[2] == U"pic_nn");
    QCOMPARE(recomputes, 1);
    QToolButton* get3 = w.adapter<BitBtnAdapter>(f.get_3)->button();
    QVERIFY(f.get_3.glyph() == f.pic_nn.glyph());
    QVERIFY(!get3->icon().isNull());
    QCOMPARE(get3->text(), QString());
    // A drop on the filled position replaces its element.
    drags.begin(f.pic_name);
    drags.finish(w.widget(f.get_3));
    QVERIFY(Form0->positions()[2] == U"pic_name");
    QVERIFY(f.get_3.glyph() == f.pic_name.glyph());
  }

  void dropElsewhereChangesNothing() {
    RunningMainWindow w({{"a.txt"}});
    TForm0& f = w.form();
    QWidget* elsewhere[] = {w.window(), w.widget(f.pic_name), w.widget(f.ListView1),
                            w.widget(f.TabSheet1), nullptr};
    for (QWidget* target : elsewhere) {
      w.ui().drags().begin(f.pic_nn);
      w.ui().drags().finish(target);
    }
    QVERIFY(allEmpty());
    QCOMPARE(w.adapter<BitBtnAdapter>(f.get_3)->button()->text(), QString("3"));
  }

  void mouseDragRunsTheDragAndAClickClears() {
    RunningMainWindow w({{"a.txt"}});
    TForm0& f = w.form();
    QWidget* source = w.widget(f.pic_nn);
    int drags = 0;
    bool entered = false, overPosition = false, overGrid = true, dropped = false;
    w.ui().drags().exec = [&](QDrag& drag) {
      ++drags;
      QVERIFY(!drag.pixmap().isNull());  // the element's picture
      const QMimeData* data = drag.mimeData();
      // The drag enters the window over its own button, which refuses the drop.
      entered = sendDrag(QEvent::DragEnter, w.window(), w.widget(f.pic_nn), data);
      overGrid = sendDrag(QEvent::DragMove, w.window(), w.widget(f.ListView1), data);
      overPosition = sendDrag(QEvent::DragMove, w.window(), w.widget(f.get_3), data);
      dropped = sendDrag(QEvent::Drop, w.window(), w.widget(f.get_3), data);
    };
    const QPoint start(5, 5);
    sendMouse(source, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(source, QEvent::MouseMove, start + QPoint(QApplication::startDragDistance() + 2, 0),
              Qt::LeftButton);
    QCOMPARE(drags, 1);
    QVERIFY(entered);  // taken, so that the moves that follow come to the window
    QVERIFY(!overGrid);
    QVERIFY(overPosition);
    QVERIFY(dropped);
    QVERIFY(Form0->positions()[2] == U"pic_nn");
    QVERIFY(!w.adapter<BitBtnAdapter>(f.pic_nn)->button()->isDown());
    // A click on the position button empties it again.
    QTest::mouseClick(w.widget(f.get_3), Qt::LeftButton);
    QVERIFY(allEmpty());
    QCOMPARE(w.adapter<BitBtnAdapter>(f.get_3)->button()->text(), QString("3"));
  }

  void pressAndReleaseWithoutMovingChangesNothing() {
    RunningMainWindow w({{"a.txt"}});
    TForm0& f = w.form();
    int drags = 0;
    w.ui().drags().exec = [&](QDrag&) { ++drags; };
    QWidget* source = w.widget(f.pic_str);
    sendMouse(source, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    sendMouse(source, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
    // A move short of the start distance is no drag either.
    sendMouse(source, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    sendMouse(source, QEvent::MouseMove, QPoint(6, 5), Qt::LeftButton);
    sendMouse(source, QEvent::MouseButtonRelease, QPoint(6, 5), Qt::NoButton);
    // Without a button held, moving starts nothing.
    sendMouse(source, QEvent::MouseMove, QPoint(20, 5), Qt::NoButton);
    QCOMPARE(drags, 0);
    QVERIFY(allEmpty());
    QVERIFY(!w.adapter<BitBtnAdapter>(f.pic_str)->button()->isDown());
  }
};

static test::RegisterTest<DragTest> registered;

}  // namespace tolvira

#include "drag_test.moc"
