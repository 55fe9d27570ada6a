// The finishing stage: replace, letter case and letter replacement, in their order.

#include "composer/finishing.h"

#include <gtest/gtest.h>

namespace tolvira {
namespace {

// The defaulted comparison covers both parts, so a test of the name also catches an unwanted
// change of the extension.
struct Finished {
  Text name, extension;
  bool operator==(const Finished&) const = default;
};

void PrintTo(const Finished& f, std::ostream* os) {
  *os << toUtf8(f.name) << "." << toUtf8(f.extension);
}

// finishName edits its arguments in place. The copies made here keep the test data intact and let
// the result be compared as one value.
Finished finish(const RenameOptions& options, std::u32string_view name,
                std::u32string_view extension) {
  Finished f{Text(name), Text(extension)};
  finishName(options, f.name, f.extension);
  return f;
}

TEST(FinishingTest, AllStepsOffChangeNothing) {
  EXPECT_EQ(finish(RenameOptions{}, U"Жук ABc", U"Txt"), (Finished{U"Жук ABc", U"Txt"}));
}

struct ReplaceCase {
  std::u32string_view name, search, replacement, expected;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
  *os << toUtf8(Text(c.name)) << " \"" << toUtf8(Text(c.search)) << "\" by \""
      << toUtf8(Text(c.replacement)) << "\"";
}

class ReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

// The same text is passed as name and extension, so a replacement that reached the extension would
// show at once.
TEST_P(ReplaceTest, RewritesTheNameOnly) {
  const ReplaceCase& c = GetParam();
  RenameOptions options;
  options.isrepl = true;
  options.Edit6 = Text(c.search);
  options.Edit7 = Text(c.replacement);
  EXPECT_EQ(finish(options, c.name, c.name), (Finished{Text(c.expected), Text(c.name)}));
}

// Replacement repeats until the search text is gone: "aab" with "ab" by "b" becomes "ab" and then
// "b", and "aabb" with "ab" removed becomes "ab" and then nothing. A replacement that contains the
// search text, such as "a" by "aa", would never end that way, so the name stays as it is. An empty
// search also changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceTest,
                         ::testing::Values(ReplaceCase{U"abc", U"", U"x", U"abc"},
                                           ReplaceCase{U"abc", U"a", U"aa", U"abc"},
                                           ReplaceCase{U"xyz", U"x", U"xy", U"xyz"},
                                           ReplaceCase{U"aab", U"ab", U"b", U"b"},
                                           ReplaceCase{U"aaaa", U"aa", U"a", U"a"},
                                           ReplaceCase{U"aabb", U"ab", U"", U""},
                                           ReplaceCase{U"txt", U"txt", U"doc", U"doc"}));

enum class Mode { k1, k2, k3, k4, k5, kNone };

struct CaseCase {
  Mode mode;
  std::u32string_view name, extension, newName, newExtension;
};

void PrintTo(const CaseCase& c, std::ostream* os) {
  *os << "mode " << static_cast<int>(c.mode) + 1 << " " << toUtf8(Text(c.name)) << "."
      << toUtf8(Text(c.extension));
}

class LetterCaseTest : public ::testing::TestWithParam<CaseCase> {};

// All five buttons are written, including the false ones, because RadioButton1 is on by default
// and would otherwise win.
TEST_P(LetterCaseTest, ChangesLatinLettersOfNameAndExtension) {
  const CaseCase& c = GetParam();
  RenameOptions options;
  options.iscaps = true;
  options.RadioButton1 = c.mode == Mode::k1;
  options.RadioButton2 = c.mode == Mode::k2;
  options.RadioButton3 = c.mode == Mode::k3;
  options.RadioButton4 = c.mode == Mode::k4;
  options.RadioButton5 = c.mode == Mode::k5;
  EXPECT_EQ(finish(options, c.name, c.extension),
            (Finished{Text(c.newName), Text(c.newExtension)}));
}

// The fourth mode raises the first letter and lowers the rest, with the extension all lower. With
// no mode chosen, "Hello" comes out as in the fifth. An empty name has no first letter to treat,
// but its extension must still be changed.
INSTANTIATE_TEST_SUITE_P(
    Modes, LetterCaseTest,
    ::testing::Values(CaseCase{Mode::k1, U"ПРИВЕТ Ab", U"TXT", U"ПРИВЕТ ab", U"txt"},
                      CaseCase{Mode::k2, U"привет aB1", U"txt", U"привет AB1", U"TXT"},
                      CaseCase{Mode::k3, U"Ab1", U"Txt", U"aB1", U"tXT"},
                      CaseCase{Mode::k4, U"hELLO", U"TXT", U"Hello", U"txt"},
                      CaseCase{Mode::k4, U"жУК", U"TXT", U"жУК", U"txt"},
                      CaseCase{Mode::k5, U"Hello", U"txt", U"hELLO", U"TXT"},
                      CaseCase{Mode::kNone, U"Hello", U"txt", U"hELLO", U"TXT"},
                      CaseCase{Mode::k4, U"", U"X", U"", U"x"},
                      CaseCase{Mode::k5, U"", U"x", U"", U"X"}));

// The inputs tell the modes apart: "aB" is "ab" under the first, "AB" under the second and would
// be "Ab" under the third. With the first off, the second wins over the third.
TEST(LetterCaseTest, ModesAreTriedInOrder) {
  RenameOptions options;
  options.iscaps = true;
  options.RadioButton2 = options.RadioButton3 = true;  // the first mode is chosen too
  EXPECT_EQ(finish(options, U"aB", U"Cd"), (Finished{U"ab", U"cd"}));
  options.RadioButton1 = false;
  EXPECT_EQ(finish(options, U"aB", U"Cd"), (Finished{U"AB", U"CD"}));
}

TEST(CapitalTest, SwapsLatinLettersOnly) {
  EXPECT_EQ(Capital(U"aZ9 жЖ_"), U"Az9 жЖ_");
  EXPECT_EQ(Capital(U""), U"");
}

// The values index the text table in PrintTo below, so both must keep the same order.
enum class Table { kRus2Lat, kLat2Rus, kQwerty, kQwerty2, kNone };

struct TableCase {
  Table table;
  std::u32string_view name, expected;
};

void PrintTo(const TableCase& c, std::ostream* os) {
  static const char* const tables[] = {"rus2lat", "lat2rus", "qwerty", "qwerty2", "none"};
  *os << tables[static_cast<int>(c.table)] << " " << toUtf8(Text(c.name));
}

class LetterReplacementTest : public ::testing::TestWithParam<TableCase> {};

// As the name is also passed as the extension, the unchanged second part shows that letter
// replacement stops at the name.
TEST_P(LetterReplacementTest, MapsTheNameOnly) {
  const TableCase& c = GetParam();
  RenameOptions options;
  options.repllit = true;
  options.rus2lat = c.table == Table::kRus2Lat;
  options.lat2rus = c.table == Table::kLat2Rus;
  options.qwerty = c.table == Table::kQwerty;
  options.qwerty2 = c.table == Table::kQwerty2;
  EXPECT_EQ(finish(options, c.name, c.name), (Finished{Text(c.expected), Text(c.name)}));
}

// Letters are replaced one for one, so the length stays: "Щука" becomes "Suka". The two keyboard
// tables are not exact inverses: х and ъ become brackets, but brackets stay brackets on the way
// back. Characters outside a table, such as ё in the keyboard case, pass through.
INSTANTIATE_TEST_SUITE_P(Tables, LetterReplacementTest,
                         ::testing::Values(TableCase{Table::kRus2Lat, U"Жук", U"Juk"},
                                           TableCase{Table::kRus2Lat, U"файл", U"fail"},
                                           TableCase{Table::kRus2Lat, U"Щука ёж, 2 шт.",
                                                     U"Suka ej, 2 st."},
                                           TableCase{Table::kLat2Rus, U"xyz", U"киз"},
                                           TableCase{Table::kLat2Rus, U"Wow 7", U"Вов 7"},
                                           TableCase{Table::kQwerty, U"руддщ", U"hello"},
                                           TableCase{Table::kQwerty, U"ёЁх-ъ", U"ёЁ[-]"},
                                           TableCase{Table::kQwerty2, U"ghbdtn", U"привет"},
                                           TableCase{Table::kQwerty2, U"GHB[]", U"ПРИ[]"},
                                           TableCase{Table::kNone, U"Жук xyz", U"Жук xyz"}));

// The tables do not run one after another: rus2lat would turn Ж into J, yet it survives beside the
// converted "gh".
TEST(LetterReplacementTest, ALaterChosenTableWins) {
  RenameOptions options;
  options.repllit = true;
  options.qwerty2 = true;  // rus2lat stays chosen as well
  EXPECT_EQ(finish(options, U"ghЖ", U"").name, U"прЖ");
}

// Replacing first turns "aA" into "ab" and then "AB". With upper case first, both letters would
// match the search and give "bb".
TEST(FinishingTest, ReplaceComesBeforeCase) {
  RenameOptions options;
  options.isrepl = true;
  options.Edit6 = U"A";
  options.Edit7 = U"b";
  options.iscaps = true;
  options.RadioButton1 = false, options.RadioButton2 = true;
  EXPECT_EQ(finish(options, U"aA", U"t"), (Finished{U"AB", U"T"}));
}

// Case changes touch Latin letters only, so the Cyrillic name passes that step unchanged and keeps
// its small letters when converted. The reverse order would give "PRIVET".
TEST(FinishingTest, CaseComesBeforeLetterReplacement) {
  RenameOptions options;
  options.iscaps = true;
  options.RadioButton1 = false, options.RadioButton2 = true;
  options.repllit = true;
  EXPECT_EQ(finish(options, U"Привет", U"txt"), (Finished{U"Privet", U"TXT"}));
}

}  // namespace
}  // namespace tolvira
