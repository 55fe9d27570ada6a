#include "mainwindow/collation.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cwchar>
#include <string>

namespace tolvira {
namespace {

// wchar_t is 32 bits on Linux, so a text is a wide string as it stands, and a key written as
// wide characters is a key of char32_t. A NUL (no file name holds one) ends the text for the C
// functions.
static_assert(sizeof(wchar_t) == sizeof(char32_t));

const wchar_t* wide(const Text& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

// The last text a key was made for, under which collation: a column of a big folder repeats its
// texts (one extension, a few dates), and a key costs far more than comparing two texts.
struct LastKey {
  std::string collation;
  Text text;
  Text key;
  bool valid = false;
};

// The first 16 bytes of a key in an order-keeping byte form (UTF-8, extended to 31 bits),
// zero-padded: two keys whose prefixes differ compare as their prefixes do. A code past 31 bits
// fills the rest with 0xFF, above every byte the form uses, which keeps that rule.
struct Prefix {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

Prefix prefixOf(std::u32string_view key) {
  unsigned char bytes[16] = {};
  std::size_t n = 0;
  const auto put = [&](unsigned v) {
    if (n < 16) bytes[n++] = static_cast<unsigned char>(v);
  };
  for (char32_t c : key) {
    if (n >= 16) break;
    const std::uint32_t v = c;
    if (v < 0x80) {
      put(v);
      continue;
    }
    if (v >= 0x80000000u) {
      while (n < 16) bytes[n++] = 0xFF;
      break;
    }
    // Continuation bytes after a lead byte that holds the length.
    const int tail = v < 0x800 ? 1 : v < 0x10000 ? 2 : v < 0x200000 ? 3 : v < 0x4000000 ? 4 : 5;
    static constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    put(kLead[tail] | (v >> (6 * tail)));
    for (int k = tail - 1; k >= 0; --k) put(0x80 | ((v >> (6 * k)) & 0x3F));
  }
  Prefix p;
  for (int i = 0; i < 8; ++i) {
    p.high = p.high << 8 | bytes[i];
    p.low = p.low << 8 | bytes[8 + i];
  }
  return p;
}

// A key to sort and its place. Flat, with the key's prefix in it, so that most comparisons
// read no characters: on a big folder, reading the keys' characters costs mostly cache misses.
struct Placed {
  Prefix prefix;
  std::u32string_view key;
  std::size_t place;
};

}  // namespace

void useUserCollation() { std::setlocale(LC_COLLATE, ""); }

bool codepointCollation() {
  const char* name = std::setlocale(LC_COLLATE, nullptr);
  if (name == nullptr) return true;
  const std::string_view n(name);
  return n == "C" || n == "POSIX" || n.starts_with("C.");
}

Text collationKey(const Text& text) {
  if (codepointCollation()) return text;
  const char* name = std::setlocale(LC_COLLATE, nullptr);
  thread_local LastKey last;
  if (last.valid && last.text == text && last.collation == name) return last.key;

  // One buffer for every key, grown when a key does not fit: most keys are then made by one
  // call, written where they are read.
  thread_local std::wstring buffer(256, L'\0');
  std::size_t n = std::wcsxfrm(buffer.data(), wide(text), buffer.size());
  if (n == static_cast<std::size_t>(-1)) return text;  // the collation cannot order it
  if (n >= buffer.size()) {
    buffer.assign(n + 1, L'\0');
    n = std::wcsxfrm(buffer.data(), wide(text), buffer.size());
  }
  last.collation = name;
  last.text = text;
  last.key.assign(reinterpret_cast<const char32_t*>(buffer.data()), n);
  last.valid = true;
  return last.key;
}

std::vector<std::size_t> sortedPlaces(const std::vector<std::u32string_view>& keys,
                                      bool lengthFirst) {
  std::vector<Placed> placed;
  placed.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) placed.push_back({prefixOf(keys[i]), keys[i], i});
  std::stable_sort(placed.begin(), placed.end(), [lengthFirst](const Placed& a, const Placed& b) {
    if (lengthFirst && a.key.size() != b.key.size()) return a.key.size() < b.key.size();
    if (a.prefix.high != b.prefix.high) return a.prefix.high < b.prefix.high;
    if (a.prefix.low != b.prefix.low) return a.prefix.low < b.prefix.low;
    return a.key < b.key;
  });
  std::vector<std::size_t> places;
  places.reserve(placed.size());
  for (const Placed& p : placed) places.push_back(p.place);
  return places;
}

}  // namespace tolvira
