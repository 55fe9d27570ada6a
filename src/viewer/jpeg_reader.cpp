#include "viewer/jpeg_reader.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "platform/errors.h"
#include "viewer/picture_budget.h"
#include "viewer/picture_file.h"

namespace tolvira {

namespace {

// libjpeg's default error handler ends the process. This one jumps back to the decoding step
// with the message. Only objects without destructors live between each setjmp and the jumps.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void failDecoding(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings leave a usable picture, except the end of the file before the picture's end: the
// rest would be filled with grey, so a truncated file counts as damaged.
void onMessage(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) failDecoding(cinfo);
}

void silence(j_common_ptr) {}

// The decoder and its error handler, owned by readJpeg's frame, which no jump crosses.
struct Decoder {
  jpeg_decompress_struct cinfo;
  ErrorManager errors;
  bool created = false;
  ~Decoder() {
    if (created) jpeg_destroy_decompress(&cinfo);
  }
};

// Reads the header and starts decompressing to grayscale, RGB or CMYK. False on an error.
bool startDecoding(Decoder& d, std::FILE* file) {
  d.cinfo.err = jpeg_std_error(&d.errors.pub);
  d.errors.pub.error_exit = failDecoding;
  d.errors.pub.emit_message = onMessage;
  d.errors.pub.output_message = silence;
  if (setjmp(d.errors.jump)) return false;
  jpeg_create_decompress(&d.cinfo);
  d.created = true;
  jpeg_stdio_src(&d.cinfo, file);
  jpeg_read_header(&d.cinfo, TRUE);
  switch (d.cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
      d.cinfo.out_color_space = JCS_GRAYSCALE;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      d.cinfo.out_color_space = JCS_CMYK;
      break;
    case JCS_UNKNOWN:
      break;  // channels as stored; told apart by their count below
    default:
      d.cinfo.out_color_space = JCS_RGB;
      break;
  }
  return true;
}

// What libjpeg itself allocates for the picture, known after the header. A file of several
// scans (every progressive one) keeps the coefficients of the whole picture, 64 of 2 bytes per
// block of each component; the stages between keep a few rows, generously counted.
std::int64_t decoderBytes(const jpeg_decompress_struct& c) {
  const bool wholePicture = c.progressive_mode || c.comps_in_scan < c.num_components;
  std::int64_t bytes = std::int64_t{c.image_width} * c.num_components * 4 * DCTSIZE * 4;
  if (!wholePicture) return bytes;
  for (int i = 0; i < c.num_components; ++i) {
    const jpeg_component_info& comp = c.comp_info[i];
    auto roundUp = [](std::int64_t n, std::int64_t step) { return (n + step - 1) / step * step; };
    bytes += roundUp(comp.width_in_blocks, comp.h_samp_factor) *
             roundUp(comp.height_in_blocks, comp.v_samp_factor) * std::int64_t{sizeof(JBLOCK)};
  }
  return bytes;
}

// Checked between the header and the decoding, before libjpeg allocates for the picture.
bool beginOutput(Decoder& d) {
  if (setjmp(d.errors.jump)) return false;
  jpeg_start_decompress(&d.cinfo);
  return true;
}

// Writes one decoded row of `components` channels as RGBA.
void toRgba(const JSAMPLE* in, int components, bool adobeInverted, JDIMENSION width,
            std::uint8_t* out) {
  for (std::size_t x = 0; x < width; ++x, out += 4) {
    switch (components) {
      case 1:
        out[0] = out[1] = out[2] = in[x];
        break;
      case 3:
        out[0] = in[3 * x];
        out[1] = in[3 * x + 1];
        out[2] = in[3 * x + 2];
        break;
      default: {
        // Adobe's files store CMYK inverted (0 is full ink); plain CMYK is made so first.
        const JSAMPLE* p = in + 4 * x;
        const unsigned c = adobeInverted ? p[0] : 255u - p[0];
        const unsigned m = adobeInverted ? p[1] : 255u - p[1];
        const unsigned y = adobeInverted ? p[2] : 255u - p[2];
        const unsigned k = adobeInverted ? p[3] : 255u - p[3];
        out[0] = static_cast<std::uint8_t>((c * k + 127) / 255);
        out[1] = static_cast<std::uint8_t>((m * k + 127) / 255);
        out[2] = static_cast<std::uint8_t>((y * k + 127) / 255);
        break;
      }
    }
    out[3] = 255;
  }
}

// Decodes every row into rgba (width * height * 4 bytes). False on an error.
bool decodeRows(Decoder& d, std::uint8_t* rgba) {
  if (setjmp(d.errors.jump)) return false;
  jpeg_decompress_struct& c = d.cinfo;
  const JDIMENSION width = c.output_width;
  JSAMPARRAY row = (*c.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&c), JPOOL_IMAGE,
                                          width * static_cast<JDIMENSION>(c.output_components), 1);
  const bool adobeInverted = c.saw_Adobe_marker;
  while (c.output_scanline < c.output_height) {
    std::uint8_t* out = rgba + std::size_t{c.output_scanline} * width * 4;
    jpeg_read_scanlines(&c, row, 1);
    toRgba(row[0], c.output_components, adobeInverted, width, out);
  }
  jpeg_finish_decompress(&c);
  return true;
}

[[noreturn]] void throwDecodeError(const Decoder& d) { throw TolviraError(d.errors.message); }

}  // namespace

PictureRef readJpeg(const Text& path) {
  PictureFile file = openPictureFile(path);
  Decoder d;
  if (!startDecoding(d, file.get())) throwDecodeError(d);
  checkPictureBudget(d.cinfo.image_width, d.cinfo.image_height, 0, decoderBytes(d.cinfo));
  // Should libjpeg ever want more than counted, it fails ("Backing store not supported")
  // rather than take it.
  d.cinfo.mem->max_memory_to_use = kPictureBudgetBytes;
  if (!beginOutput(d)) throwDecodeError(d);
  const int components = d.cinfo.output_components;
  if (components != 1 && components != 3 && components != 4)
    throw TolviraError("Unsupported JPEG color space");
  Picture picture;
  picture.name = path;
  picture.width = static_cast<int>(d.cinfo.output_width);
  picture.height = static_cast<int>(d.cinfo.output_height);
  picture.rgba.resize(std::size_t{d.cinfo.output_width} * d.cinfo.output_height * 4);
  if (!decodeRows(d, picture.rgba.data())) throwDecodeError(d);
  return std::make_shared<const Picture>(std::move(picture));
}

}  // namespace tolvira
