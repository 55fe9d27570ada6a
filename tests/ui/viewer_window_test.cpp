// The viewer window on screen: its settings, a zoomed picture drawn from its natural pixels in
// the scroll box, and the close box ending the viewer mode.

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "ui/button_adapters.h"
#include "ui/grid_adapter.h"
#include "ui/input_adapters.h"
#include "ui/picture_readers_qt.h"
#include "ui/qt_text.h"
#include "ui/static_adapters.h"
#include "ui/test_registry.h"
#include "viewer/form2.h"

namespace tolvira {

using test::RunningMainWindow;

namespace {

// A picture with pixels, one colour per pixel, rows top to bottom.
PictureRef pixelPicture(int width, int height, const std::vector<QRgb>& colours) {
  Picture p;
  p.width = width;
  p.height = height;
  // Four bytes per pixel, in the order red, green, blue, alpha. The caller has to pass width times
  // height colours.
  p.rgba.reserve(colours.size() * 4);
  for (QRgb c : colours) {
    p.rgba.push_back(static_cast<std::uint8_t>(qRed(c)));
    p.rgba.push_back(static_cast<std::uint8_t>(qGreen(c)));
    p.rgba.push_back(static_cast<std::uint8_t>(qBlue(c)));
    p.rgba.push_back(255);
  }
  return std::make_shared<const Picture>(std::move(p));
}

// Allows two steps per channel for the rounding of a smooth stretch; alpha is not compared.
bool near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
         std::abs(qBlue(a) - qBlue(b)) <= 2;
}

}  // namespace

class ViewerWindowTest : public QObject {
  Q_OBJECT

  // The viewer mode on over a folder with one bitmap picture of 40 x 30, shown by a click on
  // its grid row.
  struct ViewerOn {
    // The picture is saved before the toggle is clicked, so that it is in the folder when the
    // viewer mode lists its pictures. The window must outlive this object, which keeps references
    // to it and to its form.
    explicit ViewerOn(RunningMainWindow& w) : w(w), f(w.form()) {
      QImage picture(40, 30, QImage::Format_RGB32);
      picture.fill(qRgb(10, 120, 200));
      path = w.folder() + "/p.bmp";
      picture.save(QString::fromStdString(path), "BMP");
      QTest::mouseClick(toggle(), Qt::LeftButton);
      RunningMainWindow::settle();
      viewer = w.ui().viewerHost().window();
    }
    QToolButton* toggle() const { return w.adapter<SpeedButtonAdapter>(f.SpeedButton7)->button(); }
    void clickRow(int row) const {
      QTableView* view = w.ui().grid()->view();
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                        QPoint(view->columnViewportPosition(6) + 4,
                               view->rowViewportPosition(row) + view->rowHeight(row) / 2));
      // The click only selects the row; the posted work must run before the viewer's widgets are
      // read.
      RunningMainWindow::settle();
    }
    template <class Adapter>
    Adapter* viewerAdapter(const TControl& control) const {
      // Looks in the viewer's host, since the controls of Form2 are not hosted by the main window.
      return w.ui().viewerHost().adapter<Adapter>(control);
    }
    QToolButton* zoomButton(const TBitBtn& button) const {
      return viewerAdapter<BitBtnAdapter>(button)->button();
    }

    RunningMainWindow& w;
    TForm0& f;
    std::string path;
    QWidget* viewer = nullptr;
  };

 private slots:
  // QtTest calls this once before the first test, so the readers are there before a picture is
  // clicked.
  void initTestCase() { registerQtPictureReaders(); }

  void pictureSpansCoverOnlyTheExposedPart() {
    struct Case {
      const char* what;
      QSize picture, drawn;
      QRect exposed, source;
      QRectF target;
    };
    // In the first case each pixel is drawn 200 wide. The exposed columns 5000 to 5299 touch
    // pixels 25 and 26, so the source is two wide and the target 400; rows 5000 to 5199 touch
    // pixel 25 alone. In the fourth case the scale is 2: 15 falls in pixel 7, and the picture ends
    // after pixel 9, which leaves three pixels drawn from 14 to 20.
    const Case cases[] = {
        {"zoomed to 20000",
         {100, 100},
         {20000, 20000},
         {5000, 5000, 300, 200},
         {25, 25, 2, 1},
         {5000, 5000, 400, 200}},
        {"natural size",
         {300, 200},
         {300, 200},
         {10, 20, 50, 40},
         {10, 20, 50, 40},
         {10, 20, 50, 40}},
        {"zoomed out",
         {300, 300},
         {200, 200},
         {0, 0, 200, 200},
         {0, 0, 300, 300},
         {0, 0, 200, 200}},
        {"partly past the end",
         {10, 10},
         {20, 20},
         {15, 15, 100, 100},
         {7, 7, 3, 3},
         {14, 14, 6, 6}},
        {"one pixel at the bound",
         {1, 1},
         {32768, 32768},
         {1000, 1000, 100, 100},
         {0, 0, 1, 1},
         {0, 0, 32768, 32768}},
        {"nothing exposed of it", {10, 10}, {10, 10}, {20, 20, 5, 5}, {}, {}},
    };
    for (const Case& c : cases) {
      const PictureSpan span = pictureSpan(c.picture, c.drawn, c.exposed);
      QVERIFY2(span.source == c.source, c.what);
      QVERIFY2(span.target == c.target, c.what);
      const QRect drawn = c.exposed.intersected(QRect(QPoint(0, 0), c.drawn));
      // Checks the rule apart from the listed numbers: whole pixels are drawn, so the target may
      // reach beyond the exposed part but must not leave a strip of it unpainted.
      if (!drawn.isEmpty()) QVERIFY2(span.target.contains(QRectF(drawn)), c.what);
    }
  }

  void aZoomedPictureIsDrawnFromItsNaturalPixels() {
    // Four pixels stretched over 20000 x 20000: only the rendered part is painted, each pixel's
    // centre keeping its colour.
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
    PictureWidget widget(nullptr);
    widget.resize(20000, 20000);
    widget.setPicture(pixelPicture(2, 2, {colours[0], colours[1], colours[2], colours[3]}), true);
    // Each of the four pixels covers 10000 x 10000, which puts the centres at 5000 and 15000.
    const QPoint centres[] = {{5000, 5000}, {15000, 5000}, {5000, 15000}, {15000, 15000}};
    for (int i = 0; i < 4; ++i) {
      QImage out(100, 100, QImage::Format_ARGB32);
      // Black is none of the four colours, so a part left unpainted cannot pass.
      out.fill(Qt::black);
      // The region's top left corner lands at 0, 0 of the image, which brings the centre to 50,
      // 50.
      widget.render(&out, QPoint(), QRegion(QRect(centres[i] - QPoint(50, 50), QSize(100, 100))));
      QVERIFY2(near(out.pixel(50, 50), colours[i]), qPrintable(QString::number(i)));
    }
    // At its natural size, from the top left corner.
    widget.setPicture(widget.picture(), false);
    QImage out(4, 4, QImage::Format_ARGB32);
    out.fill(Qt::black);
    widget.render(&out, QPoint(), QRegion(0, 0, 4, 4));
    // Row by row: i = 2 is x 0, y 1, the blue pixel. Unstretched pixels must match exactly.
    for (int i = 0; i < 4; ++i) QCOMPARE(out.pixel(i % 2, i / 2), colours[i]);
  }

  void viewerWindowShowsTheClickedPicture() {
    RunningMainWindow w({{"notes.txt"}});
    ViewerOn on(w);
    // The form's button and the widget are checked separately, as either could miss the click.
    QVERIFY(on.f.SpeedButton7.down());
    QVERIFY(on.toggle()->isChecked());
    QVERIFY(on.viewer->isVisible());
    QVERIFY(on.viewer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!w.adapter<EditAdapter>(on.f.Edit1)->lineEdit()->isEnabled());
    QCOMPARE(w.ui().grid()->view()->model()->rowCount(), 1);  // the picture alone

    on.clickRow(0);
    QCOMPARE(on.viewer->windowTitle(), QString("Tolvira Show"));
    QCOMPARE(on.viewerAdapter<LabelAdapter>(Form2->Label1)->label()->text(),
             QString::fromStdString(on.path));
    PictureWidget* image = on.viewerAdapter<ImageAdapter>(Form2->Image1)->pictureWidget();
    // A picture first appears at its natural size, without zoom.
    QCOMPARE(image->size(), QSize(40, 30));
    for (const TBitBtn* b : {&Form2->BitBtn1, &Form2->BitBtn2, &Form2->BitBtn3}) {
      QCOMPARE(on.zoomButton(*b)->size(), QSize(25, 25));
      QVERIFY(!on.zoomButton(*b)->icon().isNull());
    }
  }

  void aPictureTooLargeLeavesTheShownOne() {
    // A BMP whose header claims 16384 x 16384 pixels, beside the picture of 40 x 30.
    std::vector<std::string> errors;  // outlives the window, whose error box fills it
    RunningMainWindow w({});
    // A small valid bitmap is written first and only its size fields are changed, so the file is
    // still recognised as a BMP.
    QImage small(7, 5, QImage::Format_RGB32);
    small.fill(Qt::red);
    const std::string hugePath = w.folder() + "/huge.bmp";
    QVERIFY(small.save(QString::fromStdString(hugePath), "BMP"));
    {
      // The block closes the stream, which writes the changed bytes out before the program reads
      // the file.
      std::fstream huge(hugePath, std::ios::in | std::ios::out | std::ios::binary);
      const char side[4] = {0, 0x40, 0, 0};  // 16384, little-endian
      // In a BMP the width is at byte 18 and the height follows at byte 22, so two writes in a row
      // set both.
      huge.seekp(18);
      huge.write(side, 4);
      huge.write(side, 4);
    }
    ViewerOn on(w);
    Application().errorBoxHandler = [&](const Text&, const Text& message) {
      errors.push_back(toUtf8(message));
    };
    QAbstractItemModel* rows = w.ui().grid()->view()->model();
    QCOMPARE(rows->rowCount(), 2);
    // Finds the row by name, so the test does not depend on the order of the list.
    const int hugeRow = rows->index(0, 0).data().toString() == "huge" ? 0 : 1;
    // The good picture goes first, so that there is a shown one for the failure to leave alone.
    on.clickRow(1 - hugeRow);
    PictureWidget* image = on.viewerAdapter<ImageAdapter>(Form2->Image1)->pictureWidget();
    const PictureRef shown = Form2->Image1.picture();
    QCOMPARE(image->size(), QSize(40, 30));

    on.clickRow(hugeRow);
    QCOMPARE(errors, std::vector<std::string>{"Picture too large (16384 x 16384 pixels)"});
    // Compares references: the same picture object has to stay, not an equal one loaded again.
    QCOMPARE(Form2->Image1.picture(), shown);
    QCOMPARE(image->picture(), shown);
    QCOMPARE(image->size(), QSize(40, 30));
    QCOMPARE(on.viewerAdapter<LabelAdapter>(Form2->Label1)->label()->text(),
             QString::fromStdString(on.path));
  }

  void theScrollBoxFollowsTheZoomedPicture() {
    RunningMainWindow w({});
    ViewerOn on(w);
    on.clickRow(0);
    auto* area = qobject_cast<QScrollArea*>(w.ui().viewerHost().widgetFor(Form2->ScrollBox1));
    // The cast gives null for another kind of widget, and the test then stops before using it.
    QVERIFY(area);
    PictureWidget* image = on.viewerAdapter<ImageAdapter>(Form2->Image1)->pictureWidget();
    QCOMPARE(area->widget()->size(), QSize(40, 30));
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    // 40 x 30 -> 60 x 45 -> 90 x 68 -> 135 x 102 -> 202 x 153 -> 303 x 230: past the box.
    for (int i = 0; i < 5; ++i) QTest::mouseClick(on.zoomButton(Form2->BitBtn1), Qt::LeftButton);
    RunningMainWindow::settle();
    // Each step multiplies by 1.5, and halves go to the even number: 67.5 becomes 68, 202.5
    // becomes 202 and 229.5 becomes 230.
    QCOMPARE(image->size(), QSize(303, 230));
    QCOMPARE(area->widget()->size(), QSize(303, 230));
    QVERIFY(area->horizontalScrollBar()->isVisible());
    QCOMPARE(w.form().getViewStep(), 5);
    // A zoom to the bound is drawn without a picture of that size: the window paints.
    Form2->Image1.setBounds(0, 0, 32768, 32768);
    RunningMainWindow::settle();
    QCOMPARE(area->widget()->size(), QSize(32768, 32768));
    // A full image of 32768 x 32768 at four bytes a pixel would take 4 GiB; painting the window
    // needs only the visible part.
    QVERIFY(!on.viewer->grab().isNull());
    // The natural size again.
    QTest::mouseClick(on.zoomButton(Form2->BitBtn2), Qt::LeftButton);
    RunningMainWindow::settle();
    // Leads back from any size, here one set directly and not reached by zoom clicks, and the step
    // count returns to 0 with it.
    QCOMPARE(area->widget()->size(), QSize(40, 30));
    QCOMPARE(w.form().getViewStep(), 0);
  }

  void theCloseBoxHidesTheViewerAndReleasesTheToggle() {
    RunningMainWindow w({{"notes.txt"}});
    ViewerOn on(w);
    int clicks = 0;
    // The handler in place is kept and called from the counting one, so the button still works as
    // before.
    TNotifyEvent click = on.f.SpeedButton7.OnClick;
    on.f.SpeedButton7.OnClick = [&](TComponent* sender) {
      ++clicks;
      click(sender);
    };
    QVERIFY(on.viewer->isVisible());
    QVERIFY(on.viewer->close());
    RunningMainWindow::settle();
    QVERIFY(!on.viewer->isVisible());
    QVERIFY(!Form2->visible());
    QVERIFY(!on.f.SpeedButton7.down());
    QVERIFY(!on.toggle()->isChecked());
    // The toggle comes up because the program releases it; that must not count as a click, or its
    // handler would run a second time for one close.
    QCOMPARE(clicks, 0);
    QVERIFY(w.adapter<EditAdapter>(on.f.Edit1)->lineEdit()->isEnabled());
    // The full list is back: notes.txt, which the viewer mode left out, and the bitmap.
    QCOMPARE(w.ui().grid()->view()->model()->rowCount(), 2);  // every file again
  }
};

static test::RegisterTest<ViewerWindowTest> registered;

}  // namespace tolvira

#include "viewer_window_test.moc"
