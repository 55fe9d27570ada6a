#pragma once
// Hand-made GIFs (Qt reads GIF but cannot write it): one colour with another at the top left,
// compressed with GIF's LZW, so that large pictures stay small files.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tolvira::test {

/// GIF's LZW of colour indices below 4 (minimum code size 2), in data sub-blocks.
inline std::string gifLzw(const std::vector<std::uint8_t>& indices) {
  constexpr int kClear = 4, kEnd = 5;
  std::string packed;
  std::uint32_t bits = 0;
  int count = 0, width = 3, next = kEnd + 1;
  auto put = [&](int code) {
    bits |= std::uint32_t(code) << count;
    for (count += width; count >= 8; count -= 8, bits >>= 8) packed += static_cast<char>(bits);
  };
  std::unordered_map<std::uint32_t, int> table;  // (prefix code << 8 | index) -> code
  put(kClear);
  int prefix = indices.front();
  for (std::size_t i = 1; i < indices.size(); ++i) {
    const std::uint32_t key = std::uint32_t(prefix) << 8 | indices[i];
    if (const auto found = table.find(key); found != table.end()) {
      prefix = found->second;
      continue;
    }
    put(prefix);
    table[key] = next++;
    // The decoder adds its entry one code later, so it widens when `next` passes the width.
    if (next > (1 << width) && width < 12) ++width;
    if (next == 4096) {
      put(kClear);
      table.clear();
      next = kEnd + 1;
      width = 3;
    }
    prefix = indices[i];
  }
  put(prefix);
  put(kEnd);
  if (count > 0) packed += static_cast<char>(bits);
  std::string blocks;
  for (std::size_t at = 0; at < packed.size(); at += 255) {
    const std::string block = packed.substr(at, 255);
    blocks += static_cast<char>(block.size());
    blocks += block;
  }
  return blocks + '\0';
}

/// A GIF of width x height filled with `fill`, its top-left pixel `corner`.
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
  g += '\x02';  // minimum code size
  std::vector<std::uint8_t> indices(std::size_t(width) * std::size_t(height), 0);
  indices[0] = 1;
  g += gifLzw(indices);
  g += "\x3B";  // trailer
  return g;
}

}  // namespace tolvira::test
