/*
 * Builds the preview grid's rows as texts and settles the order they stand in. fillGridRow turns a
 * listed name and its file's facts into the five data columns, which column hands out by number.
 * gridOrder sorts the texts of one column together, rankText packs a place in that order into one
 * character, and compareGridRows reads such characters back from the sub-items, so two ranked rows
 * compare without computing a collation key.
 */
#include "mainwindow/grid_row.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "composer/text_helpers.h"
#include "mainwindow/collation.h"
#include "platform/stamps.h"

namespace tolvira {
namespace {

// Writes v as two digits at p.
void putTwoDigits(char32_t* p, int v) {
  // Both digits are written even below 10, so 7 gives "07"; v must not be negative.
  p[0] = static_cast<char32_t>(U'0' + v / 10 % 10);
  p[1] = static_cast<char32_t>(U'0' + v % 10);
}

// The size right-aligned in 10 characters into out; a wider size is never cut, as right()
// would cut its leading digits.
void assignSizeText(Text& out, std::int64_t size) {
  // Written right to left after 10 spaces, then assigned at once: one allocation at most.
  char32_t text[32];
  char32_t* end = text + 32;
  std::fill(end - 10, end, U' ');
  char32_t* p = end;
  // Negating after the cast to unsigned keeps the lowest 64-bit value from overflowing.
  std::uint64_t v =
      size < 0 ? 0 - static_cast<std::uint64_t>(size) : static_cast<std::uint64_t>(size);
  // The test comes last so that 0 still gives one digit.
  do {
    *--p = static_cast<char32_t>(U'0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (size < 0) *--p = U'-';
  // For 1234 the start is end - 10, keeping six spaces; for 12 digits it is p, two characters
  // further left.
  const char32_t* start = std::min(p, end - 10);
  out.assign(start, static_cast<std::size_t>(end - start));
}

}  // namespace

const Text& GridRow::column(int index) const {
  switch (index) {
    case 0:
      return baseName;
    case 1:
      return extension;
    case 2:
      return sizeText;
    case 3:
      return dateText;
    default:
      return timeText;
  }
}

void cutName(const Text& name, Text& baseName, Text& extension) {
  // rpos counts from 1: "a.tar.gz" gives 6, so dot is 5 and the cut is "a.tar" and "gz". A name
  // that starts with its only dot gets an empty base name.
  const std::int32_t p = rpos(name, U".");
  if (p <= 0) {
    baseName = name;
    extension.clear();
    return;
  }
  const std::size_t dot = static_cast<std::size_t>(p - 1);
  baseName.assign(name, 0, dot);
  // At most 255 characters after the dot, then codes 32 and below off both ends.
  std::size_t first = dot + 1;
  std::size_t last = std::min(name.size(), first + 255);
  while (first < last && name[first] <= U' ') ++first;
  while (last > first && name[last - 1] <= U' ') --last;
  extension.assign(name, first, last - first);
}

Text sizeText(std::int64_t size) {
  Text out;
  assignSizeText(out, size);
  return out;
}

void fillGridRow(GridRow& row, const Text& listedName, const FileFacts& facts) {
  cutName(listedName, row.baseName, row.extension);
  // Cleared first because row is reused: without a file or a stamp it would keep the previous
  // texts.
  row.dateText.clear();
  row.timeText.clear();
  if (!facts.found) {
    assignSizeText(row.sizeText, -1);
    return;
  }
  assignSizeText(row.sizeText, facts.isFolder ? 0 : facts.size);
  if (const std::optional<DateTime> stamp = dosStamp(facts.mtime)) {
    // Only the letters are overwritten, the separators stay; the year 2024 goes in as 20 and 24.
    char32_t date[] = U"YYYY/MM/DD";
    putTwoDigits(date, stamp->year / 100);
    putTwoDigits(date + 2, stamp->year % 100);
    putTwoDigits(date + 5, stamp->month);
    putTwoDigits(date + 8, stamp->day);
    row.dateText.assign(date, 10);
    char32_t time[] = U"HH:MM:SS";
    putTwoDigits(time, stamp->hour);
    putTwoDigits(time + 3, stamp->minute);
    putTwoDigits(time + 6, stamp->second);
    row.timeText.assign(time, 8);
  }
}

// By character codes the size "12345678901" would sort before "9999999999", hence the exception
// for sizes.
bool captionsSortBy(int column) { return column != kSizeColumn && codepointCollation(); }

std::vector<std::size_t> gridOrder(int column, const std::vector<Text>& texts) {
  std::vector<Text> collationKeys;
  if (column != kSizeColumn && !codepointCollation()) {
    collationKeys.reserve(texts.size());
    for (const Text& text : texts) collationKeys.push_back(collationKey(text));
  }
  // The views below point into source, so it must live until sortedPlaces returns.
  const std::vector<Text>& source = collationKeys.empty() ? texts : collationKeys;
  return sortedPlaces(std::vector<std::u32string_view>(source.begin(), source.end()),
                      column == kSizeColumn);
}

// Place 0 gives one character of code 0, not an empty text, so compareGridRows still sees a rank.
Text rankText(std::size_t k) { return Text(1, static_cast<char32_t>(k)); }

int compareGridRows(const TListItem& a, const TListItem& b) {
  const auto rank = [](const TListItem& row) -> const Text* {
    const std::vector<Text>& cells = row.subItems();
    if (static_cast<int>(cells.size()) < kRowItems || cells[kRankItem].empty()) return nullptr;
    return &cells[kRankItem];
  };
  const Text* ra = rank(a);
  const Text* rb = rank(b);
  if (ra && rb) return ra->compare(*rb);
  return collationKey(a.caption()).compare(collationKey(b.caption()));
}

}  // namespace tolvira
