#include "platform/text.h"

#include <array>

namespace tolvira {
namespace {

// A byte b (0x80-0xFF) that is not part of valid UTF-8 is carried as U+DC00 + b, that is
// U+DC80-U+DCFF. Bytes below 0x80 are always valid, so they never need an escape.
constexpr char32_t kEscapeBase = 0xDC00;
constexpr char32_t kEscapeFirst = 0xDC80;
constexpr char32_t kEscapeLast = 0xDCFF;

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence at bytes[i], and its code point; 0 when not valid.
std::size_t decodeOne(std::string_view bytes, std::size_t i, char32_t& out) {
  // The lead byte gives the length, its payload bits and the smallest code point that needs that
  // length; each continuation byte then adds six bits. D0 90 starts with 0x10 and becomes 0x10 <<
  // 6 | 0x10 = U+0410.
  const auto b0 = static_cast<unsigned char>(bytes[i]);
  if (b0 < 0x80) {
    out = b0;
    return 1;
  }
  std::size_t len;
  char32_t cp;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the input is invalid, and this test keeps the loop inside the
  // view.
  if (i + len > bytes.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(bytes[i + k]);
    if (!isContinuation(b)) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects overlong forms (C0 80 gives 0, below 0x80), values past Unicode and surrogates. The
  // surrogate test also protects the escapes: ED B2 80 would decode to U+DC80, which fsBytes
  // writes as the single byte 80, so the name would change.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return len;
}

// The reverse of decodeOne: U+0410 gives 0xC0 | 0x10 and 0x80 | 0x10, the bytes D0 90.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Code page 1251, bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F. The code page leaves
// 0x98 unassigned; it reads as U+0098 so that every byte has a character.
constexpr std::array<char32_t, 64> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

char32_t cp1251Char(unsigned char b) {
  if (b < 0x80) return b;
  // The two letter ranges run in step: 0xE0 gives 0x0410 + 0x20 = U+0430.
  if (b >= 0xC0) return 0x0410 + (b - 0xC0);
  return kCp1251High[b - 0x80];
}

std::optional<unsigned char> cp1251Byte(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
  // The table position gives the byte: U+0401 stands at index 40, so it is 0x80 + 40 = 0xA8. A
  // character such as U+0080 is in neither range nor table and gives nothing.
  for (std::size_t i = 0; i < kCp1251High.size(); ++i) {
    if (kCp1251High[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

Text fsText(std::string_view bytes) {
  // Never more characters than bytes: written in place, then cut to the count.
  Text out(bytes.size(), U'\0');
  std::size_t n = 0;
  std::size_t i = 0;
  // Most names are ASCII: one character a byte until the first byte that is not.
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) {
    out[n++] = static_cast<unsigned char>(bytes[i++]);
  }
  if (i == bytes.size()) return out;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    char32_t cp;
    const std::size_t len = decodeOne(bytes, i, cp);
    if (len == 0) {
      out[n++] = kEscapeBase + b;
      ++i;
    } else {
      out[n++] = cp;
      i += len;
    }
  }
  out.resize(n);
  return out;
}

void assignFsBytes(std::u32string_view text, std::string& out) {
  // ASCII is one byte a character, written in place; the rest is appended as it is encoded.
  out.resize(text.size());
  char* const ascii = out.data();  // once: a write through char* could be to the string itself
  std::size_t i = 0;
  for (; i < text.size() && text[i] < 0x80; ++i) ascii[i] = static_cast<char>(text[i]);
  if (i == text.size()) return;
  out.resize(i);
  out.reserve(i + 4 * (text.size() - i));
  for (; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c >= kEscapeFirst && c <= kEscapeLast) {
      out += static_cast<char>(c - kEscapeBase);
    } else {
      appendUtf8(out, c);
    }
  }
}

std::string fsBytes(const Text& text) {
  std::string out;
  assignFsBytes(text, out);
  return out;
}

Text cp1251Text(std::string_view bytes) {
  Text out;
  out.reserve(bytes.size());
  for (char b : bytes) out += cp1251Char(static_cast<unsigned char>(b));
  return out;
}

std::optional<std::string> cp1251Bytes(const Text& text, std::size_t* badIndex) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = cp1251Byte(text[i]);
    if (!b) {
      // Written only on failure; after a success the caller's index keeps its earlier value.
      if (badIndex) *badIndex = i;
      return std::nullopt;
    }
    out += static_cast<char>(*b);
  }
  return out;
}

Text copy(const Text& text, std::int64_t p, std::int64_t c) {
  if (p < 1) p = 1;
  const auto len = static_cast<std::int64_t>(text.size());
  if (p > len || c <= 0) return {};
  // Compares c with the room left instead of computing p + c, which could overflow for a huge c.
  // With 5 characters, p = 4 and c = 10, c becomes 2.
  if (c > len - p + 1) c = len - p + 1;
  return text.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(c));
}

Text trim(const Text& text) {
  // In a text of blanks only, b reaches e, the second loop does not run and the result is empty.
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] <= U' ') ++b;
  while (e > b && text[e - 1] <= U' ') --e;
  return text.substr(b, e - b);
}

char32_t upperLatin(char32_t c) { return (c >= U'a' && c <= U'z') ? c - 32 : c; }
char32_t lowerLatin(char32_t c) { return (c >= U'A' && c <= U'Z') ? c + 32 : c; }

Text upperLatin(const Text& text) {
  Text out = text;
  for (auto& c : out) c = upperLatin(c);
  return out;
}

Text lowerLatin(const Text& text) {
  Text out = text;
  for (auto& c : out) c = lowerLatin(c);
  return out;
}

}  // namespace tolvira
