/*
 * Checks the help strings at three levels: the rows that helpTexts returns, the table that
 * fillHelpTable builds from them, and the search that gethelp makes in that table. The fixture
 * gives every described control a made-up address and lets fillHelpTable resolve names to those
 * addresses, so gethelp can be asked by address without a real window. The lookup tests at the end
 * set rows by hand instead, which pins down the order and the limit of the search.
 */
#include "mainwindow/help_texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/help_table.h"

namespace tolvira {
namespace {

const Text kEmail = U"maker@example.org";

// Stand-ins for controls: distinct addresses, only ever compared.
alignas(8) char dummies[300];
// The result must never be dereferenced, as no TComponent lives there. The index must stay below
// 300; the fixture uses 109 addresses, 106 for the described controls and 3 for the extra ones.
const TComponent* fake(std::size_t i) { return reinterpret_cast<const TComponent*>(&dummies[i]); }

std::string utf8(const Text& text) { return toUtf8(text); }

// A window of fake controls: one for every described control, and a few without a row.
class HelpTableTest : public ::testing::Test {
 protected:
  HelpTableTest() {
    // One running index serves both loops, so a control without a row can't share an address with
    // a described one.
    std::size_t next = 0;
    for (const HelpText& text : helpTexts(kEmail)) controls_[text.control] = fake(next++);
    for (const char32_t* name : {U"ListView1", U"Panel2", U"help_butt"})
      controls_[name] = fake(next++);
    fillHelpTable(
        table_,
        [this](const Text& name) {
          // A search with find leaves the map as it is for an unknown name, where operator[] would
          // add an entry with a null address.
          auto it = controls_.find(name);
          return it == controls_.end() ? nullptr : it->second;
        },
        kEmail);
  }

  Text help(const Text& name, bool russian) const {
    // Throws std::out_of_range for a name that is neither described nor among the three extra
    // ones, so a mistyped name can't pass as an empty help text.
    return gethelp(table_, controls_.at(name), russian);
  }

  std::map<Text, const TComponent*> controls_;
  HelpTable table_;
};

TEST(HelpTexts, UsedRowsAreExactlyTheDescribedOnes) {
  // Both ends are included: 2 + 2 + 12 + 72 + 18 rows make the 106 checked below. Rows 2, 5 to 7,
  // 20 and 93 are the gaps.
  const std::pair<int, int> ranges[] = {{0, 1}, {3, 4}, {8, 19}, {21, 92}, {94, 111}};
  std::vector<int> expected;
  for (auto [first, last] : ranges) {
    for (int row = first; row <= last; ++row) expected.push_back(row);
  }
  std::vector<int> rows;
  for (const HelpText& text : helpTexts(kEmail)) rows.push_back(text.row);
  EXPECT_EQ(rows.size(), 106u);
  EXPECT_EQ(rows, expected);  // also the ascending order
}

// The fixture keys its addresses by control name, so a second row for the same control would
// overwrite the first address. The set reports a repeat through the false second member of insert.
TEST(HelpTexts, NoControlStandsInTwoRows) {
  std::set<Text> names;
  for (const HelpText& text : helpTexts(kEmail)) {
    EXPECT_FALSE(text.control.empty()) << "row " << text.row;
    EXPECT_TRUE(names.insert(text.control).second) << utf8(text.control);
  }
}

TEST(HelpTexts, EveryTextFitsCodePage1251) {
  // An empty optional from cp1251Bytes means that the text has a character without a code in that
  // page.
  for (const HelpText& text : helpTexts(kEmail)) {
    EXPECT_TRUE(cp1251Bytes(text.rus).has_value()) << "row " << text.row;
    EXPECT_TRUE(cp1251Bytes(text.eng).has_value()) << "row " << text.row;
    EXPECT_FALSE(text.rus.empty()) << "row " << text.row;
    // Only the letter-replacement rows lack an English text.
    EXPECT_EQ(text.eng.empty(), text.row >= 107) << "row " << text.row;
  }
}

TEST(HelpTexts, MailRowNamesTheConfiguredAddress) {
  for (const Text& email : {Text(U"a@b.c"), Text(U"someone.else@mail.example")}) {
    const std::vector<HelpText> texts = helpTexts(email);
    // Index 4 holds row 8 because only rows 0, 1, 3 and 4 come before it. The assertion on the row
    // number stops the test if that order changes.
    const HelpText& row8 = texts.at(4);
    ASSERT_EQ(row8.row, 8);
    EXPECT_EQ(row8.control, U"Label3");
    EXPECT_EQ(row8.rus, U"Письмо автору на " + email);
    EXPECT_EQ(row8.eng, U"Letter to Brelvox");
  }
}

struct Case {
  int row;
  const char32_t* control;
  const char32_t* rus;
  const char32_t* eng;
};

// The rows whose texts carry a rule of their own, and samples of the two patterns.
const Case kCases[] = {
    {10, U"SpeedButton3", U"ПУСК!", U"START!"},
    {16, U"SpeedButton4", U"Сохранить параметры", U"Save parameters"},
    {17, U"SpeedButton5", U"Восстановить параметры", U"Load parameters"},
    {18, U"l_rus", U"Строка помощи на русском", U"Строка помощи на русском"},
    {19, U"l_eng", U"Help string on english", U"English help string"},
    {15, U"Edit4", U"Маска для нового типа файла", U"New extention mask"},
    {21, U"pic_name", U"Елемент \"имя\". Перетащите его в любую позицию нового имени",
     U"Element \"name\". Drag it to new name position"},
    {27, U"pic_ftime", U"Елемент \"время файла\". Перетащите его в любую позицию нового имени",
     U"Element \"file time\". Drag it to new name position"},
    {29, U"pic_rnd", U"Елемент \"случайная строка\". Перетащите его в любую позицию нового имени",
     U"Element \"random string\". Drag it to new name position"},
    {30, U"get_1", U"Позиция 1 нового имени. Нажмите чтобы очистить",
     U"New name position 1. Push to reset"},
    {33, U"get_4", U"Позиция 4 нового имени. Нажмите чтобы очистить",
     U"New name position 4. Push to reset"},
    {38, U"get_9", U"Позиция 9 нового имени. Нажмите чтобы очистить",
     U"New name position 9. Push to reset"},
    {40, U"TabSheet2", U"Панель настройки элемента \"имя\"", U"Element \"name parameters bar\""},
    {84, U"TabSheet10", U"Панель настройки эелемента \"случайная строка\" ",
     U"Element \"rendom string\" parameters bar"},
    {107, U"repllit", U"Выключатель режима замены букв русского и латинского алфавита", U""},
    {108, U"rus2lat", U"Замена русских букв на латинские транслитом", U""},
    {109, U"lat2rus", U"Замена латинских букв русскими транслитом", U""},
    {110, U"qwerty", U"Замена русских букв латинскими по клавиатуре", U""},
    {111, U"qwerty2", U"Замена латинских букв русскими по клавиатуре", U""},
};

TEST_F(HelpTableTest, ShowsEachControlsTextInTheChosenLanguage) {
  std::map<int, HelpText> byRow;
  // With a repeated row number emplace would keep the first entry.
  for (const HelpText& text : helpTexts(kEmail)) byRow.emplace(text.row, text);
  for (const Case& c : kCases) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    // Checked first because at() below would throw for a missing row.
    ASSERT_EQ(byRow.count(c.row), 1u);
    EXPECT_EQ(byRow.at(c.row).control, c.control);
    EXPECT_EQ(help(c.control, true), c.rus);
    EXPECT_EQ(help(c.control, false), c.eng);
  }
}

TEST_F(HelpTableTest, MailLinkRowShowsTheAddress) {
  EXPECT_EQ(help(U"Label3", true), U"Письмо автору на maker@example.org");
  EXPECT_EQ(help(U"Label3", false), U"Letter to Brelvox");
}

TEST_F(HelpTableTest, ControlWithoutRowGivesEmptyText) {
  for (const char32_t* name : {U"ListView1", U"Panel2", U"help_butt"}) {
    EXPECT_EQ(help(name, true), U"") << utf8(name);
    EXPECT_EQ(help(name, false), U"") << utf8(name);
  }
  // Unused rows hold a null control too, but their texts are empty, so a null control gives an
  // empty text whether or not it matches one of them.
  EXPECT_EQ(gethelp(table_, nullptr, true), U"");
}

TEST_F(HelpTableTest, FillLeavesTheUnusedRowsEmpty) {
  // Rows are split by what helpTexts lists, not by fixed numbers, so this test follows the list
  // when it changes. A used row needs a resolved control; an unused one must have neither control
  // nor texts.
  std::set<int> used;
  for (const HelpText& text : helpTexts(kEmail)) used.insert(text.row);
  for (int i = 0; i < kHelpTableSize; ++i) {
    const Tobjarr& row = table_[static_cast<std::size_t>(i)];
    if (used.count(i) != 0) {
      EXPECT_NE(row.obj, nullptr) << "row " << i;
    } else {
      EXPECT_EQ(row.obj, nullptr) << "row " << i;
      EXPECT_TRUE(row.rus.empty() && row.eng.empty()) << "row " << i;
    }
  }
}

TEST(HelpLookup, LastMatchAmongTheLookupRowsWins) {
  const TComponent* control = fake(0);
  HelpTable table;
  // The same control stands in rows 5 and 40, with another control in row 7 between them. Row 40
  // must win, so the search can't stop at its first match.
  table[5] = {control, U"пять", U"five"};
  table[40] = {control, U"сорок", U"forty"};
  table[7] = {fake(1), U"другой", U"other"};
  EXPECT_EQ(gethelp(table, control, true), U"сорок");
  EXPECT_EQ(gethelp(table, control, false), U"forty");

  // Row 149 is the last one searched, and it now overrides row 40.
  table[149] = {control, U"последняя", U"last"};
  EXPECT_EQ(gethelp(table, control, true), U"последняя");
  EXPECT_EQ(gethelp(table, control, false), U"last");
}

TEST(HelpLookup, RowsFrom150AreNeverRead) {
  const TComponent* control = fake(0);
  HelpTable table;
  // Rows 150 and 199 exist in the table but lie beyond the search, so a control found only there
  // has no help.
  table[150] = {control, U"за пределом", U"beyond"};
  table[199] = {control, U"за пределом", U"beyond"};
  EXPECT_EQ(gethelp(table, control, true), U"");
  EXPECT_EQ(gethelp(table, control, false), U"");

  // Row 3 is found although the later rows 150 and 199 name the same control; if they were read,
  // the last match would give "beyond".
  table[3] = {control, U"три", U"three"};
  EXPECT_EQ(gethelp(table, control, true), U"три");
  EXPECT_EQ(gethelp(table, control, false), U"three");
}

}  // namespace
}  // namespace tolvira
