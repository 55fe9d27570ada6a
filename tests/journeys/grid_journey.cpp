// The grid on the desktop: the viewer's toggle and clicks on rows. The row clicked is the
// focused row, whichever row the view had made current on its own.

#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <string>

#include "journeys/desktop.h"
#include "ui/test_registry.h"
#include "ui/button_adapters.h"
#include "ui/grid_adapter.h"
#include "ui/picture_readers_qt.h"
#include "viewer/form2.h"

namespace tolvira::journeys {

class GridJourney : public QObject {
  Q_OBJECT

  static std::string savePicture(const RunningMainWindow& w, const std::string& name) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(10, 120, 200));
    std::string path = w.folder() + "/" + name;
    picture.save(QString::fromStdString(path), "BMP");
    return path;
  }

  static void clickToggle(const RunningMainWindow& w) {
    QTest::mouseClick(w.adapter<SpeedButtonAdapter>(w.form().SpeedButton7)->button(),
                      Qt::LeftButton);
    letTheDesktopAnswer();  // the viewer shows, the main window comes back to the front
  }

  // A click on a row's cell of the given column, as the user makes it.
  static bool clickCell(const RunningMainWindow& w, int row, int column) {
    QTableView* view = w.ui().grid()->view();
    const QPoint cell(view->columnViewportPosition(column) + 4,
                      view->rowViewportPosition(row) + view->rowHeight(row) / 2);
    const bool clicked = desktopClick(view->viewport(), cell);
    RunningMainWindow::settle();
    return clicked;
  }

 private slots:
  void initTestCase() { registerQtPictureReaders(); }

  // One picture in the folder: the viewer on, a click on its name shows it.
  void firstClickOnTheOnlyPictureShowsIt() {
    RunningMainWindow w({});
    const std::string path = savePicture(w, "p.bmp");
    QVERIFY(waitActive(w.window()));
    clickToggle(w);
    TForm0& f = w.form();
    QCOMPARE(f.ListView1.itemCount(), 1);
    QVERIFY(clickCell(w, 0, 1));
    QVERIFY(f.ListView1.item(0).selected());
    QCOMPARE(f.ListView1.itemFocused(), &f.ListView1.item(0));
    QCOMPARE(Form2->Label1.caption(), fsText(path));
  }

  // After a rebuild (a header click sorts the rows again), the first row's click is that row's.
  void firstRowAfterARebuildIsTheRowClicked() {
    RunningMainWindow w({});
    const std::string first = savePicture(w, "a.bmp");
    const std::string second = savePicture(w, "b.bmp");
    QVERIFY(waitActive(w.window()));
    clickToggle(w);
    TForm0& f = w.form();
    QCOMPARE(f.ListView1.itemCount(), 2);
    QVERIFY(clickCell(w, 1, 1));
    QCOMPARE(Form2->Label1.caption(), fsText(second));
    QTableView* view = w.ui().grid()->view();
    QVERIFY(desktopClick(view->horizontalHeader()->viewport(),
                         QPoint(view->columnViewportPosition(1) + 4, 4)));
    RunningMainWindow::settle();
    QVERIFY(clickCell(w, 0, 1));
    QCOMPARE(f.ListView1.itemFocused(), &f.ListView1.item(0));
    QCOMPARE(Form2->Label1.caption(), fsText(first));
  }
};

namespace {
const test::RegisterTest<GridJourney> registered;
}

}  // namespace tolvira::journeys

#include "grid_journey.moc"
