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
#include "ui_readers/gif_bytes.h"
#include "ui_readers/metafile_bytes.h"
#include "viewer/picture_readers.h"

namespace tolvira {
namespace {

using test::messageOf;
using ::testing::IsEmpty;
using ::testing::Not;

class QtPictureReaders : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
    EXPECT_EQ(pixel(*picture, 0, 0), (std::array<int, 4>{0, 0, 255, 255})) << format;
  }
}

TEST_F(QtPictureReaders, ExtensionCaseIgnored) {
  folder.write("UP.GIF", test::makeGif(3, 2, {0, 255, 0}, {0, 255, 0}));
  EXPECT_EQ(readPicture(folder.text("UP.GIF"))->width, 3);
}

TEST_F(QtPictureReaders, TheExtensionDecidesTheFormat) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::green);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "png"));
  EXPECT_THAT(failure("png_inside.gif", png.toStdString()), Not(IsEmpty()));
}

TEST_F(QtPictureReaders, DamagedRasterFiles) {
  // A GIF header for 7 x 5 pixels with a colour table, then noise.
  static const char kBadGif[] = "GIF89a\x07\x00\x05\x00\xF7\x00\x00garbage";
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
  EXPECT_EQ(picture->width, 96);
  EXPECT_EQ(picture->height, 48);
  EXPECT_EQ(pixel(*picture, 48, 24), (std::array<int, 4>{255, 0, 0, 255}));
}

TEST_F(QtPictureReaders, WindowsMetafile) {
  folder.write("p.wmf", test::makeWmf());
  const PictureRef picture = readPicture(folder.text("p.wmf"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 96);
  EXPECT_EQ(picture->height, 64);
  EXPECT_EQ(pixel(*picture, 48, 32), (std::array<int, 4>{255, 0, 0, 255}));
}

TEST_F(QtPictureReaders, DamagedMetafiles) {
  const std::string emf = test::makeEmf();
  const std::string wmf = test::makeWmf();
  std::string noInch = wmf;
  noInch[14] = noInch[15] = 0;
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
      {"empty.wmf", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(failure(c.name, c.bytes), "Metafile is not valid") << c.name;
}

}  // namespace
}  // namespace tolvira
