#pragma once
// Hand-made BMPs of kinds Qt writes none of: run-length encoded 8-bit, and 32-bit with alpha.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui_readers/metafile_bytes.h"

namespace tolvira::test {

/// The palette of makeRle8Bmp: index 0 green, 1 red, every other index blue.
inline constexpr std::uint32_t kRle8Green = 0x0000FF00, kRle8Red = 0x00FF0000,
                               kRle8Blue = 0x000000FF;  // 0x00RRGGBB as a BMP stores it

/// A BMP of width x height (bottom row first) whose pixels are the RLE8 data `runs` as given:
/// a file whose runs end early, or skip pixels, leaves pixels that no run writes.
inline std::string makeRle8Bmp(int width, int height, const std::string& runs) {
  constexpr std::uint32_t kHeaders = 14 + 40, kPalette = 256 * 4;
  Bytes b;
  b.u16(0x4D42).u32(kHeaders + kPalette + std::uint32_t(runs.size())).u32(0);
  b.u32(kHeaders + kPalette);
  b.u32(40).i32(width).i32(height).u16(1).u16(8).u32(1);  // BI_RLE8
  b.u32(std::uint32_t(runs.size())).i32(2835).i32(2835).u32(256).u32(0);
  for (int i = 0; i < 256; ++i) b.u32(i == 0 ? kRle8Green : i == 1 ? kRle8Red : kRle8Blue);
  return b.str() + runs;
}

/// A 32-bit BMP with an alpha channel (a version 4 header with its four masks) of one row of
/// pixels given as R, G, B, A.
inline std::string makeAlphaBmp(const std::vector<std::array<std::uint8_t, 4>>& row) {
  constexpr std::uint32_t kHeaders = 14 + 108;
  const auto pixelBytes = std::uint32_t(row.size() * 4);
  Bytes b;
  b.u16(0x4D42).u32(kHeaders + pixelBytes).u32(0).u32(kHeaders);
  b.u32(108).i32(int(row.size())).i32(1).u16(1).u16(32).u32(3);  // BI_BITFIELDS
  b.u32(pixelBytes).i32(2835).i32(2835).u32(0).u32(0);
  b.u32(0x00FF0000).u32(0x0000FF00).u32(0x000000FF).u32(0xFF000000);  // R, G, B, A
  b.u32(0x73524742);                                                  // sRGB
  for (int i = 0; i < 12; ++i) b.u32(0);                              // end points, gamma
  std::string bytes = b.str();
  for (const auto& p : row)
    for (int c : {2, 1, 0, 3}) bytes += static_cast<char>(p[c]);
  return bytes;
}

}  // namespace tolvira::test
