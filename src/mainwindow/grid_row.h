#pragma once
// One row of the preview grid, stored compactly, and the order the rows are sorted in.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "mainwindow/file_listing.h"
#include "platform/text.h"
#include "vcl/listview.h"

namespace tolvira {

/// Sub-items of a grid row: the columns 1 to 6 (sub-item k is column k + 1). The listed name
/// and the rank, which no column shows, are the row's own fields.
inline constexpr int kBaseNameItem = 0;
inline constexpr int kExtensionItem = 1;
inline constexpr int kNewNameItem = 5;
inline constexpr int kRowItems = 6;
/// The data column of the size texts.
inline constexpr int kSizeColumn = 2;

/// A grid row keeps what its texts are made of, not the texts: the listed name (shared with
/// the file list's reading it was built from), the size and the last-write stamp as numbers,
/// the sort column and the row's rank in the sorted order, and the new name. The texts of the
/// data columns are made when they are drawn, compared or asked for.
class GridRow final : public TListItem {
 public:
  /// The row of a listed name and what a look at its file saw; the caption is the text of data
  /// column keyColumn. listedName must outlive the row.
  GridRow(TListView& owner, const Text& listedName, const RowFacts& facts, int keyColumn,
          std::uint32_t rank);

  /// The name the folder listing gave: the row's own file.
  const Text& listedName() const { return *listedName_; }
  /// Data column 0 (base name) to 4 (time text).
  Text column(int index) const;
  /// " " for a row that is not selected, as the grid shows it.
  const Text& newName() const;
  RowFacts facts() const;
  /// The facts of a look at the row's file, taken later; the rank stays.
  void setFacts(const RowFacts& facts);
  void setNewName(const Text& v);
  std::uint32_t rank() const { return rank_; }

  Text caption() const override { return column(key_); }
  int subItemCount() const override { return kRowItems; }
  Text subItem(int index) const override;
  /// Only the new name is the row's to set; the other sub-items come from its file.
  void setSubItem(int index, const Text& v) override;

 private:
  void keepFacts(const RowFacts& facts);

  // A big folder has a row per file: the facts are kept field by field and the small fields
  // come first, where they fill the end of TListItem, and the new name is kept apart only for
  // a selected row, so that a row takes 64 bytes.
  std::uint8_t key_;
  bool pending_;
  std::uint32_t rank_;
  std::uint32_t stamp_;
  std::int64_t sizeOrInode_;  // the size, or the inode's bits while pending
  const Text* listedName_;
  std::unique_ptr<Text> newName_;  // none for " ", the new name of a row not selected
};

/// The item as a grid row, or null for an item of another kind. GridRow is final, so comparing
/// the exact type is the whole test, at a fraction of a dynamic_cast's cost per row.
inline GridRow* asGridRow(TListItem& item) {
  return typeid(item) == typeid(GridRow) ? static_cast<GridRow*>(&item) : nullptr;
}
inline const GridRow* asGridRow(const TListItem& item) {
  return typeid(item) == typeid(GridRow) ? static_cast<const GridRow*>(&item) : nullptr;
}

/// Cuts a listed name at its last dot: the base name before it (never trimmed), the extension
/// after it (at most 255 characters, then trimmed of codes 32 and below). No dot: the whole
/// name and an empty extension.
void cutName(const Text& name, Text& baseName, Text& extension);

/// The size right-aligned in 10 characters; a wider size is never cut.
Text sizeText(std::int64_t size);

/// Whether the texts of this data column, compared by character codes, give the grid's order:
/// the collation is that order and the column is not the size.
bool captionsSortBy(int column);

/// The places of the texts of one data column in the grid's order (stable): sizes with the
/// shorter text first, then by character codes, so that sizes past 10 digits still sort after
/// the others; every other column in the collation.
std::vector<std::size_t> gridOrder(int column, const std::vector<Text>& texts);

/// The order of the rows of these listed names and facts (same places), by the texts of data
/// column `column`, as the gridOrder above sorts them.
std::vector<std::size_t> gridOrder(int column, const std::vector<Text>& names,
                                   const std::vector<RowFacts>& facts);

/// The order of two rows by their ranks; a row that is not a GridRow compares by its caption's
/// collation key.
int compareGridRows(const TListItem& a, const TListItem& b);

}  // namespace tolvira
