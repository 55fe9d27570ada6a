#include <gtest/gtest.h>

#include <string>

#include "platform/filesys.h"

namespace tolvira {
namespace {

struct PatternCase {
  Text name, pattern;
  bool matches;
};

TEST(Pattern, MatchesTable) {
  const Text longA(200, U'a');
  const PatternCase cases[] = {
      // "?" is exactly one character
      {U"a.txt", U"?.txt", true},
      {U"ab.txt", U"?.txt", false},
      {U".txt", U"?.txt", false},
      {U"a.jpg", U"a.???", true},
      {U"a.jp", U"a.???", false},
      {U"a.jpeg", U"a.???", false},
      // "*" is any run, the empty one included
      {U"abc", U"a*c", true},
      {U"ac", U"a*c", true},
      {U"abc", U"a*b", false},
      {U"aXbYc", U"a*b*c", true},
      {U"", U"*", true},
      {U"abc", U"", false},
      {U"", U"", true},
      {U"abc", U"**", true},
      // "*.*" and a final ".*" also take names without a dot
      {U"README", U"*.*", true},
      {U"a.b.c", U"*.*", true},
      {U".hidden", U"*.*", true},
      {U"README", U"readme.*", true},
      {U"README.md", U"readme.*", true},
      {U"READMEX", U"readme.*", false},
      {U"a.b", U"a.b.*", true},
      {U"README", U"*.txt", false},
      {U"README", U"*.", false},
      // letter case ignored, Latin and Cyrillic alike
      {U"IMG_0001.JPG", U"*.jpg", true},
      {U"a.TXT", U"A.txt", true},
      {U"ФОТО.JPG", U"фото.*", true},
      {U"Ёлка", U"ёлка", true},
      {U"ЇЖАК", U"їжак", true},
      {U"файл", U"ФАЙЛ", true},
      {U"файл", U"фаил", false},
      // a leading "*" before plain characters: the name's end decides, letter case ignored
      {U"ФОТО.JPG", U"*.jpg", true},
      {U"отчёт.ДОК", U"*.док", true},
      {U"ОТЧЁТ.док", U"*Ёт.ДОК", true},
      {U"отчет.док", U"*ёт.док", false},
      {U"Ґанок", U"*ґанок", true},
      {U"a.txt", U"*a.txt", true},
      {U"txt", U"*.txt", false},
      {U".txt", U"*.txt", true},
      {U"a.txt.bak", U"*.txt", false},
      {U"", U"*x", false},
      {U"\xDCE9.txt", U"*\xDCE9.TXT", true},
      {U"\xDCC9.txt", U"*\xDCE9.txt", false},
      // wildcards in a name are plain characters to a pattern
      {U"a*b", U"a?b", true},
      {U"a?b", U"a*", true},
      // escapes of non-UTF-8 bytes match like any character
      {U"\xDCFF.txt", U"?.txt", true},
      // backtracking stays cheap: an exponential matcher would not finish these
      {longA, U"*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b", false},
      {longA + U"b", U"*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b", true},
      {longA, U"*?*?*?*?*?*?*?*?*?*?*?*?*?*?b", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches)
        << fsBytes(c.name) << " against " << fsBytes(c.pattern);
  }
}

TEST(Pattern, HasWildcards) {
  EXPECT_TRUE(hasWildcards(U"*.txt"));
  EXPECT_TRUE(hasWildcards(U"a?"));
  EXPECT_FALSE(hasWildcards(U"a.txt"));
  EXPECT_FALSE(hasWildcards(U""));
}

}  // namespace
}  // namespace tolvira
