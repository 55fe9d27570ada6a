#pragma once
// Small JPEG files made with libjpeg's compressor, filled with one colour.

#include <array>
#include <cstdint>
#include <string>

namespace tolvira::test {

enum class JpegKind {
  rgb,        // fill: R, G, B
  gray,       // fill: the gray level
  cmyk,       // fill: C, M, Y, K as plain CMYK (255 is full ink), without an Adobe marker
  cmykAdobe,  // fill: C, M, Y, K stored as Adobe does (inverted), with its marker
  ycckAdobe,  // the same, transformed to YCCK
};

struct JpegSpec {
  int width = 8;
  int height = 8;
  JpegKind kind = JpegKind::rgb;
  std::array<std::uint8_t, 4> fill{};
  bool progressive = false;
};

/// The bytes of a JPEG file (quality 95).
std::string makeJpeg(const JpegSpec& spec);

/// The bytes of a 16 x 16 JPEG whose frame header claims width x height pixels (at most 65535
/// each).
std::string makeClaimingJpeg(bool progressive, int width, int height);

}  // namespace tolvira::test
