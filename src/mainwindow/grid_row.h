#pragma once
// One row of the preview grid: the texts of its columns, cut and looked up from a listed name,
// and the order the rows are sorted in.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "mainwindow/file_listing.h"
#include "platform/text.h"
#include "vcl/listview.h"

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
/// column shows: the name the folder listing gave (the row's own file) and the row's rank.
inline constexpr int kBaseNameItem = 0;
inline constexpr int kExtensionItem = 1;
inline constexpr int kNewNameItem = 5;
inline constexpr int kListedNameItem = 6;
inline constexpr int kRankItem = 7;
inline constexpr int kRowItems = 8;
/// The data column of the size texts.
inline constexpr int kSizeColumn = 2;

/// Cuts a listed name at its last dot: the base name before it (never trimmed), the extension
/// after it (at most 255 characters, then trimmed of codes 32 and below). No dot: the whole
/// name and an empty extension.
void cutName(const Text& name, Text& baseName, Text& extension);

/// The size right-aligned in 10 characters; a wider size is never cut.
Text sizeText(std::int64_t size);

/// Fills row with the cut of a listed name and the size, date and time of its file; a file
/// that has gone gives the size -1 and empty date and time. Reuses row's buffers.
void fillGridRow(GridRow& row, const Text& listedName, const FileFacts& facts);

/// Whether the grid's own comparison of captions, by character codes, sorts rows by this data
/// column: the collation is that order and the column is not the size.
bool captionsSortBy(int column);

/// The places of the texts of one data column in the grid's order (stable): sizes with the
/// shorter text first, then by character codes, so that sizes past 10 digits still sort after
/// the others; every other column in the collation.
std::vector<std::size_t> gridOrder(int column, const std::vector<Text>& texts);

/// The rank sub-item of the row at place k of the order: one character, its code k.
Text rankText(std::size_t k);

/// The order of two rows by their ranks; a row without one (not made by a rebuild) compares by
/// its caption's collation key.
int compareGridRows(const TListItem& a, const TListItem& b);

}  // namespace tolvira
