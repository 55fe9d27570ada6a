#include "mainwindow/grid_row.h"

#include <optional>

#include "composer/text_helpers.h"
#include "mainwindow/collation.h"
#include "platform/filesys.h"
#include "platform/paths.h"
#include "platform/stamps.h"

namespace tolvira {
namespace {

void appendTwoDigits(Text& out, int v) {
  out.push_back(static_cast<char32_t>(U'0' + v / 10 % 10));
  out.push_back(static_cast<char32_t>(U'0' + v % 10));
}

// The width every size key takes: the longest decimal text of a 64-bit number.
constexpr std::size_t kSizeKeyWidth = 20;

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
  const std::int32_t p = rpos(name, U".");
  if (p > 0) {
    baseName = copy(name, 1, p - 1);
    extension = trim(copy(name, p + 1, 255));
  } else {
    baseName = name;
    extension.clear();
  }
}

Text sizeText(std::int64_t size) {
  Text digits = strs(size);
  if (digits.size() >= 10) return digits;  // right() would cut the leading digits
  return Text(10 - digits.size(), U' ') + digits;
}

GridRow makeGridRow(const Text& folder, const Text& listedName) {
  GridRow row;
  cutName(listedName, row.baseName, row.extension);
  const std::optional<FolderEntry> entry = lookupEntry(joinPath(folder, listedName));
  if (!entry) {
    row.sizeText = sizeText(-1);
    return row;
  }
  row.sizeText = sizeText(entry->isFolder ? 0 : entry->size);
  if (const std::optional<DateTime> stamp = dosStamp(entry->mtime)) {
    row.dateText = strs(stamp->year);
    row.dateText.push_back(U'/');
    appendTwoDigits(row.dateText, stamp->month);
    row.dateText.push_back(U'/');
    appendTwoDigits(row.dateText, stamp->day);
    appendTwoDigits(row.timeText, stamp->hour);
    row.timeText.push_back(U':');
    appendTwoDigits(row.timeText, stamp->minute);
    row.timeText.push_back(U':');
    appendTwoDigits(row.timeText, stamp->second);
  }
  return row;
}

Text sortKeyFor(int column, const Text& text) {
  if (column == kSizeColumn) {
    if (text.size() >= kSizeKeyWidth) return {};
    return Text(kSizeKeyWidth - text.size(), U' ') + text;
  }
  Text key = collationKey(text);
  if (key == text) return {};
  return key;
}

}  // namespace tolvira
