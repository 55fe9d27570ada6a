// The composer: every element, the positions, the assembly and the failures.

#include "composer/composer.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "composer/fake_composer_services.h"
#include "platform/errors.h"

namespace tolvira {
namespace {

// Fixture for composing one new name from options, positions and a row. GoogleTest builds it anew
// for each test, so changes to the options or the fake services never leak from one test into the
// next. Within a test they do persist: several tests compose, change one option and compose again.
class ComposerTest : public ::testing::Test {
 protected:
  RenameOptions options;
  Positions positions;
  // The row has base name "a" and extension "txt". The extension is composed as well, which is why
  // most expected names end in ".txt" although no position asks for it.
  ComposerRow row{U"/home/u", U"a", U"txt", U"/home/u/a.txt"};
  FakeComposerServices services;

  // Fills the positions from the first one on and leaves the later ones as they were. A second
  // call with one element therefore replaces just the first position. The list must not be longer
  // than the nine positions.
  void place(std::initializer_list<std::u32string_view> elements) {
    std::size_t k = 0;
    for (std::u32string_view e : elements) positions[k++] = Text(e);
  }
  // The fifth argument selects the result: false gives the bare file name, true puts the row's
  // folder in front, as path() does.
  Text name(std::int32_t counter = 1) {
    return composeNewName(options, positions, row, counter, false, services);
  }
  Text path(std::int32_t counter = 1) {
    return composeNewName(options, positions, row, counter, true, services);
  }
};

// ---- Counter ----

enum class Kind { kDecimal, kLetters, kCustom, kNone };

// One numbering case. The width goes to UpDown1, and edit8 is the alphabet of the custom kind.
struct CounterCase {
  Kind kind;
  std::int32_t width;
  std::int32_t counter;
  std::u32string_view edit8;
  std::u32string_view expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// CounterCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const CounterCase& c, std::ostream* os) {
  // Indexed by the value of Kind, so the texts must keep the order of the enumerators.
  static const char* const kinds[] = {"decimal", "letters", "custom", "none"};
  *os << kinds[static_cast<int>(c.kind)] << " w" << c.width << " n" << c.counter;
  if (c.kind == Kind::kCustom) *os << " \"" << toUtf8(Text(c.edit8)) << "\"";
}

// ComposerTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base.
class CounterTest : public ComposerTest, public ::testing::WithParamInterface<CounterCase> {};

// Exactly one of the three buttons is set, or none for kNone, where the counter adds no text at
// all. The fillers stand before the numeral and the result is cut from the left: width 3 and -5
// give "000-5", of which "0-5" remains.
TEST_P(CounterTest, GivesTheLastWidthCharactersOfFillersAndNumeral) {
  const CounterCase& c = GetParam();
  options.RadioButton6 = c.kind == Kind::kDecimal;
  options.RadioButton7 = c.kind == Kind::kLetters;
  options.RadioButton8 = c.kind == Kind::kCustom;
  options.UpDown1 = c.width;
  options.Edit8 = Text(c.edit8);
  place({kPicNn});
  EXPECT_EQ(name(c.counter), Text(c.expected) + U".txt");
}

// Also passed to the decimal and letter cases, where the expected values show that Edit8 has no
// influence.
constexpr std::u32string_view kAbc = U"abcdefghijklmnopqrstuvwxyz";

// Letters number without a zero digit: 26 is Z, 27 is AA and 28 is AB, while zero and negative
// counters give A. The custom kind counts the same way over its own symbols. With "ab" the order
// is a, b, aa, ab, ba, so 5 is "ba". For 703, take 704 in binary, 1011000000, drop the leading 1
// and read 0 as a and 1 as b: "abbaaaaaa".
INSTANTIATE_TEST_SUITE_P(
    Kinds, CounterTest,
    ::testing::Values(
        CounterCase{Kind::kDecimal, 3, 7, kAbc, U"007"},
        CounterCase{Kind::kDecimal, 3, 1234, kAbc, U"234"},
        CounterCase{Kind::kDecimal, 3, -5, kAbc, U"0-5"},
        CounterCase{Kind::kDecimal, 9, 7, kAbc, U"000000007"},
        CounterCase{Kind::kDecimal, 9, INT32_MAX, kAbc, U"147483647"},
        CounterCase{Kind::kDecimal, 9, INT32_MIN, kAbc, U"147483648"},
        CounterCase{Kind::kDecimal, 9, -1, kAbc, U"0000000-1"},
        CounterCase{Kind::kLetters, 3, 28, kAbc, U"_AB"},
        CounterCase{Kind::kLetters, 1, 27, kAbc, U"A"},
        CounterCase{Kind::kLetters, 3, 0, kAbc, U"__A"},
        CounterCase{Kind::kLetters, 3, -7, kAbc, U"__A"},
        CounterCase{Kind::kLetters, 3, 26, kAbc, U"__Z"},
        CounterCase{Kind::kLetters, 2, 703, kAbc, U"AA"},
        CounterCase{Kind::kLetters, 9, INT32_MAX, kAbc, U"__FXSHRXW"},
        CounterCase{Kind::kLetters, 9, INT32_MIN, kAbc, U"________A"},
        CounterCase{Kind::kCustom, 3, 1, kAbc, U"__a"},
        CounterCase{Kind::kCustom, 3, 28, kAbc, U"_ab"},
        CounterCase{Kind::kCustom, 3, 5, U"ab", U"_ba"},
        CounterCase{Kind::kCustom, 9, 703, U"ab", U"abbaaaaaa"},
        CounterCase{Kind::kCustom, 3, 0, U"ab", U"__a"},
        // One symbol: the numeral is n symbols long; only its tail may be built.
        CounterCase{Kind::kCustom, 3, 2, U"x", U"_xx"},
        CounterCase{Kind::kCustom, 9, 2000000000, U"x", U"xxxxxxxxx"},
        CounterCase{Kind::kCustom, 1, INT32_MAX, U"x", U"x"},
        // The trim cuts blanks at the numeral's end only: " a" numbers 4 as " a", 5 as "a ".
        CounterCase{Kind::kCustom, 3, 4, U" a", U"_ a"},
        CounterCase{Kind::kCustom, 3, 5, U" a", U"__a"},
        CounterCase{Kind::kCustom, 3, 3, U" a", U"___"},
        CounterCase{Kind::kCustom, 3, 2000000000, U" ", U"___"},
        // An empty Edit8 has no numeral: the fillers alone, whatever the counter.
        CounterCase{Kind::kCustom, 3, 0, U"", U"___"},
        CounterCase{Kind::kCustom, 3, -4, U"", U"___"},
        CounterCase{Kind::kCustom, 3, 1, U"", U"___"},
        CounterCase{Kind::kCustom, 9, 2000000000, U"", U"_________"},
        CounterCase{Kind::kNone, 3, 7, kAbc, U""}));

// The counter is an input of the whole composition, so a second counter element repeats it instead
// of moving on.
TEST_F(ComposerTest, EveryCounterOccurrenceShowsTheSameValue) {
  options.UpDown1 = 2;
  options.ed_str = U"-";
  place({kPicNn, kPicStr, kPicNn});
  EXPECT_EQ(name(5), U"05-05.txt");
}

// ---- Name and extension masks ----

struct MaskCase {
  // The two expected texts are the results of the same mask under its two readings, by position
  // and consecutive.
  std::u32string_view source, mask, byPosition, consecutive;
};

void PrintTo(const MaskCase& c, std::ostream* os) {
  *os << toUtf8(Text(c.source)) << " \"" << toUtf8(Text(c.mask)) << "\"";
}

class NameMaskTest : public ComposerTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(NameMaskTest, FollowsTheChosenKind) {
  const MaskCase& c = GetParam();
  row.baseName = Text(c.source);
  options.Edit3 = Text(c.mask);
  place({kPicName});
  EXPECT_EQ(name(), Text(c.byPosition) + U".txt");
  options.mask1 = false;
  options.mask2 = true;
  EXPECT_EQ(name(), Text(c.consecutive) + U".txt");
  // With no kind chosen the consecutive mask applies.
  options.mask2 = false;
  EXPECT_EQ(name(), Text(c.consecutive) + U".txt");
}

// In "*?" the star yields all of "abc". The question mark then gives b by position, since it is
// the mask's second character, but a when consecutive. An empty mask gives an empty name, not the
// source.
INSTANTIATE_TEST_SUITE_P(Masks, NameMaskTest,
                         ::testing::Values(MaskCase{U"123", U"a??", U"a23", U"a12"},
                                           MaskCase{U"report", U"??_*", U"re_ort", U"re_port"},
                                           MaskCase{U"photo", U"IMG_*", U"IMG_o", U"IMG_photo"},
                                           MaskCase{U"abc", U"*?", U"abcb", U"abca"},
                                           MaskCase{U"abc", U"", U"", U""}));

// The question mark takes the first t and x is literal. With no star to carry the rest, the last
// letter of "txt" is dropped, and switching the kind of name mask changes nothing.
TEST_F(ComposerTest, ExtensionMaskIsAlwaysByPosition) {
  options.Edit4 = U"?x";
  place({kPicName});
  EXPECT_EQ(name(), U"a.tx");
  options.mask1 = false;
  options.mask2 = true;
  EXPECT_EQ(name(), U"a.tx");
}

// ---- Clock, file stamp, string ----

struct PartsCase {
  // Each flag serves both elements: the first is hours or day, the second minutes or month, the
  // third seconds or year. A flag names the part, not its place in the output.
  bool first, second, third, straightOrder;  // h m s / d m y; hms / dmy
  std::u32string_view time, date;
};

void PrintTo(const PartsCase& c, std::ostream* os) {
  *os << c.first << c.second << c.third << (c.straightOrder ? " hms/dmy" : " smh/ymd");
}

class ClockPartsTest : public ComposerTest, public ::testing::WithParamInterface<PartsCase> {};

// The fake clock stands still here because its step is zero. Placing the date overwrites the time
// in the first position, so each expectation sees one element alone.
TEST_P(ClockPartsTest, WritesTheChosenPartsInOrder) {
  const PartsCase& c = GetParam();
  // The clock stands at 09:05:07 on 7 March 2024.
  options.th = c.first, options.tm = c.second, options.ts = c.third;
  options.tm_hms = c.straightOrder, options.tm_smh = !c.straightOrder;
  options.dd = c.first, options.dm = c.second, options.dy = c.third;
  options.dt_dmy = c.straightOrder, options.dt_ymd = !c.straightOrder;
  place({kPicTime});
  EXPECT_EQ(name(), Text(c.time) + U".txt");
  place({kPicDate});
  EXPECT_EQ(name(), Text(c.date) + U".txt");
}

// Reversing the order also applies to a partial choice: hours and minutes without seconds give
// "0905" straight and "0509" reversed. With no part chosen the element is empty.
INSTANTIATE_TEST_SUITE_P(
    Parts, ClockPartsTest,
    ::testing::Values(PartsCase{true, true, true, true, U"090507", U"07032024"},
                      PartsCase{true, true, true, false, U"070509", U"20240307"},
                      PartsCase{true, true, false, true, U"0905", U"0703"},
                      PartsCase{true, true, false, false, U"0509", U"0307"},
                      PartsCase{false, false, true, true, U"07", U"2024"},
                      PartsCase{true, false, false, false, U"09", U"07"},
                      PartsCase{false, false, false, true, U"", U""}));

TEST_F(ComposerTest, FileStampPartsComeFromTheRowsOwnFile) {
  // The row's file is "a. txt" on disk; the cut made base "a" and extension "txt".
  row.ownPath = U"/home/u/a. txt";
  services.stamps[row.ownPath] = DateTime{2023, 11, 2, 14, 3, 26};
  // A decoy under the path that folder, base name and extension would form. Its 2001 stamp would
  // show up if the lookup rebuilt the path instead of using ownPath.
  services.stamps[U"/home/u/a.txt"] = DateTime{2001, 1, 1, 1, 1, 0};
  options.fth = options.ftm = options.fts = true;
  options.fdd = options.fdm = options.fdy = true;
  place({kPicFtime, kPicFdate});
  EXPECT_EQ(name(), U"14032602112023.txt");
  options.tmf_hms = false, options.tmf_smh = true;
  options.dtf_dmy = false, options.dtf_ymd = true;
  EXPECT_EQ(name(), U"26031420231102.txt");
  // Two compositions with two stamp elements each make four lookups, so the time and the date each
  // ask for the stamp themselves.
  EXPECT_EQ(services.stampPaths, std::vector<Text>(4, row.ownPath));
}

// The two time elements show seconds 07 and 08. The final 07 is the day of the month, not a third
// reading of the seconds.
TEST_F(ComposerTest, EachClockOccurrenceReadsTheClockAgain) {
  services.clockStepSeconds = 1;
  options.ts = true;
  options.dd = true;
  place({kPicTime, kPicTime, kPicDate});
  EXPECT_EQ(name(), U"070807.txt");
  EXPECT_EQ(services.clockReadings, 3);
}

// No stamp is registered, so the fake returns nullopt for the row's file. A missing stamp must
// stop the composition with an exception instead of leaving a gap in the name.
TEST_F(ComposerTest, MissingStampRaisesTheDateEncodeError) {
  for (std::u32string_view element : {kPicFtime, kPicFdate}) {
    place({element});
    try {
      name();
      FAIL() << "no error";
    } catch (const ConvertError& e) {
      EXPECT_STREQ(e.what(), "Invalid argument to date encode");
    }
  }
}

TEST_F(ComposerTest, FixedStringIsTakenAsTyped) {
  options.ed_str = U"  x y  ";
  place({kPicStr});
  EXPECT_EQ(name(), U"  x y  .txt");
}

// ---- Size ----

struct SizeCase {
  std::int64_t size;  // -1: no file
  std::u32string_view bytes, kilobytes, megabytes;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.size; }

class SizeTest : public ComposerTest, public ::testing::WithParamInterface<SizeCase> {};

// The missing file's -1 is written as it stands in bytes but becomes 0 in the larger units, as
// division truncates toward zero; a right shift would keep -1. With no unit chosen the element is
// empty.
TEST_P(SizeTest, WritesTheChosenUnit) {
  const SizeCase& c = GetParam();
  // A case of -1 registers nothing, and the fake then answers -1 for the unknown path.
  if (c.size >= 0) services.sizes[row.ownPath] = c.size;
  place({kPicSize});
  EXPECT_EQ(name(), Text(c.bytes) + U".txt");
  options.r_byte = false, options.r_kbyte = true;
  EXPECT_EQ(name(), Text(c.kilobytes) + U".txt");
  options.r_kbyte = false, options.r_mbyte = true;
  EXPECT_EQ(name(), Text(c.megabytes) + U".txt");
  options.r_mbyte = false;
  EXPECT_EQ(name(), U".txt");
}

// Units are cut down, not rounded: 1536 bytes are 1 kilobyte. The two largest sizes do not fit in
// 32 signed bits, so a narrowed value anywhere on the way would show.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SizeTest,
    ::testing::Values(SizeCase{1536, U"1536", U"1", U"0"}, SizeCase{-1, U"-1", U"0", U"0"},
                      SizeCase{0, U"0", U"0", U"0"},
                      SizeCase{5368709120, U"5368709120", U"5242880", U"5120"},
                      SizeCase{2147483648, U"2147483648", U"2097152", U"2048"}));

// The fake looks up sizes by exact text, so 10 can appear only if the path was collapsed before
// the request. The uncollapsed path would give -1.
TEST_F(ComposerTest, SizePathHasItsSlashRunsCollapsed) {
  row.ownPath = U"//home//u///a.txt";
  services.sizes[U"/home/u/a.txt"] = 10;
  place({kPicSize});
  EXPECT_EQ(name(), U"10.txt");
}

// ---- Random ----

TEST_F(ComposerTest, RandomDrawsMapToAlphabetPlaces) {
  options.rnd_lenn = 3;
  place({kPicRnd});
  // A draw is a zero-based index into the alphabet. The letters stand in keyboard order, so 0, 25
  // and 1 give q, m and w. The script must hold one draw per symbol, or the generator supplies the
  // rest.
  services.scriptedDraws = {0, 25, 1};
  EXPECT_EQ(name(), U"qmw.txt");
  options.rnd_upper = true;
  services.scriptedDraws = {0, 25, 1};
  EXPECT_EQ(name(), U"QMW.txt");
  // The digits run from 1 to 9 with 0 last, so draw 9 gives "0" and draw 4 gives "5".
  options.rnd_abc = false, options.rnd_123 = true;
  services.scriptedDraws = {0, 9, 4};
  EXPECT_EQ(name(), U"105.txt");
  options.rnd_123 = false, options.rnd_user = true;
  options.rnd_str = U"xyz";
  services.scriptedDraws = {2, 2, 0};
  EXPECT_EQ(name(), U"zzx.txt");
  // The bounds pile up over the four names. Each equals the length of the alphabet in use: 26, 26,
  // 10 and 3, three draws apiece.
  EXPECT_EQ(services.drawBounds, (std::vector<int>{26, 26, 26, 26, 26, 26, 10, 10, 10, 3, 3, 3}));
}

// With all three alphabets chosen, draw 1 gives w from the letters. Once they are off it gives 2
// from the digits, still ahead of the user's own string.
TEST_F(ComposerTest, RandomAlphabetOrderPrefersLettersThenDigits) {
  options.rnd_abc = options.rnd_123 = options.rnd_user = true;
  options.rnd_lenn = 1;
  place({kPicRnd});
  services.scriptedDraws = {1};
  EXPECT_EQ(name(), U"w.txt");
  options.rnd_abc = false;
  services.scriptedDraws = {1};
  EXPECT_EQ(name(), U"2.txt");
}

// No script is set, so the draws come from the fake's seeded generator. 600 draws over ten symbols
// make a missing symbol practically impossible unless the bound is too small.
TEST_F(ComposerTest, RandomDigitsReachEverySymbolAndHaveTheLength) {
  options.rnd_abc = false, options.rnd_123 = true;
  options.rnd_lenn = 3;
  place({kPicRnd});
  std::set<char32_t> seen;
  for (int i = 0; i < 200; ++i) {
    const Text n = name();
    ASSERT_EQ(n.size(), 7u);
    for (char32_t c : n.substr(0, 3)) {
      ASSERT_NE(Text(U"1234567890").find(c), Text::npos);
      seen.insert(c);
    }
  }
  EXPECT_EQ(seen.size(), 10u);  // '0', the last symbol, included
}

// The four scripted draws are used from left to right, two for each element, skipping the fixed
// string between them.
TEST_F(ComposerTest, TwoRandomPositionsDrawIndependently) {
  options.rnd_lenn = 2;
  place({kPicRnd, kPicStr, kPicRnd});
  options.ed_str = U"-";
  services.scriptedDraws = {0, 1, 2, 3};
  EXPECT_EQ(name(), U"qw-er.txt");
  EXPECT_EQ(services.drawBounds.size(), 4u);
  int differing = 0;
  for (int i = 0; i < 50; ++i) {
    const Text n = name();
    differing += n.substr(0, 2) != n.substr(3, 2);
  }
  // Two pairs of letters coincide about once in 676 names, so more than 40 differing names out of
  // 50 leaves ample room for chance.
  EXPECT_GT(differing, 40);
}

// An empty alphabet must be caught before any draw: a bound of 0 would hand the fake's
// distribution the range 0 to -1, which is undefined.
TEST_F(ComposerTest, EmptyRandomAlphabetDrawsNothing) {
  options.rnd_abc = false, options.rnd_user = true;
  options.rnd_str.clear();
  place({kPicRnd});
  EXPECT_EQ(name(), U".txt");
  EXPECT_TRUE(services.drawBounds.empty());
}

TEST_F(ComposerTest, RandomSymbolsMayRepeatInTheAlphabet) {
  options.rnd_abc = false, options.rnd_user = true;
  options.rnd_str = U"aab";
  options.rnd_lenn = 9;
  place({kPicRnd});
  int as = 0;
  for (int i = 0; i < 300; ++i) {
    for (char32_t c : name().substr(0, 9)) as += c == U'a';
  }
  // Of 2700 symbols about 1800 should be a. The limit is 1485, above the 1350 expected if the
  // repeated symbol were dropped from the alphabet. The division comes last because 55 / 100 alone
  // is 0 in integers.
  EXPECT_GT(as, 300 * 9 * 55 / 100);  // two thirds expected
}

// ---- Positions and assembly ----

TEST_F(ComposerTest, PositionsWithOtherTextsAddNothing) {
  // Element texts must match exactly. Capitals, a trailing blank or a mere prefix make a position
  // count as empty, without an error.
  place({U"PIC_NAME", U"pic_name ", U"foo", U"pic_", U"Pic_nn"});
  EXPECT_EQ(name(), U".txt");
  EXPECT_EQ(path(), U"/home/u/.txt");
}

// The positions are filled here in reverse and with gaps, yet the name follows their index:
// counter "004", string "s", base name "a".
TEST_F(ComposerTest, PositionsAreReadOneToNineWithNothingBetween) {
  options.ed_str = U"s";
  positions[8] = Text(kPicName);
  positions[3] = Text(kPicStr);
  positions[0] = Text(kPicNn);
  EXPECT_EQ(name(4), U"004sa.txt");
}

TEST_F(ComposerTest, TheDotIsAlwaysWritten) {
  row.extension.clear();
  row.ownPath = U"/home/u/a";
  place({kPicName});
  EXPECT_EQ(name(), U"a.");
  EXPECT_EQ(path(), U"/home/u/a.");
  options.Edit3.clear();
  EXPECT_EQ(name(), U".");
}

// The root folder already ends in a slash, so no second one is added. composeOldName also builds
// its result from the row's folder, base name and extension: it follows the changed folder
// although ownPath stays the same.
TEST_F(ComposerTest, FullPathJoinsFolderAndNameWithOneSlash) {
  place({kPicName});
  EXPECT_EQ(path(), U"/home/u/a.txt");
  EXPECT_EQ(composeOldName(row), U"/home/u/a.txt");
  row.folder = U"/";
  EXPECT_EQ(path(), U"/a.txt");
  EXPECT_EQ(composeOldName(row), U"/a.txt");
  row.extension.clear();
  EXPECT_EQ(composeOldName(row), U"/a.");
}

// The empty Edit4 removes the extension, but the dot remains. The blank before it survives too,
// since composing does no trimming at the end.
TEST_F(ComposerTest, TrailingDotsAndBlanksAreLeftAsComposed) {
  options.Edit4.clear();
  options.ed_str = U"README ";
  place({kPicStr});
  EXPECT_EQ(path(), U"/home/u/README .");
}

// ---- The finishing stage inside the composition ----

TEST_F(ComposerTest, ReplaceNeverTouchesTheExtension) {
  row.baseName = U"txt";
  options.isrepl = true;
  options.Edit6 = U"txt";
  options.Edit7 = U"doc";
  place({kPicName});
  EXPECT_EQ(name(), U"doc.txt");
}

// The text before replacement is "a007-10-". The counter's filler zeros are replaced like typed
// ones, so replacement has to run after the counter is padded.
TEST_F(ComposerTest, ReplaceActsOnEveryElementOfTheName) {
  options.isrepl = true;
  options.Edit6 = U"0";
  options.Edit7 = U"o";
  options.ed_str = U"-10-";
  place({kPicName, kPicNn, kPicStr});
  EXPECT_EQ(name(7), U"aoo7-1o-.txt");
}

TEST_F(ComposerTest, LetterReplacementLeavesTheExtension) {
  row = {U"/d", U"файл", U"док", U"/d/файл.док"};
  options.repllit = true;
  place({kPicName});
  EXPECT_EQ(name(), U"fail.док");
}

// Upper case leaves Cyrillic letters alone, so only the P, which was a capital already, comes out
// large. In the opposite order the Latin result would be raised to "PRIVET".
TEST_F(ComposerTest, CaseComesBeforeLetterReplacement) {
  row.baseName = U"Привет";
  options.iscaps = true;
  options.RadioButton1 = false, options.RadioButton2 = true;
  options.repllit = true;
  place({kPicName});
  EXPECT_EQ(name(), U"Privet.TXT");
}

}  // namespace
}  // namespace tolvira
