#pragma once
// A hand-made GIF (Qt reads GIF but cannot write it): one colour with another at the top left.

#include <array>
#include <cstdint>
#include <string>

namespace tolvira::test {

/// A GIF of width x height (at most 120 pixels in all) filled with `fill`, its top-left pixel
/// `corner`. Its LZW data starts with a clear code and uses 8-bit codes for single pixels only,
/// so each code is one byte.
inline std::string makeGif(int width, int height, std::array<std::uint8_t, 3> fill,
                           std::array<std::uint8_t, 3> corner) {
  std::string g = "GIF89a";
  auto u16 = [&g](int v) {
    g += static_cast<char>(v & 0xFF);
    g += static_cast<char>(v >> 8);
  };
  u16(width);
  u16(height);
  g += "\x81";                // a global colour table of 4 entries
  g += std::string(2, '\0');  // background, aspect
  for (const auto& c : {fill, corner, fill, fill})
    for (std::uint8_t v : c) g += static_cast<char>(v);
  g += "\x2C";  // image descriptor
  u16(0);
  u16(0);
  u16(width);
  u16(height);
  g += '\0';
  g += '\x07';  // minimum code size: 8-bit codes, clear 128, end 129
  std::string codes = "\x80";
  for (int i = 0; i < width * height; ++i) codes += i == 0 ? '\x01' : '\x00';
  codes += '\x81';
  g += static_cast<char>(codes.size());
  g += codes;
  g += '\0';    // end of the data
  g += "\x3B";  // trailer
  return g;
}

}  // namespace tolvira::test
