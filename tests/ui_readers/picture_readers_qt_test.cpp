// The front end's picture readers: GIF, BMP and ICO through Qt, EMF and WMF through the
// metafile libraries, each reached through readPicture by the file's extension.

#include "ui/picture_readers_qt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <array>
#include <string>

#include "platform/error_message.h"
#include "platform/errors.h"
#include "platform/temp_folder.h"
#include "ui_readers/bmp_bytes.h"
#include "ui_readers/gif_bytes.h"
#include "ui_readers/metafile_bytes.h"
#include "viewer/picture_budget.h"
#include "viewer/picture_readers.h"

namespace tolvira {
namespace {

using test::messageOf;
using ::testing::IsEmpty;
using ::testing::Not;

class QtPictureReaders : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Must be set before the application is built, since Qt chooses its platform plugin then;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so they are static and live as long as
    // the application does. As in main, argv ends with a null pointer.
    static int argc = 1;
    static char name[] = "ui_readers_tests";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: Qt wants one application for the whole run.
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
    registerQtPictureReaders();
  }

  std::string failure(const std::string& name, const std::string& bytes) {
    folder.write(name, bytes);
    return messageOf([&] { readPicture(folder.text(name)); });
  }
  static std::array<int, 4> pixel(const Picture& p, int x, int y) {
    const std::size_t at = (std::size_t(y) * p.width + x) * 4;
    return {p.rgba[at], p.rgba[at + 1], p.rgba[at + 2], p.rgba[at + 3]};
  }

  test::TempFolder folder;
};

// A 7 x 5 picture, orange but for a blue top-left pixel: written by Qt as BMP and ICO, and by
// hand as GIF, which Qt cannot write.
TEST_F(QtPictureReaders, RasterFormatsReadBack) {
  QImage image(7, 5, QImage::Format_RGB32);
  image.fill(QColor(250, 120, 0));
  image.setPixelColor(0, 0, QColor(0, 0, 255));
  folder.write("p.gif", test::makeGif(7, 5, {250, 120, 0}, {0, 0, 255}));
  for (const char* format : {"bmp", "ico"})
    ASSERT_TRUE(
        QImageWriter(QString::fromStdString(folder.bytes(std::string("p.") + format)), format)
            .write(image))
        << format;
  for (const char* format : {"bmp", "gif", "ico"}) {
    const std::string name = std::string("p.") + format;
    const PictureRef picture = readPicture(folder.text(name));
    ASSERT_TRUE(picture) << format;
    EXPECT_EQ(picture->width, 7) << format;
    EXPECT_EQ(picture->height, 5) << format;
    EXPECT_EQ(pixel(*picture, 3, 2), (std::array<int, 4>{250, 120, 0, 255})) << format;
    // The blue pixel stands in one corner only, so a picture read upside down or mirrored fails
    // here. Swapped red and blue fail both pixel checks.
    EXPECT_EQ(pixel(*picture, 0, 0), (std::array<int, 4>{0, 0, 255, 255})) << format;
  }
}

// A BMP with an alpha channel keeps it, each pixel's colour as stored.
TEST_F(QtPictureReaders, BmpWithAlpha) {
  folder.write("alpha.bmp", test::makeAlphaBmp({{250, 120, 0, 200}, {0, 0, 255, 128}}));
  const PictureRef picture = readPicture(folder.text("alpha.bmp"));
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, 2);
  EXPECT_EQ(pixel(*picture, 0, 0), (std::array<int, 4>{250, 120, 0, 200}));
  EXPECT_EQ(pixel(*picture, 1, 0), (std::array<int, 4>{0, 0, 255, 128}));
}

TEST_F(QtPictureReaders, ExtensionCaseIgnored) {
  folder.write("UP.GIF", test::makeGif(3, 2, {0, 255, 0}, {0, 255, 0}));
  EXPECT_EQ(readPicture(folder.text("UP.GIF"))->width, 3);
}

TEST_F(QtPictureReaders, TheExtensionDecidesTheFormat) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::green);
  QByteArray png;
  // The PNG is written into memory, so that its bytes can be stored under another extension.
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "png"));
  // The bytes are a valid PNG, so a reader that went by the content would succeed; under .gif the
  // reading has to fail.
  EXPECT_THAT(failure("png_inside.gif", png.toStdString()), Not(IsEmpty()));
}

TEST_F(QtPictureReaders, DamagedRasterFiles) {
  // A GIF header for 7 x 5 pixels with a colour table, then noise.
  static const char kBadGif[] = "GIF89a\x07\x00\x05\x00\xF7\x00\x00garbage";
  // The length is given because the header holds zero bytes: built from the pointer alone, the
  // string would stop after 7 bytes. The - 1 leaves out the literal's own ending zero.
  EXPECT_THAT(failure("bad.gif", std::string(kBadGif, sizeof kBadGif - 1)), Not(IsEmpty()));
  EXPECT_THAT(failure("text.bmp", "just some text\n"), Not(IsEmpty()));
  EXPECT_THAT(failure("empty.ico", ""), Not(IsEmpty()));
}

TEST_F(QtPictureReaders, MissingFilesCannotBeOpened) {
  for (const char* name : {"gone.gif", "gone.bmp", "gone.ico", "gone.emf", "gone.wmf"})
    EXPECT_EQ(messageOf([&] { readPicture(folder.text(name)); }),
              "Cannot open file " + folder.bytes(name))
        << name;
}

TEST_F(QtPictureReaders, EnhancedMetafile) {
  folder.write("p.emf", test::makeEmf());
  const PictureRef picture = readPicture(folder.text("p.emf"));
  ASSERT_TRUE(picture);
  // 96 x 48 follows from the frame of 2540 x 1270 hundredths of a millimetre at 96 pixels per
  // inch; the bounds in device pixels, 0 to 101 and 0 to 50, would give 102 x 51.
  EXPECT_EQ(picture->width, 96);
  EXPECT_EQ(picture->height, 48);
  EXPECT_EQ(pixel(*picture, 48, 24), (std::array<int, 4>{255, 0, 0, 255}));
}

TEST_F(QtPictureReaders, WindowsMetafile) {
  folder.write("p.wmf", test::makeWmf());
  const PictureRef picture = readPicture(folder.text("p.wmf"));
  ASSERT_TRUE(picture);
  // The extent of 1440 x 960 units at 1440 per inch gives 1440 / 1440 * 96 = 96 and 960 / 1440 *
  // 96 = 64.
  EXPECT_EQ(picture->width, 96);
  EXPECT_EQ(picture->height, 64);
  EXPECT_EQ(pixel(*picture, 48, 32), (std::array<int, 4>{255, 0, 0, 255}));
}

TEST_F(QtPictureReaders, DamagedMetafiles) {
  const std::string emf = test::makeEmf();
  const std::string wmf = test::makeWmf();
  std::string noInch = wmf;
  noInch[14] = noInch[15] = 0;
  // A header whose largest record claims 900 MB, which libwmf would allocate.
  std::string hugeRecord = wmf;
  hugeRecord[22 + 15] = 0x1B;
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"text.emf",
       "just some text, long enough to pass for a header of some kind or other, and more"},
      {"short.emf", emf.substr(0, 60)},
      {"no_end.emf", emf.substr(0, emf.size() - 20)},
      {"text.wmf", "just some text\n"},
      {"short.wmf", wmf.substr(0, 30)},
      {"no_inch.wmf", noInch},
      {"huge_record.wmf", hugeRecord},
      {"empty.wmf", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(failure(c.name, c.bytes), "Metafile is not valid") << c.name;
}

// The bytes of a 7 x 5 BMP written by Qt.
std::string smallBmp() {
  QImage image(7, 5, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "bmp");
  return bytes.toStdString();
}

void putU16(std::string& bytes, std::size_t at, int v) {
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}

// Headers of a few bytes that claim more than the budget: refused before the pixels are read.
TEST_F(QtPictureReaders, RasterClaimsPastTheBudgetAreRefused) {
  std::string bmp = smallBmp();
  putU16(bmp, 18, 16384);  // the info header's width and height, 32 bits each
  putU16(bmp, 22, 16384);
  std::string gif = test::makeGif(7, 5, {1, 2, 3}, {4, 5, 6});
  for (std::size_t at : {6, 8, 30, 32}) putU16(gif, at, 16384);  // screen, then the image
  EXPECT_EQ(failure("huge.bmp", bmp), "Picture too large (16384 x 16384 pixels)");
  EXPECT_EQ(failure("huge.gif", gif), "Picture too large (16384 x 16384 pixels)");
}

// Metafiles of a few hundred bytes that claim 16384 pixels a side, or near it, are drawn at the
// largest size of their proportions that is drawn.
TEST_F(QtPictureReaders, MetafileClaimsAreDrawnAtABoundedSize) {
  const struct {
    const char* name;
    std::string bytes;
    double width, height;  // claimed, at 96 pixels per inch
  } cases[] = {
      {"huge.emf", test::makeEmf(433493, 216747), 16384, 8192},
      {"huge.wmf", test::makeWmf(9), 15360, 10240},
  };
  for (const auto& c : cases) {
    EXPECT_LT(c.bytes.size(), 400u) << c.name;
    folder.write(c.name, c.bytes);
    const PictureRef picture = readPicture(folder.text(c.name));
    ASSERT_TRUE(picture) << c.name;
    const PictureSize bounded = fitDrawnPicture(c.width, c.height);
    EXPECT_EQ(picture->width, bounded.width) << c.name;
    EXPECT_EQ(picture->height, bounded.height) << c.name;
    EXPECT_LT(bounded.width, c.width) << c.name;
    EXPECT_EQ(pixel(*picture, picture->width / 2, picture->height / 2),
              (std::array<int, 4>{255, 0, 0, 255}))
        << c.name;
  }
}

// Metafiles whose drawing would take more than the budget: a file past the size any real one
// has, and one of 200,000 records, whose SVG text alone would take most of the budget.
TEST_F(QtPictureReaders, MetafilesPastTheBudgetAreRefused) {
  EXPECT_EQ(failure("long.emf", test::makeEmf() + std::string(17 << 20, '\0')),
            "Metafile too large");
  EXPECT_EQ(failure("busy.wmf", test::makeWmf(1440, 200000)), "Metafile too large");
  // The same drawing with fewer records shows.
  folder.write("fine.wmf", test::makeWmf(1440, 1000));
  EXPECT_EQ(readPicture(folder.text("fine.wmf"))->width, 96);
}

// 6000 x 6000 pixels, 144 MB of them: more than Qt's default allocation limit, within the
// budget.
TEST_F(QtPictureReaders, LargeBmpAndGifShow) {
  QImage image(6000, 6000, QImage::Format_RGB32);
  image.fill(QColor(250, 120, 0));
  image.setPixelColor(0, 0, QColor(0, 0, 255));
  ASSERT_TRUE(QImageWriter(QString::fromStdString(folder.bytes("big.bmp")), "bmp").write(image));
  image = QImage();
  folder.write("big.gif", test::makeGif(6000, 6000, {250, 120, 0}, {0, 0, 255}));
  for (const char* name : {"big.bmp", "big.gif"}) {
    const PictureRef picture = readPicture(folder.text(name));
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->width, 6000) << name;
    EXPECT_EQ(picture->height, 6000) << name;
    EXPECT_EQ(pixel(*picture, 0, 0), (std::array<int, 4>{0, 0, 255, 255})) << name;
    EXPECT_EQ(pixel(*picture, 5999, 5999), (std::array<int, 4>{250, 120, 0, 255})) << name;
  }
}

// Run-length encoded BMPs whose runs leave pixels unwritten (a file cut short, a skip, an early
// end): those pixels are the colour of index 0 (green here), never memory nobody wrote.
TEST_F(QtPictureReaders, PixelsNoRunWritesAreDefined) {
  const struct {
    const char* name;
    std::string runs;
    const char* rows;  // top to bottom: R red, G green; none: any of the two
  } cases[] = {
      {"truncated", std::string("\x04\x01\x00\x00", 4), "GGGG GGGG RRRR"},
      {"cut_in_a_run", std::string("\x04\x01\x00\x00\x04", 5), nullptr},
      {"skip", std::string("\x02\x01\x00\x02\x01\x01\x01\x01\x00\x01", 10), "GGGG GGGR RRGG"},
      {"early_end", std::string("\x04\x01\x00\x01", 4), "GGGG GGGG RRRR"},
  };
  for (const auto& c : cases) {
    folder.write(std::string(c.name) + ".bmp", test::makeRle8Bmp(4, 3, c.runs));
    const std::string message =
        messageOf([&] { readPicture(folder.text(std::string(c.name) + ".bmp")); });
    if (!message.empty()) continue;  // refusing a damaged file is sound too
    const PictureRef picture = readPicture(folder.text(std::string(c.name) + ".bmp"));
    std::string rows;
    for (int y = 0; y < 3; ++y) {
      if (y) rows += ' ';
      for (int x = 0; x < 4; ++x) {
        const auto p = pixel(*picture, x, y);
        rows += p == std::array<int, 4>{255, 0, 0, 255}   ? 'R'
                : p == std::array<int, 4>{0, 255, 0, 255} ? 'G'
                                                          : '?';
      }
    }
    if (c.rows)
      EXPECT_EQ(rows, c.rows) << c.name;
    else
      EXPECT_EQ(rows.find('?'), std::string::npos) << rows << " " << c.name;
  }
}

}  // namespace
}  // namespace tolvira
