#pragma once
// One row of the preview grid: the texts of its columns, cut and looked up from a listed name.

#include <cstdint>

#include "platform/text.h"

namespace tolvira {

/// The data columns of a row (1 to 5 of the grid), numbered from 0 as the sort key counts them.
struct GridRow {
  Text baseName;
  Text extension;
  Text sizeText;
  Text dateText;  // "YYYY/MM/DD", empty without a stamp
  Text timeText;  // "HH:MM:SS", empty without a stamp

  /// Data column 0 (base name) to 4 (time text).
  const Text& column(int index) const;
};

/// Sub-items of a grid row: the columns 1 to 6 (sub-item k is column k + 1), then two that no
/// column shows: the name the folder listing gave (the row's own file) and the row's sort key.
inline constexpr int kBaseNameItem = 0;
inline constexpr int kNewNameItem = 5;
inline constexpr int kListedNameItem = 6;
inline constexpr int kSortKeyItem = 7;
inline constexpr int kRowItems = 8;
/// The data column of the size texts.
inline constexpr int kSizeColumn = 2;

/// Cuts a listed name at its last dot: the base name before it (never trimmed), the extension
/// after it (at most 255 characters, then trimmed of codes 32 and below). No dot: the whole
/// name and an empty extension.
void cutName(const Text& name, Text& baseName, Text& extension);

/// The size right-aligned in 10 characters; a wider size is never cut.
Text sizeText(std::int64_t size);

/// The row of a listed name in folder: the cut, and size, date and time of the file by its
/// listed name (one lookup). A file that has gone gives the size -1 and empty date and time.
GridRow makeGridRow(const Text& folder, const Text& listedName);

/// The key the grid sorts a row by, from the text of its sort column: sizes are padded with
/// blanks to one width, so that they compare by character codes also past 10 digits; the other
/// columns take their collation key. Empty when the key is the text itself.
Text sortKeyFor(int column, const Text& text);

}  // namespace tolvira
