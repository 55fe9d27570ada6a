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
#include "viewer/picture_budget.h"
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
constexpr const char* kMetafileTooLarge = "Metafile too large";
// Metafiles are read whole and become SVG text of up to 17 times their size, and the
// renderer's document takes some 7 bytes for each byte of that: a larger file is refused
// before it is read.
constexpr long kMaxMetafileBytes = 16L << 20;
// What a byte of SVG text costs while it is rendered, counted against the picture budget.
constexpr std::int64_t kSvgByteCost = 8;
// SVG text that alone would take the budget.
constexpr std::size_t kMaxSvgBytes = kPictureBudgetBytes / kSvgByteCost;
// A metafile's physical size is shown at the desktop's usual 96 pixels per inch.
constexpr double kPixelsPerInch = 96;

// A picture of width x height within the budget, every pixel transparent black until written.
Picture blankPicture(const Text& path, int width, int height) {
  checkPictureBudget(width, height);
  Picture picture;
  picture.name = path;
  picture.width = width;
  picture.height = height;
  picture.rgba.resize(std::size_t(width) * std::size_t(height) * kPictureBytesPerPixel);
  return picture;
}

// The picture's own pixels as an image to paint on; no copy.
QImage imageOver(Picture& picture) {
  return QImage(picture.rgba.data(), picture.width, picture.height,
                qsizetype(picture.width) * kPictureBytesPerPixel, QImage::Format_RGBA8888);
}

// Rows converted a strip at a time, so that the conversion never holds a second whole copy.
constexpr int kStripRows = 64;

PictureRef pictureFromImage(const QImage& image, const Text& path) {
  Picture picture = blankPicture(path, image.width(), image.height());
  const std::size_t rowBytes = std::size_t(image.width()) * kPictureBytesPerPixel;
  for (int top = 0; top < image.height(); top += kStripRows) {
    const int rows = std::min(kStripRows, image.height() - top);
    const QImage strip =
        image.copy(0, top, image.width(), rows).convertToFormat(QImage::Format_RGBA8888);
    if (strip.isNull()) throw TolviraError("Out of memory");
    for (int y = 0; y < rows; ++y)
      std::memcpy(picture.rgba.data() + rowBytes * std::size_t(top + y), strip.constScanLine(y),
                  rowBytes);
  }
  return std::make_shared<const Picture>(std::move(picture));
}

// Qt's 32-bit pixels (0xAARRGGBB in native order: B, G, R, A in memory here) reordered to
// R, G, B, A where they are; opaque when the format has no alpha.
void toRgbaInPlace(std::vector<std::uint8_t>& pixels, bool opaque) {
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "Qt's 32-bit pixels are taken as B, G, R, A");
  for (std::size_t at = 0; at + 3 < pixels.size(); at += 4) {
    std::swap(pixels[at], pixels[at + 2]);
    if (opaque) pixels[at + 3] = 255;
  }
}

// Qt's readers keep their own image beside the picture's RGBA pixels: at most 4 bytes a pixel
// in these formats. (BMP's 32-bit pixels are decoded in place; they are counted all the same,
// since the reader may yet make an image of its own.)
constexpr std::int64_t kQtReaderBytesPerPixel = 4;

// GIF, BMP and ICO: the format named by the extension, never guessed from the content. The
// size the header claims is checked before anything is decoded; a reader that cannot tell it
// is held by Qt's allocation limit, and the decoded size is checked before the copy.
PictureRef readRaster(const Text& path, const char* format) {
  const PictureFile file = openPictureFile(path);
  QFile device;
  if (!device.open(fileno(file.get()), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    throwCannotOpen(path);
  QImageReader reader(&device, format);
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  if (size.isValid()) checkPictureBudget(size.width(), size.height(), kQtReaderBytesPerPixel);
  // A reader that decodes into the image it is given (BMP's does, when size and format match)
  // finds it filled: what a damaged or skipping file never writes is defined, index 0 or
  // transparent black. (ICO's reader names a format but makes an image of its own, of at most
  // 256 x 256; GIF's names none and fills its own.)
  QImage image;
  const QImage::Format decoded = reader.imageFormat();
  if (size.isValid() && (decoded == QImage::Format_RGB32 || decoded == QImage::Format_ARGB32)) {
    // 32-bit pixels are decoded straight into the picture's own, blank, memory and reordered
    // there: no second copy.
    Picture picture = blankPicture(path, size.width(), size.height());
    image = QImage(picture.rgba.data(), size.width(), size.height(),
                   qsizetype(size.width()) * kPictureBytesPerPixel, decoded);
    if (!reader.read(&image) || image.isNull())
      throw TolviraError(reader.errorString().toStdString());
    const bool inPlace = image.constBits() == picture.rgba.data();
    if (inPlace && image.format() == decoded) {
      toRgbaInPlace(picture.rgba, decoded == QImage::Format_RGB32);
      return std::make_shared<const Picture>(std::move(picture));
    }
    // The reader made an image of its own after all, or changed the format of ours: converted
    // like any other, from an image that owns its pixels.
    checkPictureBudget(image.width(), image.height(), kQtReaderBytesPerPixel);
    const QImage own = inPlace ? image.copy() : image;
    image = QImage();
    picture = Picture();
    return pictureFromImage(own, path);
  }
  if (size.isValid() && decoded != QImage::Format_Invalid) {
    image = QImage(size, decoded);
    if (image.isNull()) throw TolviraError("Out of memory");
    image.fill(0);
  }
  if (!reader.read(&image) || image.isNull())
    throw TolviraError(reader.errorString().toStdString());
  checkPictureBudget(image.width(), image.height(), kQtReaderBytesPerPixel);
  return pictureFromImage(image, path);
}

// A picture of width x height, transparent where the SVG draws nothing; no SVG: all
// transparent. The SVG is drawn over the whole picture, straight into its pixels; the
// metafile's bytes are still held meanwhile.
PictureRef renderSvg(const QByteArray& svg, int width, int height, std::size_t metafileBytes,
                     const Text& path) {
  if (pictureReadingBytes(width, height, 0,
                          std::int64_t(svg.size()) * kSvgByteCost + std::int64_t(metafileBytes)) >
      kPictureBudgetBytes)
    throw TolviraError(kMetafileTooLarge);
  Picture picture = blankPicture(path, width, height);
  if (!svg.isEmpty()) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) throw TolviraError(kInvalidMetafile);
    QImage target = imageOver(picture);
    QPainter painter(&target);
    renderer.render(&painter, QRectF(0, 0, width, height));
  }
  return std::make_shared<const Picture>(std::move(picture));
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
  if (size > kMaxMetafileBytes) throw TolviraError(kMetafileTooLarge);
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
  // A larger frame is drawn at the largest size of its proportions that is allowed.
  const PictureSize size =
      fitDrawnPicture(std::max(1.0, std::round(double(frameWidth) * kPixelsPerInch / 2540.0)),
                      std::max(1.0, std::round(double(frameHeight) * kPixelsPerInch / 2540.0)));
  const int w = size.width;
  const int h = size.height;
  // Empty bounds draw nothing (and would give libemf2svg no aspect ratio).
  if (boundsEmpty) return renderSvg({}, w, h, emf.size, path);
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
  return renderSvg(text, w, h, emf.size, path);
}

// libwmf's handle, destroyed on every way out.
struct WmfHandle {
  wmfAPI* api = nullptr;
  ~WmfHandle() {
    if (api) wmf_api_destroy(api);
  }
};

// libwmf's output stream, collecting the SVG text up to what the budget could ever render;
// past that it only notes that there was more.
struct SvgText {
  QByteArray text;
  bool tooLong = false;
};
int appendSvg(char* text, void* context) {
  auto* svg = static_cast<SvgText*>(context);
  const std::size_t length = std::strlen(text);
  if (svg->tooLong || std::size_t(svg->text.size()) + length > kMaxSvgBytes)
    svg->tooLong = true;
  else
    svg->text.append(text, qsizetype(length));
  return 0;
}
int restartSvg(void* context) {
  auto* svg = static_cast<SvgText*>(context);
  svg->text.clear();
  svg->tooLong = false;
  return 0;
}

// WMF: libwmf draws it as SVG at the metafile's own size at 96 pixels per inch, and Qt renders
// that. (Its bitmap device leaves each picture's pixels allocated, with no way to free them.)
PictureRef readWmf(const Text& path) {
  Metafile wmf = readMetafile(path);
  // A placeable header with no units per inch would make libwmf divide by zero.
  if (wmf.size >= 4 && wmf.uint32At(0) == 0x9AC6CDD7 && (wmf.size < 22 || wmf.uint16At(14) == 0))
    throw TolviraError(kInvalidMetafile);
  // libwmf allocates the largest record the header claims before it reads one: a claim past
  // the file's own size is damage.
  const std::size_t header = wmf.size >= 4 && wmf.uint32At(0) == 0x9AC6CDD7 ? 22 : 0;
  if (wmf.size < header + 18 || std::uint64_t{wmf.uint32At(header + 12)} * 2 > wmf.size)
    throw TolviraError(kInvalidMetafile);

  SvgText svg;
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
  // A larger size is drawn at the largest size of its proportions that is allowed.
  const PictureSize size = fitDrawnPicture(width, height);
  device->bbox = box;
  device->width = unsigned(size.width);
  device->height = unsigned(size.height);
  if (wmf_play(handle.api, 0, &box) != wmf_E_None) throw TolviraError(kInvalidMetafile);
  wmf_mem_close(handle.api);
  if (svg.tooLong) throw TolviraError(kMetafileTooLarge);
  return renderSvg(svg.text, size.width, size.height, wmf.size, path);
}

}  // namespace

void registerQtPictureReaders() {
  // Qt's own net for what its readers allocate, process-wide: the picture budget, in place of
  // its default of 128 MB, which refuses a valid 6000 x 6000 GIF or BMP.
  QImageReader::setAllocationLimit(int(kPictureBudgetBytes >> 20));
  registerPictureReader(U"gif", [](const Text& path) { return readRaster(path, "gif"); });
  registerPictureReader(U"bmp", [](const Text& path) { return readRaster(path, "bmp"); });
  registerPictureReader(U"ico", [](const Text& path) { return readRaster(path, "ico"); });
  registerPictureReader(U"emf", readEmf);
  registerPictureReader(U"wmf", readWmf);
}

}  // namespace tolvira
