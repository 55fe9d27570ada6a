// Writes the seeds of the picture readers' fuzz targets: small pictures made by the same
// helpers the reader tests use. Usage: picture_seeds FOLDER; each target's seeds go to
// FOLDER/<target>/.

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui_readers/bmp_bytes.h"
#include "ui_readers/gif_bytes.h"
#include "ui_readers/metafile_bytes.h"
#include "viewer/jpeg_maker.h"

namespace {

using namespace tolvira::test;

std::string qtWritten(const char* format) {
  QImage image(7, 5, QImage::Format_ARGB32);
  image.fill(QColor(250, 120, 0, 200));
  image.setPixelColor(0, 0, QColor(0, 0, 255));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) std::exit(1);
  return bytes.toStdString();
}

void write(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const std::filesystem::path root = argv[1];

  const struct {
    const char* name;
    JpegSpec spec;
  } jpegs[] = {
      {"rgb", {13, 9, JpegKind::rgb, {200, 60, 20, 0}, false}},
      {"progressive", {13, 9, JpegKind::rgb, {200, 60, 20, 0}, true}},
      {"gray", {10, 20, JpegKind::gray, {90, 0, 0, 0}, false}},
      {"ycck", {16, 16, JpegKind::ycckAdobe, {255, 155, 55, 205}, true}},
  };
  for (const auto& j : jpegs) write(root / "jpeg_fuzz", j.name, makeJpeg(j.spec));

  // The raster target's first byte chooses the format: 0 GIF, 1 BMP, 2 ICO.
  const std::string runs("\x02\x01\x00\x02\x01\x01\x03\x01\x00\x00\x04\x01\x00\x01", 14);
  write(root / "qt_raster_fuzz", "gif", '\0' + makeGif(7, 5, {250, 120, 0}, {0, 0, 255}));
  write(root / "qt_raster_fuzz", "bmp", '\1' + qtWritten("bmp"));
  write(root / "qt_raster_fuzz", "rle8", '\1' + makeRle8Bmp(4, 3, runs));
  write(root / "qt_raster_fuzz", "ico", '\2' + qtWritten("ico"));

  write(root / "emf_fuzz", "emf", makeEmf());
  write(root / "wmf_fuzz", "wmf", makeWmf());
  return 0;
}
