#pragma once
// TListView in report view: rows of a caption and sub-item texts, with a selected flag each,
// under a header of columns.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "vcl/control.h"

namespace tolvira {

class TImageList;
class TListView;

class TListColumn {
 public:
  int index() const { return index_; }
  const Text& caption() const { return caption_; }
  void setCaption(const Text& v);
  int width() const { return width_; }
  void setWidth(int v);
  /// The header icon, an index into the list view's SmallImages; -1 none.
  int imageIndex() const { return imageIndex_; }
  void setImageIndex(int v);
  TAlignment alignment() const { return alignment_; }
  void setAlignment(TAlignment v);
  /// Auto-sized columns share the client width left by the others (see TListView).
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool v);
  int minWidth() const { return minWidth_; }
  void setMinWidth(int v);

 private:
  friend class TListView;
  TListColumn(TListView& owner, int index) : owner_(owner), index_(index) {}
  TListView& owner_;
  int index_;
  Text caption_;
  int width_ = 50;
  int imageIndex_ = -1;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool autoSize_ = false;
  int minWidth_ = 0;
};

/// A row: a caption and sub-item texts, with a selected flag. A kind of row of its own may
/// derive and make its texts when they are asked for (caption, subItemCount, subItem,
/// setSubItem); the plain row stores the texts it is given.
class TListItem {
 public:
  virtual ~TListItem();
  TListView& listView() const { return owner_; }
  /// The display position, from 0.
  int index() const { return static_cast<int>(index_); }
  /// The text of column 0. With SortType stText a new caption moves the row to its place.
  virtual Text caption() const;
  void setCaption(const Text& v);
  /// The texts of columns 1, 2, ...
  std::vector<Text> subItems() const;
  virtual int subItemCount() const;
  /// The text of column index + 1, index < subItemCount().
  virtual Text subItem(int index) const;
  void addSubItem(const Text& v);
  virtual void setSubItem(int index, const Text& v);  // index < subItemCount()
  bool selected() const { return selected_; }
  /// A change runs the list view's OnSelectItem (see TListView).
  void setSelected(bool v);

 protected:
  explicit TListItem(TListView& owner) : owner_(owner) {}
  /// Tells the list view that a sub-item's text changed.
  void subItemChanged();

 private:
  friend class TListView;
  struct Texts {
    Text caption;
    std::vector<Text> subItems;
  };
  Texts& texts();

  TListView& owner_;
  std::unique_ptr<Texts> texts_;  // made when a text is first set; none for rows that make theirs
  std::uint32_t index_ = 0;
  bool selected_ = false;
};

enum class TSortType { stNone, stText };

/// The rows' selected flags are the selection; a front end shows them and hands the user's
/// changes to setSelection. Every change of a row's selected flag, by the program or the user,
/// runs OnSelectItem at once, as a notification the platform dispatches: an error it raises
/// goes to the application's error box and the code that changed the flag goes on.
///
/// BeginUpdate ... EndUpdate make many changes one action: inside, rows change without
/// OnSelectItem and without telling the observer; the outermost EndUpdate sorts when a
/// caption changed (stText), notifies the observer once, and, when any row's selected flag
/// changed, runs OnSelectionChange once (dispatched the same way). Inside an update rows stay
/// where they were added until EndUpdate sorts them.
class TListView : public TControl {
 public:
  explicit TListView(TComponent* owner = nullptr, Text name = {});
  ~TListView() override;

  int columnCount() const { return static_cast<int>(columns_.size()); }
  TListColumn& column(int index) const { return *columns_[static_cast<std::size_t>(index)]; }
  TListColumn& addColumn();

  int itemCount() const { return static_cast<int>(items_.size()); }
  TListItem& item(int index) const { return *items_[static_cast<std::size_t>(index)]; }
  /// A new row at the end, with an empty caption, no sub-items, not selected.
  TListItem& addItem();
  /// A new row at the end with this caption and these sub-items, not selected: as addItem,
  /// then the sub-items and the caption set, in one change.
  TListItem& addItem(Text caption, std::vector<Text> subItems);
  /// A row of a kind of its own, made for this list view, added at the end and placed as a
  /// row whose caption was set (its caption is not read unless the sort compares it).
  TListItem& addItem(std::unique_ptr<TListItem> item);
  /// Deletes every row; deleting runs no OnSelectItem.
  void clearItems();
  /// Room for this many rows, so that adding a known number of rows moves none.
  void reserveItems(std::size_t count) { items_.reserve(count); }

  TListItem* itemFocused() const { return itemFocused_; }
  void setItemFocused(TListItem* item);

  TSortType sortType() const { return sortType_; }
  /// stText sorts the rows at once.
  void setSortType(TSortType v);
  /// The order of two rows under stText: below 0 when Item1 comes first. Without it, the
  /// captions' character codes decide. Rows that compare equal keep their order.
  std::function<int(const TListItem& Item1, const TListItem& Item2)> OnCompare;
  void alphaSort();

  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();
  /// change() as one action, between BeginUpdate and EndUpdate (also when it throws).
  void batch(const std::function<void()>& change);

  std::function<void(TComponent* Sender, TListItem* Item, bool Selected)> OnSelectItem;
  /// The selection changed in an action of many changes.
  TNotifyEvent OnSelectionChange;
  /// Gives the rows these selected flags (display order; rows past the end keep theirs): a
  /// change of one row is that row's own, several are one action.
  void setSelection(const std::vector<bool>& flags);
  std::function<void(TComponent* Sender, TListColumn& Column)> OnColumnClick;
  void userColumnClick(int index);

  TImageList* smallImages() const { return smallImages_; }
  void setSmallImages(TImageList* v) { assign(smallImages_, v); }
  bool gridLines() const { return gridLines_; }
  void setGridLines(bool v) { assign(gridLines_, v); }
  bool rowSelect() const { return rowSelect_; }
  void setRowSelect(bool v) { assign(rowSelect_, v); }
  bool multiSelect() const { return multiSelect_; }
  void setMultiSelect(bool v) { assign(multiSelect_, v); }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool v) { assign(readOnly_, v); }
  /// The selection highlight shows only while the list view has the focus.
  bool hideSelection() const { return hideSelection_; }
  void setHideSelection(bool v) { assign(hideSelection_, v); }
  bool showColumnHeaders() const { return showColumnHeaders_; }
  void setShowColumnHeaders(bool v) { assign(showColumnHeaders_, v); }
  bool columnClick() const { return columnClick_; }
  void setColumnClick(bool v) { assign(columnClick_, v); }

  /// The width the columns share: the width the front end shows the rows in (its client area
  /// less a vertical scroll bar) once it reported one, else the control's width less its border
  /// of 2 on each side.
  int clientWidth() const;
  /// The front end's report of the width that shows the rows; it changes also when a vertical
  /// scroll bar comes or goes, and the columns are shared out again.
  void setViewportWidth(int v);
  /// Shares the client width out to the auto-sized columns: the others keep their widths, the
  /// rest goes in equal parts, the first auto-sized column also takes what the division
  /// leaves, none below its MinWidth. Runs at every change of size.
  void arrangeColumns();

 protected:
  void resized() override { arrangeColumns(); }

 private:
  friend class TListColumn;
  friend class TListItem;
  TListItem& append(std::unique_ptr<TListItem> item, bool place);
  void contentChanged();
  void captionChanged(TListItem& item);
  void selectionChanged(TListItem& item);
  bool before(const TListItem& a, const TListItem& b) const;
  void sortItems();
  void renumber(std::size_t from, std::size_t to);
  int viewportWidth_ = 0;  // 0: not reported

  std::vector<std::unique_ptr<TListColumn>> columns_;
  std::vector<std::unique_ptr<TListItem>> items_;
  TListItem* itemFocused_ = nullptr;
  TSortType sortType_ = TSortType::stNone;
  int updateCount_ = 0;
  bool changePending_ = false;
  bool sortPending_ = false;
  bool selectionPending_ = false;
  TImageList* smallImages_ = nullptr;
  bool gridLines_ = false;
  bool rowSelect_ = false;
  bool multiSelect_ = false;
  bool readOnly_ = false;
  bool hideSelection_ = true;
  bool showColumnHeaders_ = true;
  bool columnClick_ = true;
};

}  // namespace tolvira
