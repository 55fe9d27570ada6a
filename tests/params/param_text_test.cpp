// The byte form: how bytes split into the 85 lines, and which values a file can hold.

#include "params/param_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "params/line_layout.h"
#include "platform/errors.h"

namespace tolvira {
namespace {

// The messages for unsavable values name the control, so two lines with one name could not be told
// apart. Reserved lines belong to no control and are left out of the set.
TEST(LineLayout, NamesEveryControlOnce) {
  std::set<std::u32string_view> seen;
  for (const ParamLine& line : kParamLines) {
    if (line.kind == LineKind::reserved) {
      EXPECT_TRUE(line.control.empty());
      continue;
    }
    // insert gives false in second when the name is already there, which points at the repeated
    // one.
    EXPECT_TRUE(seen.insert(line.control).second) << toUtf8(Text(line.control));
  }
}

// The bytes are a std::string and not a C string, so that a case can hold a NUL.
struct SplitCase {
  const char* what;
  std::string bytes;
  std::vector<Text> first;  // the first lines; every later one is empty
};

TEST(SplitParamLines, LinesEndAtCarriageReturnsAndTheTextAtCode26) {
  // Some literals are cut after \x1A because a hex escape takes in all hex digits that follow:
  // with "c" attached it would be read as \x1Ac.
  const SplitCase cases[] = {
      {"nothing", "", {}},
      {"CR LF", "a\r\nb\r\n", {U"a", U"b"}},
      {"a last line without its end", "a\r\nb", {U"a", U"b"}},
      {"CR alone", "a\rb", {U"a", U"b"}},
      {"LF alone is part of the line", "a\nb\r\nc", {U"a\nb", U"c"}},
      {"only one LF after a CR is skipped", "a\r\n\nb", {U"a", U"\nb"}},
      {"CR CR LF", "a\r\r\nb", {U"a", U"", U"b"}},
      {"LF CR", "a\n\rb", {U"a\n", U"b"}},
      {"code 26 ends the text",
       "a\r\nb\x1A"
       "c\r\nd",
       {U"a", U"b"}},
      {"code 26 first",
       "\x1A"
       "a\r\n",
       {}},
      {"blanks kept", " a \r\n\t\r\n", {U" a ", U"\t"}},
      {"code page 1251", "\xC0\xFF\x88\xA8\x98", {U"Ая€Ё\x98"}},
      {"a NUL is a character", std::string("a\0b", 3), {Text(U"a\0b", 3)}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ParamLines lines = splitParamLines(c.bytes);
    // Runs over all the lines, not just the expected ones, so text that slips into a later line is
    // found too.
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i], i < c.first.size() ? c.first[i] : Text()) << "line " << i + 1;
  }
}

TEST(SplitParamLines, ReadsExactly85Lines) {
  std::string bytes;
  for (int n = 1; n <= 90; ++n) bytes += std::to_string(n) + "\r\n";
  const ParamLines lines = splitParamLines(bytes);
  EXPECT_EQ(lines[0], U"1");
  EXPECT_EQ(lines[84], U"85");
}

TEST(EncodeParamLines, WritesEachLineInCodePage1251WithCrLf) {
  ParamLines lines;
  lines[0] = U"pic_nn";
  lines[19] = U" Ж€ ";
  lines[25] = U"a\nb";  // a line feed is an ordinary character and reads back
  const EncodedParamLines encoded = encodeParamLines(lines);
  EXPECT_EQ(encoded[0], "pic_nn\r\n");
  EXPECT_EQ(encoded[1], "\r\n");
  EXPECT_EQ(encoded[19], " \xC6\x88 \r\n");
  std::string bytes;
  for (const std::string& line : encoded) bytes += line;
  // Reading back must give equal lines, including the blanks, the line feed and the lines left
  // empty.
  EXPECT_EQ(splitParamLines(bytes), lines);
}

// The index counts from 0 while the message counts positions from 1; lines after the positions are
// named by their control.
TEST(EncodeParamLines, NamesTheControlOfAValueItCannotHold) {
  const struct {
    std::size_t index;
    Text value;
    const char* message;
  } cases[] = {
      {0, U"ä→", "position 1: the text holds a character that cannot be saved in a parameter file"},
      {18, U"a\rb", "Edit4: the text holds a character that cannot be saved in a parameter file"},
      {61, U"\x1A", "rnd_str: the text holds a character that cannot be saved in a parameter file"},
      {39, U"/x\xDC80",
       "DirectoryListBox1: the folder name holds a character that cannot be saved in a "
       "parameter file"},
  };
  for (const auto& c : cases) {
    // All other lines are empty and can be saved, so the error can only come from the value set
    // here.
    ParamLines lines;
    lines[c.index] = c.value;
    try {
      encodeParamLines(lines);
      ADD_FAILURE() << "encoded line " << c.index + 1;
    } catch (const TolviraError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace tolvira
