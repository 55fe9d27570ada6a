// The pictures: every resource draws, and pictures with pixels draw from them.

#include <QDir>
#include <QImage>
#include <QTest>

#include "ui/qt_pictures.h"
#include "ui/qt_text.h"
#include "ui/test_registry.h"

namespace tolvira {

// Turns picture references into pixmaps and images and inspects the result. Named pictures are
// looked up among the resources, while pictures with bytes of their own are drawn from those. The
// first two tests work as a pair: one proves that each file in the source folder was built in, the
// other that each built-in file gives visible pixels. The rest fix the edge cases, where a null
// result means there is nothing to draw.
class PicturesTest : public QObject {
  Q_OBJECT

 private:
  static bool anyInk(const QPixmap& pixmap) {
    // The fixed format gives pixel() an alpha value whatever format the pixmap had.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
  }

 private slots:
  void everyPictureFileIsAResource() {
    const QStringList files = QDir(TOLVIRA_PICTURES_DIR).entryList({"*.svg"}, QDir::Files);
    // An empty listing, from a wrong folder say, would let the loop below pass without checking a
    // file.
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
      QVERIFY2(QFile::exists(":/pictures/" + file), qPrintable(file + " is not in pictures.qrc"));
  }

  void everyResourceDraws() {
    const QStringList resources = QDir(":/pictures").entryList({"*.svg"}, QDir::Files);
    QVERIFY(!resources.isEmpty());
    for (const QString& file : resources) {
      // Drops the four characters of ".svg", as pictures are named without it.
      const QString name = file.chopped(4);
      const QPixmap natural = pixmapFor(namedPicture(fromQString(name), 0, 0));
      QVERIFY2(!natural.isNull(), qPrintable(name));
      QVERIFY2(anyInk(natural), qPrintable(name + " draws nothing"));
      const QPixmap sized = pixmapFor(namedPicture(fromQString(name), 0, 0), QSize(40, 20));
      // On a scaled screen the pixmap may hold more pixels than 40 x 20, so the size is taken in
      // device-independent units.
      QCOMPARE(sized.deviceIndependentSize().toSize(), QSize(40, 20));
    }
  }

  void missingNamesDrawNothing() {
    QVERIFY(pixmapFor(namedPicture(U"no_such_picture", 16, 16)).isNull());
    QVERIFY(pixmapFor(nullptr).isNull());
  }

  void pixelsDrawAsGiven() {
    // Two pixels: opaque red, then half-transparent blue.
    const PictureRef picture =
        std::make_shared<const Picture>(Picture{U"", 2, 1, {255, 0, 0, 255, 0, 0, 255, 128}});
    const QImage image = pixmapFor(picture)
                             .toImage()
                             .convertToFormat(QImage::Format_RGBA8888_Premultiplied)
                             .convertToFormat(QImage::Format_RGBA8888);
    QCOMPARE(image.size(), QSize(2, 1));
    QCOMPARE(image.pixelColor(0, 0), QColor(255, 0, 0, 255));
    QCOMPARE(image.pixelColor(1, 0).alpha(), 128);
    // Blue may lose a little to rounding on its way through the premultiplied format, hence no
    // exact comparison.
    QVERIFY(image.pixelColor(1, 0).blue() > 250);
    QCOMPARE(pixmapFor(picture, QSize(4, 2)).size(), QSize(4, 2));
    // Pixels too few for the size: nothing, rather than a read past the end.
    const PictureRef shortOne = std::make_shared<const Picture>(Picture{U"", 2, 2, {1, 2, 3, 4}});
    // 2 x 2 pixels need 16 bytes, and four are given.
    QVERIFY(pixmapFor(shortOne).isNull());
  }

  void theViewerReadsPixelsInPlace() {
    // The image the viewer paints from is the picture's own memory, not a copy of it.
    const PictureRef picture =
        std::make_shared<const Picture>(Picture{U"", 2, 1, {255, 0, 0, 255, 0, 0, 255, 128}});
    const QImage image = pictureImage(*picture);
    QCOMPARE(image.size(), QSize(2, 1));
    // constBits() is needed here: bits() could detach the image and return the address of a fresh
    // copy.
    QCOMPARE(static_cast<const void*>(image.constBits()),
             static_cast<const void*>(picture->rgba.data()));
    QCOMPARE(image.pixelColor(1, 0), QColor(0, 0, 255, 128));
    QVERIFY(pictureImage(Picture{U"", 2, 2, {1, 2, 3, 4}}).isNull());
    // A named picture carries no pixels to paint in place.
    QVERIFY(pictureImage(*namedPicture(U"tolvira", 16, 16)).isNull());
  }
};

static test::RegisterTest<PicturesTest> registered;

}  // namespace tolvira

#include "pictures_test.moc"
