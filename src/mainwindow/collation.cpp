#include "mainwindow/collation.h"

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

}  // namespace

void useUserCollation() { std::setlocale(LC_COLLATE, ""); }

Text collationKey(const Text& text) {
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

int collate(const Text& a, const Text& b) { return std::wcscoll(wide(a).c_str(), wide(b).c_str()); }

}  // namespace tolvira
