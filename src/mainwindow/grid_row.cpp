/*
 * Turns a row's stored facts into column texts on request, and works out the order of rows from
 * those same texts. The append helpers serve both uses, so a row sorts by what its column shows.
 * The order functions return places rather than moving anything, and compareGridRows later needs
 * just the rank each row was given when it was built. Rows and sort keys refer to the listed names
 * instead of copying them, so those names must stay put meanwhile.
 */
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

// Stands for "no new name"; newName() returns a reference to it, so it has to outlive the call.
const Text kBlankName = U" ";

// Writes v as two digits at p.
void putTwoDigits(char32_t* p, int v) {
  p[0] = static_cast<char32_t>(U'0' + v / 10 % 10);
  p[1] = static_cast<char32_t>(U'0' + v % 10);
}

// Appends the size right-aligned in 10 characters; a wider size is never cut, as right()
// would cut its leading digits.
void appendSizeText(Text& out, std::int64_t size) {
  // Room for the longest case: 19 digits and a minus sign.
  char32_t text[32];
  char32_t* end = text + 32;
  std::fill(end - 10, end, U' ');
  char32_t* p = end;
  // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in the signed
  // type.
  std::uint64_t v =
      size < 0 ? 0 - static_cast<std::uint64_t>(size) : static_cast<std::uint64_t>(size);
  // The body runs before the test so that size 0 still writes one digit.
  do {
    *--p = static_cast<char32_t>(U'0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (size < 0) *--p = U'-';
  // Takes whichever starts earlier, the padding or the number: 1234 gives six spaces and four
  // digits, while a 12-digit size gives all 12 characters.
  const char32_t* start = std::min(p, end - 10);
  out.append(start, static_cast<std::size_t>(end - start));
}

// "YYYY/MM/DD" and "HH:MM:SS"; nothing without a stamp.
void appendDateText(Text& out, std::uint32_t stamp) {
  if (stamp == 0) return;
  const DateTime t = unpackStamp(stamp);
  char32_t date[] = U"YYYY/MM/DD";
  // The year goes in as two pairs: 2024 becomes 20 and 24.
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
  // The place counts from 1: "archive.tar.gz" gives 12, so the base name is the first 11
  // characters and the extension "gz". ".profile" gives 1, hence an empty base name.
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
  // A view into name, valid only while name lives unchanged; a name ending in its dot gives an
  // empty one.
  return all.substr(first, last - first);
}

// Appends the text of data column `column` of a row.
void appendColumn(Text& out, int column, const Text& name, const RowFacts& facts) {
  // While pending, the row holds an inode in place of a size, so size, date and time stay empty;
  // the name columns still work.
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

}  // namespace

GridRow::GridRow(TListView& owner, const Text& listedName, const RowFacts& facts, int keyColumn,
                 std::uint32_t rank)
    : TListItem(owner),
      key_(static_cast<std::uint8_t>(keyColumn)),
      pending_(false),
      rank_(rank),
      stamp_(0),
      sizeOrInode_(0),
      listedName_(&listedName) {
  static_assert(sizeof(GridRow) <= 64 || sizeof(void*) != 8, "a grid row grew");
  keepFacts(facts);
}

// pending_ decides how the shared field is read; the member not filled keeps its RowFacts default.
RowFacts GridRow::facts() const {
  RowFacts facts;
  if (pending_)
    facts.inode = static_cast<std::uint64_t>(sizeOrInode_);
  else
    facts.size = sizeOrInode_;
  facts.stamp = stamp_;
  facts.pending = pending_;
  return facts;
}

void GridRow::keepFacts(const RowFacts& facts) {
  sizeOrInode_ = facts.pending ? static_cast<std::int64_t>(facts.inode) : facts.size;
  stamp_ = facts.stamp;
  pending_ = facts.pending;
}

Text GridRow::column(int index) const {
  Text text;
  appendColumn(text, index, *listedName_, facts());
  return text;
}

// The facts are stored before the change is announced, so a redraw set off by it finds the new
// texts.
void GridRow::setFacts(const RowFacts& facts) {
  keepFacts(facts);
  subItemChanged();
}

const Text& GridRow::newName() const { return newName_ ? *newName_ : kBlankName; }

void GridRow::setNewName(const Text& v) {
  // Compared through newName(), so setting " " on a row without a new name announces nothing.
  if (newName() == v) return;
  if (v == kBlankName)
    newName_.reset();
  else if (newName_)
    *newName_ = v;
  else
    newName_ = std::make_unique<Text>(v);
  subItemChanged();
}

Text GridRow::subItem(int index) const {
  switch (index) {
    case kNewNameItem:
      return newName();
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
  if (column != kSizeColumn && !codepointCollation())
    return collatedPlaces(texts.size(), [&texts](std::size_t i, Text& out) { out = texts[i]; });
  return sortedPlaces(std::vector<std::u32string_view>(texts.begin(), texts.end()),
                      column == kSizeColumn);
}

std::vector<std::size_t> gridOrder(int column, const std::vector<Text>& names,
                                   const std::vector<RowFacts>& facts) {
  const std::size_t n = names.size();
  if (!captionsSortBy(column) && column != kSizeColumn) {
    // The collation's keys are made from the texts themselves, one text at a time.
    return collatedPlaces(n, [&](std::size_t i, Text& out) {
      appendColumn(out, column, names[i], facts[i]);
    });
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
    // The views are cut only once the buffer is complete, since growing it could move the
    // characters they point to.
    const std::u32string_view all(buffer);
    // Each key runs from the previous end to its own: ends 10 and 22 give characters 0 to 9 and 10
    // to 21. A pending row adds nothing and gets an empty key.
    for (std::size_t i = 0, start = 0; i < n; start = ends[i++])
      keys.push_back(all.substr(start, ends[i] - start));
  }
  return sortedPlaces(keys, column == kSizeColumn);
}

int compareGridRows(const TListItem& a, const TListItem& b) {
  const auto* ra = asGridRow(a);
  const auto* rb = asGridRow(b);
  // Compared rather than subtracted, as a difference of unsigned ranks would wrap around.
  if (ra && rb) return ra->rank() < rb->rank() ? -1 : ra->rank() > rb->rank() ? 1 : 0;
  return collationKey(a.caption()).compare(collationKey(b.caption()));
}

}  // namespace tolvira
