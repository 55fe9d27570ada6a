#include "mainwindow/collation.h"

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <string>

namespace tolvira {
namespace {

// wchar_t is 32 bits on Linux, so every character converts one for one. A NUL (no file name
// holds one) would end the text for the C functions; it stops the copy there as well.
std::wstring wide(const Text& text) {
  std::wstring out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c == 0) break;
    out.push_back(static_cast<wchar_t>(c));
  }
  return out;
}

// A key to sort and its place. Flat and small, so that the sort moves little and reads each
// key straight from its characters: on a big folder, sorting places that point into other
// arrays costs mostly cache misses.
struct Placed {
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
  const std::wstring source = wide(text);
  std::wstring key(source.size() + 1, L'\0');
  std::size_t n = std::wcsxfrm(key.data(), source.c_str(), key.size());
  if (n == static_cast<std::size_t>(-1)) return text;  // the collation cannot order it
  if (n >= key.size()) {
    key.assign(n + 1, L'\0');
    n = std::wcsxfrm(key.data(), source.c_str(), key.size());
  }
  Text out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<char32_t>(key[i]));
  return out;
}

std::vector<std::size_t> sortedPlaces(const std::vector<std::u32string_view>& keys,
                                      bool lengthFirst) {
  std::vector<Placed> placed;
  placed.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) placed.push_back({keys[i], i});
  std::stable_sort(placed.begin(), placed.end(), [lengthFirst](const Placed& a, const Placed& b) {
    if (lengthFirst && a.key.size() != b.key.size()) return a.key.size() < b.key.size();
    return a.key < b.key;
  });
  std::vector<std::size_t> places;
  places.reserve(placed.size());
  for (const Placed& p : placed) places.push_back(p.place);
  return places;
}

}  // namespace tolvira
