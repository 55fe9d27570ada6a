// The order of sortedPlaces against a plain stable sort of the keys, on keys made to share long
// prefixes and to hold codes of every width, NUL and codes past 31 bits; and the byte form of
// collation keys against the keys' own codes.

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

// Texts that share starts of 0 to 20 characters, then hold a few codes around each width of
// the byte form, and the ends of the range; the empty text too.
std::vector<Text> mixedTexts() {
  const char32_t codes[] = {0,        1,         U'a',      0x7F,       0x80,       0x7FF,
                            0x800,    0xD800,    0xFFFF,    0x10000,    0x10FFFF,   0x1FFFFF,
                            0x200000, 0x3FFFFFF, 0x4000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
  std::mt19937 random(11);
  std::vector<Text> texts;
  for (int i = 0; i < 3000; ++i) {
    Text text(random() % 21, U'x');
    for (std::size_t k = random() % 4; k > 0; --k) text.push_back(codes[random() % 18]);
    texts.push_back(text);
    if (i % 100 == 0) texts.push_back(text);  // a text repeated shares its key
  }
  texts.push_back(U"");
  return texts;
}

TEST(SortedPlaces, SameOrderAsComparingTheKeysWhole) {
  const std::vector<Text> texts = mixedTexts();
  const std::vector<std::u32string_view> keys(texts.begin(), texts.end());
  for (bool lengthFirst : {false, true})
    EXPECT_EQ(sortedPlaces(keys, lengthFirst), referenceOrder(keys, lengthFirst)) << lengthFirst;
}

// Under the order of character codes a text is its own key, so the byte form must order the
// texts exactly as their codes do, past 31 bits too.
TEST(SortedPlaces, ByteKeysOrderAsTheirTexts) {
  const std::vector<Text> texts = mixedTexts();
  ASSERT_TRUE(codepointCollation());
  CollationKeys keys(texts.size());
  for (const Text& text : texts) keys.add(text);
  ASSERT_EQ(keys.views().size(), texts.size());
  EXPECT_EQ(sortedPlaces(keys.views()),
            referenceOrder(std::vector<std::u32string_view>(texts.begin(), texts.end()), false));
}

}  // namespace
}  // namespace tolvira::test
