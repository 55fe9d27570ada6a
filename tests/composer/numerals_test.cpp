// Counter numerals: the worked tables, the bijective order, the one-symbol and empty alphabets,
// and the tail that the counter takes without building the whole numeral.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "composer/text_helpers.h"

namespace tolvira {
namespace {

const Text kLatin = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

struct NumeralCase {
  std::int32_t n;
  const char32_t* latin;  // over A-Z
  const char32_t* ab;     // over "ab"
};

const NumeralCase kNumeralCases[] = {
    {-7, U"A", U"a"},
    {0, U"A", U"a"},
    {1, U"A", U"a"},
    {2, U"B", U"b"},
    {3, U"C", U"aa"},
    {4, U"D", U"ab"},
    {5, U"E", U"ba"},
    {6, U"F", U"bb"},
    {7, U"G", U"aaa"},
    {26, U"Z", U"babb"},
    {27, U"AA", U"bbaa"},
    {28, U"AB", U"bbab"},
    {52, U"AZ", U"babab"},
    {53, U"BA", U"babba"},
    {702, U"ZZ", U"ababbbbbb"},
    {703, U"AAA", U"abbaaaaaa"},
    {INT32_MIN, U"A", U"a"},
    // 2^31 - 1 is the first numeral of 31 symbols over two.
    {INT32_MAX, U"FXSHRXW", U"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
};

TEST(Numerals, WorkedTables) {
  for (const NumeralCase& c : kNumeralCases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(toUtf8(numtoabc(c.n, kLatin)), toUtf8(c.latin));
    EXPECT_EQ(toUtf8(numtoabc(c.n, U"ab")), toUtf8(c.ab));
  }
}

// The next text in shortlex order over the alphabet: the numerals of 1, 2, 3, ... are exactly
// this sequence, with no gaps and no repeats.
Text nextShortlex(Text t, const Text& alphabet) {
  std::size_t i = t.size();
  while (i > 0) {
    --i;
    const std::size_t d = alphabet.find(t[i]);
    if (d + 1 < alphabet.size()) {
      t[i] = alphabet[d + 1];
      return t;
    }
    t[i] = alphabet[0];
  }
  return alphabet[0] + t;
}

TEST(Numerals, CountInShortlexOrder) {
  for (const Text& alphabet : {Text(U"ab"), Text(U"xyz"), kLatin}) {
    Text expected(1, alphabet[0]);
    for (std::int32_t n = 1; n <= 20000; ++n) {
      ASSERT_EQ(toUtf8(numtoabc(n, alphabet)), toUtf8(expected)) << n;
      expected = nextShortlex(expected, alphabet);
    }
  }
}

TEST(Numerals, OneSymbolRepeatsIt) {
  EXPECT_EQ(numtoabc(1, U"z"), U"z");
  EXPECT_EQ(numtoabc(5, U"z"), U"zzzzz");
  EXPECT_EQ(numtoabc(0, U"z"), U"z");
  EXPECT_EQ(numtoabc(-3, U"z"), U"z");
  EXPECT_EQ(numtoabc(100000, U"z"), Text(100000, U'z'));
}

TEST(Numerals, EmptyAlphabetGivesEmptyText) {
  for (const std::int32_t n : {INT32_MIN, -1, 0, 1, 2, INT32_MAX}) {
    EXPECT_EQ(numtoabc(n, U""), U"") << n;
    EXPECT_EQ(numtoabcTail(n, U"", 5), U"") << n;
  }
}

TEST(Numerals, RepeatedSymbolsAreNotChecked) {
  EXPECT_EQ(numtoabc(2, U"aa"), U"a");
  EXPECT_EQ(numtoabc(3, U"aab"), U"b");
  EXPECT_EQ(numtoabc(4, U"aab"), U"aa");
}

TEST(Numerals, TailAgreesWithWholeNumeral) {
  const std::vector<Text> alphabets = {U"a", U"ab", U"abc", kLatin};
  std::vector<std::int32_t> numbers;
  for (std::int32_t n = -5; n <= 3000; ++n) numbers.push_back(n);
  for (std::int32_t n : {INT32_MIN, INT32_MIN + 1, 65535, 65536, 1000000}) numbers.push_back(n);
  for (const Text& alphabet : alphabets) {
    for (const std::int32_t n : numbers) {
      const Text whole = numtoabc(n, alphabet);
      for (const int count : {INT_MIN, -1, 0, 1, 2, 3, 5, 8, 31, 40}) {
        ASSERT_EQ(numtoabcTail(n, alphabet, count), right(whole, count))
            << toUtf8(alphabet) << " n=" << n << " count=" << count;
      }
    }
  }
  // Large numbers, where only alphabets of two or more symbols keep the whole numeral short.
  for (const Text& alphabet : {Text(U"ab"), Text(U"abc"), kLatin}) {
    for (std::int32_t n = INT32_MAX; n > INT32_MAX - 3000; --n) {
      ASSERT_EQ(numtoabcTail(n, alphabet, 4), right(numtoabc(n, alphabet), 4)) << n;
    }
  }
}

TEST(Numerals, TailOfHugeOneSymbolNumeral) {
  // The counter's case: the numeral of 2000000000 over "a" is never built.
  EXPECT_EQ(numtoabcTail(2000000000, U"a", 6), U"aaaaaa");
  EXPECT_EQ(numtoabcTail(INT32_MAX, U"a", 1), U"a");
  EXPECT_EQ(numtoabcTail(3, U"a", INT_MAX), U"aaa");
}

TEST(Numerals, WrapAddWrapsAround) {
  EXPECT_EQ(wrapAdd(INT32_MAX, 1), INT32_MIN);
  EXPECT_EQ(wrapAdd(INT32_MIN, -1), INT32_MAX);
  EXPECT_EQ(wrapAdd(5, -7), -2);
}

}  // namespace
}  // namespace tolvira
