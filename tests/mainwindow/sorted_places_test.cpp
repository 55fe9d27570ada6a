// The order of sortedPlaces against a plain stable sort of the keys, on keys made to share long
// prefixes and to hold codes of every width, NUL and codes past 31 bits.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <vector>

#include "mainwindow/collation.h"

namespace tolvira::test {
namespace {

std::vector<std::size_t> referenceOrder(const std::vector<std::u32string_view>& keys,
                                        bool lengthFirst) {
  std::vector<std::size_t> places(keys.size());
  for (std::size_t i = 0; i < places.size(); ++i) places[i] = i;
  std::stable_sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) {
    if (lengthFirst && keys[a].size() != keys[b].size()) return keys[a].size() < keys[b].size();
    return keys[a] < keys[b];
  });
  return places;
}

TEST(SortedPlaces, SameOrderAsComparingTheKeysWhole) {
  // Codes around each width of the byte form the prefix uses, and the ends of the range.
  const char32_t codes[] = {0,        1,         U'a',      0x7F,       0x80,       0x7FF,
                            0x800,    0xD800,    0xFFFF,    0x10000,    0x10FFFF,   0x1FFFFF,
                            0x200000, 0x3FFFFFF, 0x4000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
  std::mt19937 random(11);
  std::vector<Text> texts;
  for (int i = 0; i < 3000; ++i) {
    // A shared start of 0 to 20 characters, then a few random codes.
    Text text(random() % 21, U'x');
    for (std::size_t k = random() % 4; k > 0; --k) text.push_back(codes[random() % 18]);
    texts.push_back(text);
  }
  texts.push_back(U"");
  const std::vector<std::u32string_view> keys(texts.begin(), texts.end());
  for (bool lengthFirst : {false, true})
    EXPECT_EQ(sortedPlaces(keys, lengthFirst), referenceOrder(keys, lengthFirst)) << lengthFirst;
}

}  // namespace
}  // namespace tolvira::test
