// strtran: the worked examples, the cascade against the literal algorithm, and the bounds.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "composer/strtran_reference.h"
#include "composer/text_helpers.h"

namespace tolvira {
namespace {

using testing::strtranReference;

struct StrtranCase {
  const char32_t* text;
  const char32_t* search;
  const char32_t* replacement;
  const char32_t* result;
};

const StrtranCase kStrtranCases[] = {
    {U"aab", U"ab", U"b", U"b"},  // the replacement cascades
    {U"aaaa", U"aa", U"a", U"a"},
    {U"aabb", U"ab", U"", U""},
    {U"aaa", U"a", U"aa", U"aaa"},  // the new text holds the search text: nothing at all
    {U"axb", U"x", U"xy", U"axb"},
    {U"abc", U"", U"z", U"abc"},  // an empty search text occurs nowhere
    {U"C:\\\\a.txt", U"\\\\", U"\\", U"C:\\a.txt"},
    {U"C:\\\\\\a.txt", U"\\\\", U"\\", U"C:\\a.txt"},
    {U"//home///user//", U"//", U"/", U"/home/user/"},
    {U"Hello", U"h", U"j", U"Hello"},  // letter case counts
    {U"a b c", U" ", U"_", U"a_b_c"},
    {U"", U"a", U"b", U""},
    {U"abab", U"ab", U"ba", U"bbaa"},
    {U"фото.jpg", U"о", U"0", U"ф0т0.jpg"},
};

TEST(Strtran, WorkedExamples) {
  for (const StrtranCase& c : kStrtranCases) {
    SCOPED_TRACE(toUtf8(c.text) + " / " + toUtf8(c.search) + " / " + toUtf8(c.replacement));
    EXPECT_EQ(toUtf8(strtran(c.text, c.search, c.replacement)), toUtf8(c.result));
  }
}

// Every text over {a, b} up to the given length.
std::vector<Text> allTexts(std::size_t maxLength) {
  std::vector<Text> texts = {U""};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].size() == maxLength) continue;
    texts.push_back(texts[i] + U'a');
    texts.push_back(texts[i] + U'b');
  }
  return texts;
}

TEST(Strtran, SameAsLiteralCascadeWithinBounds) {
  // Small bounds, so that the growing and the long cascades meet them too: the result at a
  // bound must also be the literal algorithm's text at that moment.
  const std::size_t maxLength = 14;
  const std::size_t maxReplacements = 25;
  const std::vector<Text> searches = allTexts(3);
  const std::vector<Text> replacements = allTexts(4);
  const std::vector<Text> texts = allTexts(7);
  for (const Text& search : searches) {
    for (const Text& replacement : replacements) {
      for (const Text& text : texts) {
        ASSERT_EQ(strtranBounded(text, search, replacement, maxLength, maxReplacements),
                  strtranReference(text, search, replacement, maxLength, maxReplacements))
            << toUtf8(text) << " / " << toUtf8(search) << " / " << toUtf8(replacement);
      }
    }
  }
}

TEST(Strtran, SameAsLiteralCascadeOnLongerTexts) {
  // Searches with overlapping prefixes, where a cascade reaches back into the scanned text.
  const Text searches[] = {U"aab", U"abab", U"aabaa", U"baaab"};
  const Text replacements[] = {U"", U"a", U"b", U"ba", U"bba", U"abba"};
  std::size_t seed = 12345;
  for (int round = 0; round < 300; ++round) {
    Text text;
    for (int i = 0; i < 60; ++i) {
      seed = seed * 1103515245 + 12345;
      text += (seed >> 16) % 3 == 0 ? U'b' : U'a';
    }
    for (const Text& search : searches) {
      for (const Text& replacement : replacements) {
        ASSERT_EQ(
            strtran(text, search, replacement),
            strtranReference(text, search, replacement, kStrtranMaxLength, kStrtranMaxReplacements))
            << toUtf8(text) << " / " << toUtf8(search) << " / " << toUtf8(replacement);
      }
    }
  }
}

TEST(Strtran, GrowingTextStopsAtLengthBound) {
  // Every replacement of "ab" by "bbaa" in "aab" forms a new "ab": two characters more each time.
  const Text result = strtran(U"aab", U"ab", U"bbaa");
  EXPECT_EQ(result.size(), kStrtranMaxLength - 1);  // one more step would pass the bound
  EXPECT_NE(result.find(U"ab"), Text::npos);
  // The text as it stood: what the literal cascade holds after as many steps.
  EXPECT_EQ(strtranBounded(U"aab", U"ab", U"bbaa", 41, kStrtranMaxReplacements),
            strtranReference(U"aab", U"ab", U"bbaa", 41, kStrtranMaxReplacements));
  EXPECT_EQ(strtranBounded(U"aab", U"ab", U"bbaa", 41, kStrtranMaxReplacements).size(), 41u);
}

TEST(Strtran, LongTextKeepsItsOwnLengthAsBound) {
  const Text text = Text(70000, U'x') + U"aab";
  const Text result = strtran(text, U"ab", U"bbaa");
  EXPECT_EQ(result.size(), text.size());
  EXPECT_EQ(result.substr(0, 70000), Text(70000, U'x'));
}

// Pairs "ab" that stand in the wrong order: each swap of "ab" into "ba" mends exactly one.
std::size_t inversions(const Text& text) {
  std::size_t as = 0, count = 0;
  for (const char32_t c : text) {
    if (c == U'a') ++as;
    if (c == U'b') count += as;
  }
  return count;
}

TEST(Strtran, QuadraticCascadeStopsAtReplacementBound) {
  // Sorting "abab...ab" (n pairs) by swaps needs n(n+1)/2 replacements.
  Text small, large;
  for (int i = 0; i < 1400; ++i) small += U"ab";  // 980700 swaps: within the bound
  for (int i = 0; i < 1500; ++i) large += U"ab";  // 1125750 swaps: beyond it
  EXPECT_EQ(strtran(small, U"ab", U"ba"), Text(1400, U'b') + Text(1400, U'a'));
  const Text stopped = strtran(large, U"ab", U"ba");
  EXPECT_EQ(stopped.size(), large.size());
  EXPECT_EQ(inversions(stopped), 1125750u - kStrtranMaxReplacements);
}

TEST(Strtran, ManyPlainOccurrencesAreAllReplaced) {
  // More occurrences than the replacement bound, none formed by a replacement.
  Text text;
  for (int i = 0; i < 1200000; ++i) text += U"a.";
  Text expected;
  for (int i = 0; i < 1200000; ++i) expected += U"a_";
  EXPECT_EQ(strtran(text, U".", U"_"), expected);
}

}  // namespace
}  // namespace tolvira
