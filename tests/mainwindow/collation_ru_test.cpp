// Collation under ru_RU.UTF-8, the locale built into the build tree: names sort as a Russian
// user reads them, letter case aside at the first level and "е" and "ё" one letter there, where
// the order of character codes puts every capital before every small letter and "ё" last.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "mainwindow/collation.h"
#include "mainwindow/grid_fixture.h"
#include "mainwindow/grid_row.h"

namespace tolvira::test {
namespace {

/// LC_COLLATE is ru_RU.UTF-8 from the build tree's locale folder while it lives.
struct RussianCollation {
  RussianCollation() {
#ifdef TOLVIRA_LOCALE_DIR
    ::setenv("LOCPATH", TOLVIRA_LOCALE_DIR, 1);
    active = std::setlocale(LC_COLLATE, "ru_RU.UTF-8") != nullptr;
#endif
  }
  ~RussianCollation() {
    std::setlocale(LC_COLLATE, "C");
    ::unsetenv("LOCPATH");
  }
  bool active = false;
};

// In the order a Russian reader expects; the character codes give another.
const std::vector<Text> kInRussianOrder = {U"Alpha", U"zeta", U"абв", U"Бык", U"еда",
                                           U"ёж",    U"ёлка", U"Ель", U"жук", U"Яма"};

std::vector<Text> reversed(std::vector<Text> texts) { return {texts.rbegin(), texts.rend()}; }

std::vector<Text> inOrder(const std::vector<Text>& texts, const std::vector<std::size_t>& order) {
  std::vector<Text> out;
  for (std::size_t place : order) out.push_back(texts[place]);
  return out;
}

int sign(int v) { return (v > 0) - (v < 0); }

TEST(RussianCollationTest, KeysCompareAsTheLocaleComparesTheNames) {
  RussianCollation russian;
  ASSERT_TRUE(russian.active) << "the ru_RU.UTF-8 locale of the build tree did not load";
  ASSERT_FALSE(codepointCollation());
  for (const Text& a : kInRussianOrder)
    for (const Text& b : kInRussianOrder) {
      const std::wstring wa(a.begin(), a.end()), wb(b.begin(), b.end());
      const Text ka = collationKey(a), kb = collationKey(b);
      EXPECT_EQ(sign(ka.compare(kb)), sign(std::wcscoll(wa.c_str(), wb.c_str())))
          << toUtf8(a) << " " << toUtf8(b);
    }
  const std::vector<Text> names = reversed(kInRussianOrder);
  EXPECT_EQ(inOrder(names, gridOrder(0, names)), kInRussianOrder);
}

// The sort keeps only the first bytes of each key: texts that share them (long common starts,
// texts equal but for case or "е"/"ё", repeats) must still come in wcscoll's order, equal
// texts in their places' order; texts already in order come as they are.
TEST(RussianCollationTest, CollatedPlacesOrderAsWcscollDoes) {
  RussianCollation russian;
  ASSERT_TRUE(russian.active) << "the ru_RU.UTF-8 locale of the build tree did not load";
  std::vector<Text> texts;
  const Text start = U"отчёт_за_декабрь_две_тысячи_";
  for (const Text& name : kInRussianOrder) {
    texts.push_back(start + name);
    texts.push_back(name);
    texts.push_back(start + name + U"_копия");
  }
  for (const Text& text : std::vector<Text>(texts)) texts.push_back(text);  // every text twice
  texts.push_back(start + U"ЕЛЬ");
  texts.push_back(start + U"ель");
  texts.push_back(U"");
  const auto wcscollOrder = [](const std::vector<Text>& in) {
    std::vector<std::size_t> places(in.size());
    for (std::size_t i = 0; i < places.size(); ++i) places[i] = i;
    std::stable_sort(places.begin(), places.end(), [&in](std::size_t a, std::size_t b) {
      return std::wcscoll(reinterpret_cast<const wchar_t*>(in[a].c_str()),
                          reinterpret_cast<const wchar_t*>(in[b].c_str())) < 0;
    });
    return places;
  };
  const auto collated = [](const std::vector<Text>& in) {
    return collatedPlaces(in.size(), [&in](std::size_t i, Text& out) { out = in[i]; });
  };
  for (const std::vector<Text>& in : {texts, reversed(texts), inOrder(texts, wcscollOrder(texts))})
    EXPECT_EQ(collated(in), wcscollOrder(in));
}

class RussianGridTest : public GridTest {
 protected:
  RussianCollation russian;
};

// A click on the base-name header sorts the rows in the reader's order.
TEST_F(RussianGridTest, BaseNameHeaderSortsInTheReadersOrder) {
  ASSERT_TRUE(russian.active) << "the ru_RU.UTF-8 locale of the build tree did not load";
  for (const Text& name : reversed(kInRussianOrder)) file(toUtf8(name) + ".txt");
  TForm0& f = windowOn();
  f.ListView1.userColumnClick(1);
  EXPECT_EQ(column(1), kInRussianOrder);
}

}  // namespace
}  // namespace tolvira::test
