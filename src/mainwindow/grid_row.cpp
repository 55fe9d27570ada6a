#include "mainwindow/grid_row.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>

#include "composer/text_helpers.h"
#include "mainwindow/collation.h"
#include "platform/stamps.h"

namespace tolvira {
namespace {

// The DOS date-time in 32 bits: years from 1980 (7), month (4), day (5), hour (5), minute (6),
// seconds / 2 (5). A real stamp has a month, so 0 stands for none.
std::uint32_t packStamp(const DateTime& t) {
  return static_cast<std::uint32_t>(t.year - 1980) << 25 | static_cast<std::uint32_t>(t.month) << 21 |
         static_cast<std::uint32_t>(t.day) << 16 | static_cast<std::uint32_t>(t.hour) << 11 |
         static_cast<std::uint32_t>(t.minute) << 5 | static_cast<std::uint32_t>(t.second / 2);
}

DateTime unpackStamp(std::uint32_t s) {
  return {static_cast<int>(s >> 25) + 1980, static_cast<int>(s >> 21 & 15),
          static_cast<int>(s >> 16 & 31),   static_cast<int>(s >> 11 & 31),
          static_cast<int>(s >> 5 & 63),    static_cast<int>(s & 31) * 2};
}

// Writes v as two digits at p.
void putTwoDigits(char32_t* p, int v) {
  p[0] = static_cast<char32_t>(U'0' + v / 10 % 10);
  p[1] = static_cast<char32_t>(U'0' + v % 10);
}

// Appends the size right-aligned in 10 characters; a wider size is never cut, as right()
// would cut its leading digits.
void appendSizeText(Text& out, std::int64_t size) {
  char32_t text[32];
  char32_t* end = text + 32;
  std::fill(end - 10, end, U' ');
  char32_t* p = end;
  std::uint64_t v =
      size < 0 ? 0 - static_cast<std::uint64_t>(size) : static_cast<std::uint64_t>(size);
  do {
    *--p = static_cast<char32_t>(U'0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (size < 0) *--p = U'-';
  const char32_t* start = std::min(p, end - 10);
  out.append(start, static_cast<std::size_t>(end - start));
}

// "YYYY/MM/DD" and "HH:MM:SS"; nothing without a stamp.
void appendDateText(Text& out, std::uint32_t stamp) {
  if (stamp == 0) return;
  const DateTime t = unpackStamp(stamp);
  char32_t date[] = U"YYYY/MM/DD";
  putTwoDigits(date, t.year / 100);
  putTwoDigits(date + 2, t.year % 100);
  putTwoDigits(date + 5, t.month);
  putTwoDigits(date + 8, t.day);
  out.append(date, 10);
}

void appendTimeText(Text& out, std::uint32_t stamp) {
  if (stamp == 0) return;
  const DateTime t = unpackStamp(stamp);
  char32_t time[] = U"HH:MM:SS";
  putTwoDigits(time, t.hour);
  putTwoDigits(time + 3, t.minute);
  putTwoDigits(time + 6, t.second);
  out.append(time, 8);
}

// The base name (column 0) or the extension (column 1) of a listed name, as cutName cuts it.
std::u32string_view namePart(const Text& name, int column) {
  const std::int32_t p = rpos(name, U".");
  const std::u32string_view all(name);
  if (p <= 0) return column == 0 ? all : std::u32string_view();
  const std::size_t dot = static_cast<std::size_t>(p - 1);
  if (column == 0) return all.substr(0, dot);
  // At most 255 characters after the dot, then codes 32 and below off both ends.
  std::size_t first = dot + 1;
  std::size_t last = std::min(name.size(), first + 255);
  while (first < last && name[first] <= U' ') ++first;
  while (last > first && name[last - 1] <= U' ') --last;
  return all.substr(first, last - first);
}

// Appends the text of data column `column` of a row.
void appendColumn(Text& out, int column, const Text& name, const RowFacts& facts) {
  if (facts.pending && column >= kSizeColumn) return;
  switch (column) {
    case 0:
    case 1:
      out.append(namePart(name, column));
      return;
    case 2:
      appendSizeText(out, facts.size);
      return;
    case 3:
      appendDateText(out, facts.stamp);
      return;
    default:
      appendTimeText(out, facts.stamp);
  }
}

// sortedPlaces, without the sort when the keys come in order already: the file list's order of
// whole names is mostly the order of their base names too.
std::vector<std::size_t> placesInOrder(const std::vector<std::u32string_view>& keys,
                                       bool lengthFirst) {
  const auto before = [lengthFirst](std::u32string_view a, std::u32string_view b) {
    if (lengthFirst && a.size() != b.size()) return a.size() < b.size();
    return a < b;
  };
  if (!std::is_sorted(keys.begin(), keys.end(), before)) return sortedPlaces(keys, lengthFirst);
  std::vector<std::size_t> places(keys.size());
  std::iota(places.begin(), places.end(), std::size_t{0});
  return places;
}

}  // namespace

RowFacts rowFacts(const FileFacts& facts) {
  if (!facts.found) return {};
  RowFacts row;
  if (!facts.taken) {
    row.inode = facts.inode;
    row.pending = true;
    return row;
  }
  row.size = facts.isFolder ? 0 : facts.size;
  if (const std::optional<DateTime> stamp = dosStamp(facts.mtime)) row.stamp = packStamp(*stamp);
  return row;
}

GridRow::GridRow(TListView& owner, const Text& listedName, const RowFacts& facts, int keyColumn,
                 std::uint32_t rank)
    : TListItem(owner),
      listedName_(&listedName),
      newName_(U" "),
      facts_(facts),
      rank_(rank),
      key_(static_cast<std::uint8_t>(keyColumn)) {}

Text GridRow::column(int index) const {
  Text text;
  appendColumn(text, index, *listedName_, facts_);
  return text;
}

void GridRow::setFacts(const RowFacts& facts) {
  facts_ = facts;
  subItemChanged();
}

void GridRow::setNewName(const Text& v) {
  if (newName_ == v) return;
  newName_ = v;
  subItemChanged();
}

Text GridRow::subItem(int index) const {
  switch (index) {
    case kNewNameItem:
      return newName_;
    default:
      return column(index);
  }
}

void GridRow::setSubItem(int index, const Text& v) {
  if (index == kNewNameItem) setNewName(v);
}

void cutName(const Text& name, Text& baseName, Text& extension) {
  baseName.assign(namePart(name, 0));
  extension.assign(namePart(name, 1));
}

Text sizeText(std::int64_t size) {
  Text out;
  appendSizeText(out, size);
  return out;
}

bool captionsSortBy(int column) { return column != kSizeColumn && codepointCollation(); }

std::vector<std::size_t> gridOrder(int column, const std::vector<Text>& texts) {
  if (column != kSizeColumn && !codepointCollation()) {
    CollationKeys keys(texts.size());
    for (const Text& text : texts) keys.add(text);
    return sortedPlaces(keys.views());
  }
  return sortedPlaces(std::vector<std::u32string_view>(texts.begin(), texts.end()),
                      column == kSizeColumn);
}

std::vector<std::size_t> gridOrder(int column, const std::vector<Text>& names,
                                   const std::vector<RowFacts>& facts) {
  const std::size_t n = names.size();
  if (!captionsSortBy(column) && column != kSizeColumn) {
    // The collation's keys are made from the texts themselves, one text at a time.
    CollationKeys keys(n);
    Text text;
    for (std::size_t i = 0; i < n; ++i) {
      text.clear();
      appendColumn(text, column, names[i], facts[i]);
      keys.add(text);
    }
    return sortedPlaces(keys.views());
  }
  // Compared by character codes: the names' parts as they stand, other texts written one after
  // another into one buffer, so that no row costs an allocation of its own.
  std::vector<std::u32string_view> keys;
  keys.reserve(n);
  Text buffer;
  if (column <= 1) {
    for (const Text& name : names) keys.push_back(namePart(name, column));
  } else {
    std::vector<std::size_t> ends;
    ends.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      appendColumn(buffer, column, names[i], facts[i]);
      ends.push_back(buffer.size());
    }
    const std::u32string_view all(buffer);
    for (std::size_t i = 0, start = 0; i < n; start = ends[i++])
      keys.push_back(all.substr(start, ends[i] - start));
  }
  return placesInOrder(keys, column == kSizeColumn);
}

int compareGridRows(const TListItem& a, const TListItem& b) {
  const auto* ra = dynamic_cast<const GridRow*>(&a);
  const auto* rb = dynamic_cast<const GridRow*>(&b);
  if (ra && rb) return ra->rank() < rb->rank() ? -1 : ra->rank() > rb->rank() ? 1 : 0;
  return collationKey(a.caption()).compare(collationKey(b.caption()));
}

}  // namespace tolvira
