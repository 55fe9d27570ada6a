#include "mainwindow/collation.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <stdexcept>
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

// Appends the code in the order-keeping byte form: UTF-8, extended to 31 bits with leads 0xF8
// and 0xFC, and to 32 bits with lead 0xFE. The forms are prefix-free and a greater code never
// gets smaller bytes, so byte strings compare as the codes do.
template <typename Put>
void putCode(std::uint32_t v, const Put& put) {
  if (v < 0x80) {
    put(v);
    return;
  }
  // Continuation bytes after a lead byte that holds the length.
  const int tail = v < 0x800      ? 1
                   : v < 0x10000  ? 2
                   : v < 0x200000 ? 3
                   : v < 0x4000000 ? 4
                   : v < 0x80000000u ? 5
                                     : 6;
  static constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE};
  put(kLead[tail] | (tail == 6 ? 0 : v >> (6 * tail)));
  for (int k = tail - 1; k >= 0; --k) put(0x80 | ((v >> (6 * k)) & 0x3F));
}

// The first 16 bytes of a key in the byte form, zero-padded: two keys whose prefixes differ
// compare as their prefixes do.
struct Prefix {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

Prefix prefixOfBytes(std::string_view bytes) {
  unsigned char b[16] = {};
  for (std::size_t i = 0; i < 16 && i < bytes.size(); ++i) b[i] = static_cast<unsigned char>(bytes[i]);
  Prefix p;
  for (int i = 0; i < 8; ++i) {
    p.high = p.high << 8 | b[i];
    p.low = p.low << 8 | b[8 + i];
  }
  return p;
}

Prefix prefixOf(std::u32string_view key) {
  char bytes[16 + 7];
  std::size_t n = 0;
  const auto put = [&](unsigned v) { bytes[n++] = static_cast<char>(v); };
  for (char32_t c : key) {
    if (n >= 16) break;
    putCode(static_cast<std::uint32_t>(c), put);
  }
  return prefixOfBytes(std::string_view(bytes, std::min<std::size_t>(n, 16)));
}
Prefix prefixOf(std::string_view key) { return prefixOfBytes(key); }

// A key to sort, by its place. Flat and small, with the key's prefix and length in it, so that
// most comparisons read no characters (on a big folder reading them costs mostly cache misses)
// and the sort of many keys needs little memory beside them.
struct Placed {
  Prefix prefix;
  std::uint32_t length;  // at most 2^32 - 1: a longer key compares by its own length
  std::uint32_t place;
};

template <typename View>
std::vector<std::size_t> sortedPlacesOf(const std::vector<View>& keys, bool lengthFirst) {
  if (keys.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("too many keys to sort");
  std::vector<Placed> placed;
  placed.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto length = std::min<std::size_t>(keys[i].size(), std::numeric_limits<std::uint32_t>::max());
    placed.push_back({prefixOf(keys[i]), static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(i)});
  }
  // Equal keys keep the order of their places, so the sort needs no buffer of a stable one.
  std::sort(placed.begin(), placed.end(), [&keys, lengthFirst](const Placed& a, const Placed& b) {
    if (lengthFirst && a.length != b.length) return a.length < b.length;
    if (a.prefix.high != b.prefix.high) return a.prefix.high < b.prefix.high;
    if (a.prefix.low != b.prefix.low) return a.prefix.low < b.prefix.low;
    const View& ka = keys[a.place];
    const View& kb = keys[b.place];
    if (lengthFirst && ka.size() != kb.size()) return ka.size() < kb.size();
    if (ka != kb) return ka < kb;
    return a.place < b.place;
  });
  std::vector<std::size_t> places;
  places.reserve(placed.size());
  for (const Placed& p : placed) places.push_back(p.place);
  return places;
}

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
  return sortedPlacesOf(keys, lengthFirst);
}

std::vector<std::size_t> sortedPlaces(const std::vector<std::string_view>& keys,
                                      bool lengthFirst) {
  return sortedPlacesOf(keys, lengthFirst);
}

void CollationKeys::add(const Text& text) {
  if (!views_.empty() && text == last_) {
    views_.push_back(views_.back());
    return;
  }
  scratch_.clear();
  const auto put = [this](unsigned v) { scratch_.push_back(static_cast<char>(v)); };
  for (char32_t c : collationKey(text)) putCode(static_cast<std::uint32_t>(c), put);
  if (scratch_.size() > free_) {
    // A block holds many keys; a key longer than a block gets one of its own.
    constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
    free_ = std::max(kBlockBytes, scratch_.size());
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(free_));
    next_ = blocks_.back().get();
  }
  std::copy(scratch_.begin(), scratch_.end(), next_);
  views_.push_back(std::string_view(next_, scratch_.size()));
  next_ += scratch_.size();
  free_ -= scratch_.size();
  last_ = text;
}

}  // namespace tolvira
