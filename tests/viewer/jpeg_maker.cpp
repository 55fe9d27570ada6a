/*
 * Builds small JPEG files in memory with libjpeg, as test input for code that reads pictures.
 * makeJpeg compresses a picture of one colour in the colour space and coding the spec asks for.
 * makeClaimingJpeg takes such a file and overwrites the size in its frame header, so that header
 * and data disagree.
 */
#include "viewer/jpeg_maker.h"

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tolvira::test {

std::string makeJpeg(const JpegSpec& spec) {
  jpeg_compress_struct c;
  jpeg_error_mgr errors;
  c.err = jpeg_std_error(&errors);
  jpeg_create_compress(&c);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the buffer and sets the size when compression finishes; the caller must free
  // it.
  jpeg_mem_dest(&c, &buffer, &size);

  c.image_width = static_cast<JDIMENSION>(spec.width);
  c.image_height = static_cast<JDIMENSION>(spec.height);
  int components = 3;
  switch (spec.kind) {
    case JpegKind::rgb:
      c.in_color_space = JCS_RGB;
      break;
    case JpegKind::gray:
      components = 1;
      c.in_color_space = JCS_GRAYSCALE;
      break;
    default:
      components = 4;
      c.in_color_space = JCS_CMYK;
      break;
  }
  c.input_components = components;
  // Derives the settings from in_color_space, so it comes after that is set and before the changes
  // below, which it would overwrite.
  jpeg_set_defaults(&c);
  if (spec.kind == JpegKind::cmyk || spec.kind == JpegKind::cmykAdobe)
    jpeg_set_colorspace(&c, JCS_CMYK);
  if (spec.kind == JpegKind::ycckAdobe) jpeg_set_colorspace(&c, JCS_YCCK);
  // Must follow jpeg_set_colorspace, which sets this flag itself; plain CMYK needs it off again.
  c.write_Adobe_marker = spec.kind == JpegKind::cmykAdobe || spec.kind == JpegKind::ycckAdobe;
  jpeg_set_quality(&c, 95, TRUE);
  if (spec.progressive) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);

  std::vector<JSAMPLE> row(static_cast<std::size_t>(spec.width * components));
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = spec.fill[i % components];
  // One row serves the whole picture, since all rows are equal.
  JSAMPROW rows[1] = {row.data()};
  while (c.next_scanline < c.image_height) jpeg_write_scanlines(&c, rows, 1);
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);

  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

std::string makeClaimingJpeg(bool progressive, int width, int height) {
  std::string bytes = makeJpeg({16, 16, JpegKind::rgb, {1, 2, 3, 0}, progressive});
  const std::size_t sof = bytes.find(progressive ? "\xFF\xC2" : "\xFF\xC0");
  if (sof == std::string::npos) std::abort();
  // SOF: marker, length (2), precision (1), height (2), width (2).
  bytes[sof + 5] = static_cast<char>(height >> 8);
  // High byte first: 16384 is 0x4000, stored as 0x40, 0x00.
  bytes[sof + 6] = static_cast<char>(height & 0xFF);
  bytes[sof + 7] = static_cast<char>(width >> 8);
  bytes[sof + 8] = static_cast<char>(width & 0xFF);
  return bytes;
}

}  // namespace tolvira::test
