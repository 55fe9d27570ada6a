#include "mainwindow/collation.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace tolvira {
namespace {

// wchar_t is 32 bits on Linux, so a text is a wide string as it stands, and a key written as
// wide characters is a key of char32_t. A NUL (no file name holds one) ends the text for the C
// functions.
static_assert(sizeof(wchar_t) == sizeof(char32_t));

const wchar_t* wide(const Text& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

// The key wcsxfrm writes for text into buffer, grown when the key does not fit (most keys are
// then made by one call, written where they are read); the text itself when the collation
// cannot order it.
std::u32string_view transformed(const Text& text, std::wstring& buffer) {
  std::size_t n = std::wcsxfrm(buffer.data(), wide(text), buffer.size());
  if (n == static_cast<std::size_t>(-1)) return text;
  if (n >= buffer.size()) {
    buffer.assign(n + 1, L'\0');
    n = std::wcsxfrm(buffer.data(), wide(text), buffer.size());
  }
  return {reinterpret_cast<const char32_t*>(buffer.data()), n};
}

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
  // The weights of a collation key are mostly codes of one to three bytes.
  if (v < 0x80) {
    put(v);
    return;
  }
  if (v < 0x800) {
    put(0xC0 | v >> 6);
    put(0x80 | (v & 0x3F));
    return;
  }
  if (v < 0x10000) {
    put(0xE0 | v >> 12);
    put(0x80 | (v >> 6 & 0x3F));
    put(0x80 | (v & 0x3F));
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

// The first 8 * N bytes of a byte string as N words, most significant byte first, zero-padded.
template <std::size_t N>
std::array<std::uint64_t, N> leadingWords(std::string_view bytes) {
  unsigned char b[8 * N] = {};
  std::memcpy(b, bytes.data(), std::min(bytes.size(), sizeof b));
  std::array<std::uint64_t, N> words{};
  for (std::size_t i = 0; i < sizeof b; ++i) words[i / 8] = words[i / 8] << 8 | b[i];
  return words;
}

Prefix prefixOfBytes(std::string_view bytes) {
  const auto words = leadingWords<2>(bytes);
  return {words[0], words[1]};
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
  // Keys in order already (a column of one extension, names a folder lists in order) need no
  // sort and no records.
  const auto before = [lengthFirst](const View& a, const View& b) {
    if (lengthFirst && a.size() != b.size()) return a.size() < b.size();
    return a < b;
  };
  if (std::is_sorted(keys.begin(), keys.end(), before)) {
    std::vector<std::size_t> places(keys.size());
    std::iota(places.begin(), places.end(), std::size_t{0});
    return places;
  }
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

// A text's place with the first bytes of its key (zero-padded: no key holds a zero byte, so a
// key shorter than the prefix compares as its padded prefix does) and the key's length.
struct Abbreviated {
  std::array<std::uint64_t, 4> prefix;
  std::uint32_t length;
  std::uint32_t place;
};
constexpr std::size_t kAbbreviatedBytes = sizeof(Abbreviated::prefix);

// The key of text in the byte form, appended to out.
void appendByteKey(const Text& text, std::string& out) {
  thread_local std::wstring buffer(256, L'\0');
  const std::u32string_view key =
      codepointCollation() ? std::u32string_view(text) : transformed(text, buffer);
  // Written in place: at most 7 bytes a code.
  const std::size_t start = out.size();
  out.resize(start + 7 * key.size());
  char* p = out.data() + start;
  const auto put = [&p](unsigned v) { *p++ = static_cast<char>(v); };
  for (char32_t c : key) putCode(static_cast<std::uint32_t>(c), put);
  out.resize(static_cast<std::size_t>(p - out.data()));
}

}  // namespace

std::vector<std::size_t> collatedPlaces(std::size_t n,
                                        const std::function<void(std::size_t, Text&)>& text) {
  if (n > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many texts to sort");
  Text current, previous;
  // Texts that come in order (a folder's base names after its whole names, a column of one
  // extension) need no keys: neighbours compared by wcscoll, which stops at their first
  // difference, cost far less than keys. Texts out of order show it mostly at once.
  bool inOrder = true;
  for (std::size_t i = 0; i < n && inOrder; ++i) {
    current.clear();
    text(i, current);
    inOrder = i == 0 || current == previous || std::wcscoll(wide(previous), wide(current)) <= 0;
    std::swap(current, previous);
  }
  if (inOrder) {
    std::vector<std::size_t> places(n);
    std::iota(places.begin(), places.end(), std::size_t{0});
    return places;
  }

  std::vector<Abbreviated> records;
  records.reserve(n);
  std::string bytes;
  for (std::size_t i = 0; i < n; ++i) {
    current.clear();
    text(i, current);
    // A big folder's column repeats its texts: a text equal to the one before shares its key.
    if (i == 0 || current != previous) {
      bytes.clear();
      appendByteKey(current, bytes);
      std::swap(current, previous);
    }
    const auto length = std::min<std::size_t>(bytes.size(), std::numeric_limits<std::uint32_t>::max());
    records.push_back({leadingWords<4>(bytes), static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(i)});
  }

  // By the prefixes, equal ones by place; then every run of equal prefixes that holds a key
  // longer than its prefix is sorted again by the whole keys.
  const auto byPrefix = [](const Abbreviated& a, const Abbreviated& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    return a.place < b.place;
  };
  if (!std::is_sorted(records.begin(), records.end(), byPrefix))
    std::sort(records.begin(), records.end(), byPrefix);
  for (std::size_t first = 0; first < n;) {
    std::size_t last = first + 1;
    bool longer = records[first].length > kAbbreviatedBytes;
    while (last < n && records[last].prefix == records[first].prefix) {
      longer = longer || records[last].length > kAbbreviatedBytes;
      ++last;
    }
    if (longer) {
      CollationKeys keys(last - first);
      for (std::size_t k = first; k < last; ++k) {
        current.clear();
        text(records[k].place, current);
        keys.add(current);
      }
      const std::vector<std::size_t> within = sortedPlaces(keys.views());
      std::vector<std::uint32_t> places;
      places.reserve(within.size());
      for (std::size_t k : within) places.push_back(records[first + k].place);
      for (std::size_t k = 0; k < places.size(); ++k) records[first + k].place = places[k];
    }
    first = last;
  }
  std::vector<std::size_t> places;
  places.reserve(n);
  for (const Abbreviated& r : records) places.push_back(r.place);
  return places;
}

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
  thread_local std::wstring buffer(256, L'\0');
  const std::u32string_view key = transformed(text, buffer);
  last.collation = name;
  last.text = text;
  last.key.assign(key);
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
  appendByteKey(text, scratch_);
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
