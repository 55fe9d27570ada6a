#include "platform/text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <set>
#include <string>

namespace tolvira {
namespace {

// The code point iconv gives for one code page 1251 byte; nothing when iconv has no mapping.
std::optional<char32_t> iconvCp1251(unsigned char byte, iconv_t cd) {
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[8] = {};
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t inLeft = 1, outLeft = sizeof out;
  // Null buffers reset the descriptor to its initial state, so a failed conversion of one byte
  // cannot affect the next.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
    return std::nullopt;
  }
  // Puts the four little-endian bytes together. For byte C0 they are 10 04 00 00, which gives 0x10
  // | 0x04 << 8 = 0x410, the Cyrillic capital А.
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

TEST(Cp1251, EveryByteReadsAsItsCharacterAndWritesBack) {
  // Naming the byte order in "UTF-32LE" keeps iconv from writing a byte order mark first, so the
  // first four bytes of the output are the character.
  iconv_t cd = iconv_open("UTF-32LE", "CP1251");  // an independent table to compare with
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv's value for failure
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::set<char32_t> seen;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop.
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const Text text = cp1251Text(byte);
    ASSERT_EQ(text.size(), 1u) << b;
    seen.insert(text[0]);
    EXPECT_EQ(cp1251Bytes(text), byte) << "byte " << b;
    if (b != 0x98) {  // 0x98 is unassigned
      EXPECT_EQ(iconvCp1251(static_cast<unsigned char>(b), cd), text[0]) << "byte " << b;
    }
  }
  EXPECT_EQ(seen.size(), 256u);  // no two bytes share a character
  // The unassigned byte still needs a character of its own, or the round trip above would fail for
  // it; it reads as the control character with the same number.
  EXPECT_EQ(cp1251Text("\x98"), Text(U"\u0098"));
  iconv_close(cd);
}

TEST(Cp1251, CyrillicAndPunctuation) {
  EXPECT_EQ(cp1251Text("\xC0\xFF\xA8\xB8\xB9\x88"), Text(U"АяЁё№€"));
  EXPECT_EQ(cp1251Bytes(U"Привет, мир"), std::string("\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0"));
}

TEST(Cp1251, CharacterItCannotHoldIsReportedWithItsIndex) {
  struct Case {
    Text text;
    std::size_t badIndex;
  };
  const Case cases[] = {
      {U"ab\u00E9c", 2},       // é: Latin-1, not in the code page
      {U"\u4E2D\u00E9", 0},    // the first bad character is named
      {U"file\U0001F600", 4},  // beyond the basic plane
      {U"x\xDCFF", 1},         // a byte escape of a file name is no character of the code page
  };
  for (const auto& c : cases) {
    // 99 is an index that no case expects, so a call that fails without setting the index is
    // noticed.
    std::size_t bad = 99;
    EXPECT_EQ(cp1251Bytes(c.text, &bad), std::nullopt);
    EXPECT_EQ(bad, c.badIndex);
    EXPECT_EQ(cp1251Bytes(c.text), std::nullopt);  // without an index pointer as well
  }
}

TEST(FsCodec, EverySingleByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const Text text = fsText(byte);
    ASSERT_EQ(text.size(), 1u);
    // ASCII reads as itself; every other lone byte is invalid UTF-8 and becomes U+DC00 + byte.
    EXPECT_EQ(text[0], b < 0x80 ? char32_t(b) : char32_t(0xDC00 + b)) << b;
    EXPECT_EQ(fsBytes(text), byte) << b;
  }
}

TEST(FsCodec, EveryPairOfBytesRoundTrips) {
  std::string pair(2, '\0');
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      pair[0] = static_cast<char>(a);
      pair[1] = static_cast<char>(b);
      // Pairs cover what single bytes cannot: C3 A9 joins into one character, while C3 41 must
      // become an escape followed by a plain A.
      ASSERT_EQ(fsBytes(fsText(pair)), pair) << a << " " << b;
    }
  }
}

TEST(FsCodec, ValidAndInvalidSequences) {
  struct Case {
    const char* what;
    std::string bytes;
    Text text;
  };
  // In a bad sequence each byte is escaped by itself, and decoding goes on after it: E2 82 before
  // "z" gives two escapes and leaves the "z" intact. Overlong forms must be refused too, because
  // C0 AF read as a slash would be written back as the single byte 2F.
  const Case cases[] = {
      {"two-byte", "\xC3\xA9", U"é"},
      {"Cyrillic", "\xD0\xAF", U"Я"},
      {"three-byte", "\xE2\x82\xAC", U"€"},
      {"four-byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"overlong slash", "\xC0\xAF", U"\xDCC0\xDCAF"},
      {"overlong three-byte", "\xE0\x80\xAF", U"\xDCE0\xDC80\xDCAF"},
      {"overlong four-byte", "\xF0\x82\x82\xAC", U"\xDCF0\xDC82\xDC82\xDCAC"},
      {"truncated at the end", "a\xE2\x82", U"a\xDCE2\xDC82"},
      {"truncated before ASCII", "\xE2\x82z", U"\xDCE2\xDC82z"},
      {"encoded surrogate", "\xED\xA0\x80", U"\xDCED\xDCA0\xDC80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\xDCF4\xDC90\xDC80\xDC80"},
      {"lone continuation", "\x80x", U"\xDC80x"},
      {"five-byte lead", "\xF8\x88\x80\x80\x80", U"\xDCF8\xDC88\xDC80\xDC80\xDC80"},
      {"Latin-1 name", "caf\xE9.txt", U"caf\xDCE9.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fsText(c.bytes), c.text) << c.what;
    EXPECT_EQ(fsBytes(c.text), c.bytes) << c.what;
  }
}

// One buffer taken through names of every kind, as the run reuses it from row to row: each
// result is the name's own bytes, whatever the buffer held before, and decodes back.
TEST(FsCodec, BytesIntoAReusedBufferRoundTrip) {
  const std::string names[] = {
      "a much longer name than the next ones.dat",
      "f000001.dat",
      "\xD0\xA4\xD0\x9E\xD0\xA2\xD0\x9E.jpg",  // non-ASCII from the first byte
      "caf\xC3\xA9 \xE2\x82\xAC.txt",          // ASCII, then two- and three-byte characters
      "caf\xE9.txt",                           // an undecodable byte after ASCII
      "\xFF\xFE",
      "",
      "x\xF0\x9F\x98\x80",
      "abc",
  };
  std::string buffer;
  for (const std::string& bytes : names) {
    const Text text = fsText(bytes);
    assignFsBytes(text, buffer);
    EXPECT_EQ(buffer, bytes);
    EXPECT_EQ(fsBytes(text), bytes);
    EXPECT_EQ(fsText(buffer), text);
  }
}

TEST(FsCodec, EscapesAreTheOnlyCharactersThatBecomeSingleHighBytes) {
  // U+DC80..U+DCFF carry bytes 0x80..0xFF; nothing in that range may turn into a NUL or ASCII.
  for (char32_t c = 0xDC80; c <= 0xDCFF; ++c) {
    const std::string bytes = fsBytes(Text(1, c));
    ASSERT_EQ(bytes.size(), 1u);
    // The offset is 0xDC00, so U+DC80 gives byte 80 and U+DCFF gives FF. The cast is needed
    // because char may be signed and would then compare as negative.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c - 0xDC00);
  }
}

TEST(FoldCase, LatinAndCyrillicFoldOtherCharactersStay) {
  // "@" and "[" are the neighbours of A to Z in ASCII, so they catch a range that is one too wide.
  // The escape 0xDCC0 must stay, because folding it would turn one byte of a file name into
  // another.
  const std::pair<char32_t, char32_t> cases[] = {
      {U'A', U'a'}, {U'Z', U'z'}, {U'a', U'a'}, {U'А', U'а'}, {U'Я', U'я'},
      {U'Ё', U'ё'}, {U'Ђ', U'ђ'}, {U'Џ', U'џ'}, {U'Ґ', U'ґ'}, {U'я', U'я'},
      {U'1', U'1'}, {U'_', U'_'}, {U'@', U'@'}, {U'[', U'['}, {0xDCC0, 0xDCC0},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(foldCase(in), out) << std::hex << static_cast<std::uint32_t>(in);
}

TEST(Substring, CopyFollowsThePositionRule) {
  struct Case {
    std::int64_t p, c;
    Text result;
  };
  // Positions count from 1. A position below 1 is taken as 1 without shortening the count, so -5
  // with count 2 still gives "ab"; a count running past the end is cut, so 4 with 99 gives "de".
  const Case cases[] = {
      {1, 3, U"abc"}, {2, 2, U"bc"}, {0, 2, U"ab"}, {-5, 2, U"ab"}, {5, 1, U"e"},
      {6, 1, U""},    {3, 0, U""},   {3, -1, U""},  {4, 99, U"de"},
  };
  for (const auto& c : cases) EXPECT_EQ(copy(U"abcde", c.p, c.c), c.result) << c.p << "," << c.c;
  EXPECT_EQ(copy(U"", 1, 1), U"");
}

TEST(Substring, TrimAndLatinCase) {
  // Control characters such as \x01 are trimmed along with blanks, but only at the two ends; the
  // blank inside "ab c" stays.
  EXPECT_EQ(trim(U" \t\x01 ab c \r\n"), U"ab c");
  EXPECT_EQ(trim(U"   "), U"");
  // Only A to Z change here, unlike in foldCase, which also folds Cyrillic.
  EXPECT_EQ(upperLatin(U"abz Яя é"), U"ABZ Яя é");
  EXPECT_EQ(lowerLatin(U"ABZ Яя É"), U"abz Яя É");
}

}  // namespace
}  // namespace tolvira
