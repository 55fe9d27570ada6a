#include "ui/picture_readers_qt.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "viewer/picture_file.h"
#include "viewer/picture_readers.h"

extern "C" {
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
}

namespace tolvira {

namespace {

constexpr const char* kInvalidMetafile = "Metafile is not valid";
// Metafiles are read whole; no real one comes near this.
constexpr long kMaxMetafileBytes = 256L << 20;
// A metafile's physical size is shown at the desktop's usual 96 pixels per inch.
constexpr double kPixelsPerInch = 96;

PictureRef pictureFromImage(const QImage& image, const Text& path) {
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  if (rgba.isNull()) throw TolviraError("Out of memory");
  Picture picture;
  picture.name = path;
  picture.width = rgba.width();
  picture.height = rgba.height();
  const std::size_t rowBytes = std::size_t(rgba.width()) * 4;
  picture.rgba.resize(rowBytes * std::size_t(rgba.height()));
  for (int y = 0; y < rgba.height(); ++y)
    std::memcpy(picture.rgba.data() + rowBytes * std::size_t(y), rgba.constScanLine(y), rowBytes);
  return std::make_shared<const Picture>(std::move(picture));
}

// GIF, BMP and ICO: the format named by the extension, never guessed from the content.
PictureRef readRaster(const Text& path, const char* format) {
  const PictureFile file = openPictureFile(path);
  QFile device;
  if (!device.open(fileno(file.get()), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    throwCannotOpen(path);
  QImageReader reader(&device, format);
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  if (size.isValid()) checkPictureSize(size.width(), size.height());
  const QImage image = reader.read();
  if (image.isNull()) throw TolviraError(reader.errorString().toStdString());
  return pictureFromImage(image, path);
}

// A picture of width x height, transparent where the SVG draws nothing; no SVG: all
// transparent.
PictureRef renderSvg(const QByteArray& svg, int width, int height, const Text& path) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) throw TolviraError("Out of memory");
  image.fill(Qt::transparent);
  if (!svg.isEmpty()) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) throw TolviraError(kInvalidMetafile);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
  }
  return pictureFromImage(image, path);
}

// A metafile read whole: its bytes, then zero bytes, since the metafile libraries read a
// record's fixed fields before they check its size.
struct Metafile {
  std::vector<unsigned char> bytes;
  std::size_t size = 0;

  std::uint32_t uint32At(std::size_t at) const {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           std::uint32_t(bytes[at + 3]) << 24;
  }
  std::int32_t int32At(std::size_t at) const { return static_cast<std::int32_t>(uint32At(at)); }
  std::uint16_t uint16At(std::size_t at) const {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
  }
};

Metafile readMetafile(const Text& path) {
  const PictureFile file = openPictureFile(path);
  std::FILE* f = file.get();
  if (std::fseek(f, 0, SEEK_END) != 0) throwCannotOpen(path);
  const long size = std::ftell(f);
  if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) throwCannotOpen(path);
  if (size > kMaxMetafileBytes) throw TolviraError(kInvalidMetafile);
  Metafile metafile;
  metafile.size = std::size_t(size);
  metafile.bytes.assign(metafile.size + 256, 0);
  if (std::fread(metafile.bytes.data(), 1, metafile.size, f) != metafile.size)
    throw TolviraError(kInvalidMetafile);
  return metafile;
}

// EMF: the picture's size is its frame (hundredths of a millimetre) at 96 pixels per inch;
// libemf2svg draws it as SVG, which Qt renders.
PictureRef readEmf(const Text& path) {
  Metafile emf = readMetafile(path);
  // The header record: type 1, its size, bounds (device pixels), frame, signature " EMF".
  constexpr std::size_t kHeaderSize = 88;
  if (emf.size < kHeaderSize || emf.uint32At(0) != 1 || emf.uint32At(40) != 0x464D4520 ||
      emf.uint32At(4) < kHeaderSize || emf.uint32At(4) > emf.size)
    throw TolviraError(kInvalidMetafile);
  const std::int64_t frameWidth = std::int64_t(emf.int32At(32)) - emf.int32At(24);
  const std::int64_t frameHeight = std::int64_t(emf.int32At(36)) - emf.int32At(28);
  const bool boundsEmpty = emf.int32At(16) <= emf.int32At(8) || emf.int32At(20) <= emf.int32At(12);
  if (frameWidth <= 0 || frameHeight <= 0) throw TolviraError(kInvalidMetafile);
  const std::int64_t width = std::llround(double(frameWidth) * kPixelsPerInch / 2540.0);
  const std::int64_t height = std::llround(double(frameHeight) * kPixelsPerInch / 2540.0);
  checkPictureSize(width, height);
  const int w = int(std::max<std::int64_t>(width, 1));
  const int h = int(std::max<std::int64_t>(height, 1));
  // Empty bounds draw nothing (and would give libemf2svg no aspect ratio).
  if (boundsEmpty) return renderSvg({}, w, h, path);
  generatorOptions options{};
  options.nameSpace = const_cast<char*>("");
  options.emfplus = true;
  options.svgDelimiter = true;
  options.imgWidth = w;
  options.imgHeight = h;
  char* svg = nullptr;
  std::size_t svgLength = 0;
  const int converted =
      emf2svg(reinterpret_cast<char*>(emf.bytes.data()), emf.size, &svg, &svgLength, &options);
  const QByteArray text(svg ? svg : "", svg ? qsizetype(svgLength) : 0);
  std::free(svg);
  if (!converted) throw TolviraError(kInvalidMetafile);
  return renderSvg(text, w, h, path);
}

// libwmf's handle, destroyed on every way out.
struct WmfHandle {
  wmfAPI* api = nullptr;
  ~WmfHandle() {
    if (api) wmf_api_destroy(api);
  }
};

// libwmf's output stream, collecting the SVG text.
int appendSvg(char* text, void* context) {
  static_cast<std::string*>(context)->append(text);
  return 0;
}
int restartSvg(void* context) {
  static_cast<std::string*>(context)->clear();
  return 0;
}

// WMF: libwmf draws it as SVG at the metafile's own size at 96 pixels per inch, and Qt renders
// that. (Its bitmap device leaves each picture's pixels allocated, with no way to free them.)
PictureRef readWmf(const Text& path) {
  Metafile wmf = readMetafile(path);
  // A placeable header with no units per inch would make libwmf divide by zero.
  if (wmf.size >= 4 && wmf.uint32At(0) == 0x9AC6CDD7 && (wmf.size < 22 || wmf.uint16At(14) == 0))
    throw TolviraError(kInvalidMetafile);

  std::string svg;
  wmfStream stream{&svg, appendSvg, restartSvg};
  WmfHandle handle;
  wmfAPI_Options options{};
  options.function = wmf_svg_function;
  const unsigned long flags =
      WMF_OPT_IGNORE_NONFATAL | WMF_OPT_FUNCTION | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  if (wmf_api_create(&handle.api, flags, &options) != wmf_E_None)
    throw TolviraError(kInvalidMetafile);
  wmf_svg_t* device = WMF_SVG_GetData(handle.api);
  device->out = &stream;
  device->flags = WMF_SVG_INLINE_IMAGES;  // bitmaps go inside the SVG, never to files
  wmfD_Rect box{};
  unsigned int width = 0, height = 0;
  if (wmf_mem_open(handle.api, wmf.bytes.data(), long(wmf.size)) != wmf_E_None ||
      wmf_scan(handle.api, 0, &box) != wmf_E_None ||
      wmf_display_size(handle.api, &width, &height, kPixelsPerInch, kPixelsPerInch) != wmf_E_None ||
      width == 0 || height == 0)
    throw TolviraError(kInvalidMetafile);
  checkPictureSize(width, height);
  device->bbox = box;
  device->width = width;
  device->height = height;
  if (wmf_play(handle.api, 0, &box) != wmf_E_None) throw TolviraError(kInvalidMetafile);
  wmf_mem_close(handle.api);
  return renderSvg(QByteArray::fromStdString(svg), int(width), int(height), path);
}

}  // namespace

void registerQtPictureReaders() {
  registerPictureReader(U"gif", [](const Text& path) { return readRaster(path, "gif"); });
  registerPictureReader(U"bmp", [](const Text& path) { return readRaster(path, "bmp"); });
  registerPictureReader(U"ico", [](const Text& path) { return readRaster(path, "ico"); });
  registerPictureReader(U"emf", readEmf);
  registerPictureReader(U"wmf", readWmf);
}

}  // namespace tolvira
