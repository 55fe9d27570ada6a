// The per-character mapping of the letter tables equals the pair-by-pair replacement.

#include "composer/letter_tables.h"

#include <gtest/gtest.h>

#include <random>

#include "composer/text_helpers.h"

namespace tolvira {
namespace {

Text pairByPair(Text text, const LetterTable& table) {
  for (std::size_t r = 0; r < table.source.size(); ++r) {
    text = strtran(text, Text(1, table.source[r]), Text(1, table.target[r]));
  }
  return text;
}

class LetterTableTest : public ::testing::TestWithParam<LetterTableId> {};

TEST_P(LetterTableTest, MappingEqualsPairByPairReplacement) {
  const LetterTable& table = letterTable(GetParam());
  // Inputs from every source and target letter, ё, digits, blanks and a few others.
  Text pool = Text(table.source) + Text(table.target) + U"ёЁ09 ._-[]\U0001F600ß";
  std::mt19937 generator(7);
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  std::uniform_int_distribution<int> length(0, 24);
  for (int i = 0; i < 2000; ++i) {
    Text input;
    for (int n = length(generator); n > 0; --n) input.push_back(pool[pick(generator)]);
    Text mapped = input;
    applyLetterTable(mapped, GetParam());
    ASSERT_EQ(mapped, pairByPair(input, table)) << toUtf8(input);
  }
  Text whole(table.source);
  applyLetterTable(whole, GetParam());
  EXPECT_EQ(whole, Text(table.target));
}

TEST_P(LetterTableTest, SecondHalfIsTheFirstInUpperCase) {
  const LetterTable& table = letterTable(GetParam());
  const std::size_t half = table.source.size() / 2;
  for (std::size_t r = 0; r < half; ++r) {
    // Upper case of the basic Cyrillic letters and of ё; the rest by the Latin rule.
    auto upper = [](char32_t c) -> char32_t {
      if (c >= U'а' && c <= U'я') return c - 0x20;
      if (c == U'ё') return U'Ё';
      return upperLatin(c);
    };
    EXPECT_EQ(table.source[half + r], upper(table.source[r])) << r;
    EXPECT_EQ(table.target[half + r], upper(table.target[r])) << r;
  }
}

std::string tableName(const ::testing::TestParamInfo<LetterTableId>& info) {
  static const char* const names[] = {"rus2lat", "lat2rus", "qwerty", "qwerty2"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(AllTables, LetterTableTest,
                         ::testing::Values(LetterTableId::kRus2Lat, LetterTableId::kLat2Rus,
                                           LetterTableId::kQwerty, LetterTableId::kQwerty2),
                         tableName);

}  // namespace
}  // namespace tolvira
