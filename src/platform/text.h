#pragma once
// Text: one element per character; positions count characters. The conversions between Text
// and the byte forms the system meets (file-system names, parameter files) live here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvira {

using Text = std::u32string;

/// File-system bytes to Text: UTF-8; every byte b that is not part of valid UTF-8 (always
/// 0x80-0xFF) becomes U+DC00 + b, one of U+DC80..U+DCFF, so that fsBytes(fsText(s)) == s for
/// every byte string s.
Text fsText(std::string_view bytes);
/// Text to file-system bytes: UTF-8, except that U+DC80..U+DCFF become the byte they carry.
std::string fsBytes(const Text& text);
/// fsBytes into out, whose storage is kept for the next name.
void assignFsBytes(std::u32string_view text, std::string& out);

/// Plain UTF-8 (for messages and literals from the program itself). Same rules as fsText.
inline Text fromUtf8(std::string_view bytes) { return fsText(bytes); }
inline std::string toUtf8(const Text& text) { return fsBytes(text); }

/// Code page 1251 bytes to Text: every one of the 256 bytes reads as a character
/// (0x98, which the code page leaves unassigned, reads as U+0098).
Text cp1251Text(std::string_view bytes);
/// Text to code page 1251. Gives nothing when a character cannot be written; then
/// *badIndex (when given) holds the index of the first such character.
std::optional<std::string> cp1251Bytes(const Text& text, std::size_t* badIndex = nullptr);

/// The substring rule of the whole system: c characters from position p (1-based).
/// p below 1 counts from 1 without shortening c; p past the end or c <= 0 gives the empty
/// text; a c that runs past the end stops there.
Text copy(const Text& text, std::int64_t p, std::int64_t c);

/// Removes the leading and trailing characters of code 32 and below.
Text trim(const Text& text);

/// Letter case of the Latin letters a-z and A-Z only; every other character stays.
char32_t upperLatin(char32_t c);
char32_t lowerLatin(char32_t c);
Text upperLatin(const Text& text);
Text lowerLatin(const Text& text);

/// Case folding for name matching: Latin and Cyrillic letters fold to lower case. Inline, as
/// pattern matching folds every character it compares.
inline char32_t foldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;  // А-Я
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;  // Ѐ-Џ (Ё among them)
  if (c == 0x0490) return 0x0491;                   // Ґ
  return c;
}

}  // namespace tolvira
