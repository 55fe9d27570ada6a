/*
 * Keeps the rows and columns of a list view and turns their changes into notifications. Columns
 * and rows hold a reference to their list view and report to contentChanged, captionChanged or
 * selectionChanged. Outside an update these act at once; between BeginUpdate and EndUpdate they
 * only set pending flags, which the outermost EndUpdate works off in the order sort, observer,
 * selection event. A row's index_ equals its position in items_, so code that moves rows must call
 * renumber.
 */
#include "vcl/listview.h"

#include <algorithm>
#include <utility>

#include "vcl/application.h"

namespace tolvira {

void TListColumn::setCaption(const Text& v) {
  if (caption_ == v) return;
  caption_ = v;
  owner_.contentChanged();
}

void TListColumn::setWidth(int v) {
  if (width_ == v) return;
  width_ = v;
  owner_.contentChanged();
}

void TListColumn::setImageIndex(int v) {
  if (imageIndex_ == v) return;
  imageIndex_ = v;
  owner_.contentChanged();
}

void TListColumn::setAlignment(TAlignment v) {
  if (alignment_ == v) return;
  alignment_ = v;
  owner_.contentChanged();
}

void TListColumn::setAutoSize(bool v) {
  if (autoSize_ == v) return;
  autoSize_ = v;
  // Sharing out reports a change only when some width differs, so the flag's own change is
  // reported separately below.
  owner_.arrangeColumns();
  owner_.contentChanged();
}

void TListColumn::setMinWidth(int v) {
  if (minWidth_ == v) return;
  minWidth_ = v;
  owner_.arrangeColumns();
  owner_.contentChanged();
}

TListItem::~TListItem() = default;

TListItem::Texts& TListItem::texts() {
  if (!texts_) texts_ = std::make_unique<Texts>();
  return *texts_;
}

Text TListItem::caption() const { return texts_ ? texts_->caption : Text(); }

void TListItem::setCaption(const Text& v) {
  if (caption() == v) return;
  texts().caption = v;
  owner_.captionChanged(*this);
}

// Goes through the virtual subItemCount and subItem, so it also serves derived rows that store no
// texts.
std::vector<Text> TListItem::subItems() const {
  std::vector<Text> cells;
  const int n = subItemCount();
  cells.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) cells.push_back(subItem(i));
  return cells;
}

int TListItem::subItemCount() const {
  return texts_ ? static_cast<int>(texts_->subItems.size()) : 0;
}

Text TListItem::subItem(int index) const {
  // texts_ is not checked: a plain row with a count above 0 has it, and index must be below that
  // count.
  return texts_->subItems[static_cast<std::size_t>(index)];
}

void TListItem::addSubItem(const Text& v) {
  texts().subItems.push_back(v);
  owner_.contentChanged();
}

void TListItem::setSubItem(int index, const Text& v) {
  Text& cell = texts().subItems[static_cast<std::size_t>(index)];
  if (cell == v) return;
  cell = v;
  owner_.contentChanged();
}

// Derived rows need this way in, because contentChanged is private and TListItem's friendship does
// not extend to them.
void TListItem::subItemChanged() { owner_.contentChanged(); }

void TListItem::setSelected(bool v) {
  if (selected_ == v) return;
  selected_ = v;
  owner_.selectionChanged(*this);
}

TListView::TListView(TComponent* owner, Text name) : TControl(owner, std::move(name)) {}

TListView::~TListView() = default;

TListColumn& TListView::addColumn() {
  columns_.push_back(
      std::unique_ptr<TListColumn>(new TListColumn(*this, static_cast<int>(columns_.size()))));
  // The new column starts 50 wide and not auto-sized, so auto-sized ones give way: a single one
  // filling 300 shrinks to 250, unless its MinWidth is higher.
  arrangeColumns();
  contentChanged();
  return *columns_.back();
}

TListItem& TListView::addItem() {
  return append(std::unique_ptr<TListItem>(new TListItem(*this)), false);
}

TListItem& TListView::addItem(Text caption, std::vector<Text> subItems) {
  auto item = std::unique_ptr<TListItem>(new TListItem(*this));
  // Decided before the caption is moved away. With an empty caption the row stays at the end, even
  // under stText.
  const bool place = !caption.empty();
  if (place || !subItems.empty())
    item->texts_.reset(new TListItem::Texts{std::move(caption), std::move(subItems)});
  return append(std::move(item), place);
}

TListItem& TListView::addItem(std::unique_ptr<TListItem> item) {
  return append(std::move(item), true);
}

TListItem& TListView::append(std::unique_ptr<TListItem> item, bool place) {
  // captionChanged finds the row through index_, so this must be set first. The reference returned
  // stays good when the row is moved, since only its owning pointer changes slots.
  item->index_ = static_cast<std::uint32_t>(items_.size());
  items_.push_back(std::move(item));
  TListItem& added = *items_.back();
  if (place)
    captionChanged(added);
  else
    contentChanged();
  return added;
}

void TListView::clearItems() {
  if (items_.empty()) return;
  // The focus points into the rows about to be deleted, so it is cleared first.
  itemFocused_ = nullptr;
  std::vector<std::unique_ptr<TListItem>>().swap(items_);  // the room of a big folder goes too
  contentChanged();
}

void TListView::setItemFocused(TListItem* item) {
  // A row of another list view is ignored; null passes and clears the focus.
  if (item && &item->listView() != this) return;
  if (itemFocused_ == item) return;
  itemFocused_ = item;
  contentChanged();
}

void TListView::setSortType(TSortType v) {
  if (!assign(sortType_, v)) return;
  if (sortType_ == TSortType::stText) alphaSort();
}

bool TListView::before(const TListItem& a, const TListItem& b) const {
  if (OnCompare) return OnCompare(a, b) < 0;
  return a.caption() < b.caption();
}

void TListView::renumber(std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) items_[i]->index_ = static_cast<std::uint32_t>(i);
}

// Sorts whatever sortType_ is. Inside an update the sort waits for the outermost EndUpdate.
void TListView::alphaSort() {
  if (updateCount_ > 0) {
    sortPending_ = true;
    return;
  }
  sortItems();
  changed();
}

void TListView::sortItems() {
  const auto sortBy = [this](auto less) {
    // Rows often come in order already (a rebuild adds them so); then nothing moves.
    if (std::is_sorted(items_.begin(), items_.end(), less)) return;
    std::stable_sort(items_.begin(), items_.end(), less);
    renumber(0, items_.size());
  };
  if (OnCompare)
    sortBy([this](const auto& a, const auto& b) { return OnCompare(*a, *b) < 0; });
  else
    sortBy([](const auto& a, const auto& b) { return a->caption() < b->caption(); });
}

void TListView::captionChanged(TListItem& item) {
  if (sortType_ != TSortType::stText) {
    contentChanged();
    return;
  }
  if (updateCount_ > 0) {
    sortPending_ = true;
    changePending_ = true;
    return;
  }
  // The other rows are in order: move this one to the end of its equals.
  const std::size_t from = item.index_;
  // Taking the pointer out leaves a null slot, which must be erased before the search because the
  // comparison dereferences the rows it meets.
  std::unique_ptr<TListItem> moving = std::move(items_[from]);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(from));
  auto place = std::upper_bound(items_.begin(), items_.end(), moving,
                                [this](const auto& a, const auto& b) { return before(*a, *b); });
  // Computed before the insert, which may invalidate the iterator. Example: in A, C, D the first
  // caption becomes C. Without that row the list is C, D, the place after the equal C is 1, and
  // the result is C, moved C, D. Only positions 0 to 1 are renumbered.
  const std::size_t to = static_cast<std::size_t>(place - items_.begin());
  items_.insert(place, std::move(moving));
  renumber(std::min(from, to), std::max(from, to) + 1);
  contentChanged();
}

void TListView::contentChanged() {
  if (updateCount_ > 0)
    changePending_ = true;
  else
    changed();
}

void TListView::selectionChanged(TListItem& item) {
  if (updateCount_ > 0) {
    // Which row changed is not recorded, so OnSelectionChange names none. It also runs when a flag
    // was set and put back within the same update.
    changePending_ = true;
    selectionPending_ = true;
    return;
  }
  changed();
  const bool selected = item.selected_;
  // The handler may delete the row; nothing here touches it afterwards.
  Application().dispatch([this, &item, selected] { fire(OnSelectItem, this, &item, selected); });
}

void TListView::EndUpdate() {
  // An EndUpdate without a BeginUpdate does nothing, and an inner one only lowers the count. Each
  // pending flag is cleared before its work runs, so a handler that opens an update of its own
  // starts without it.
  if (updateCount_ == 0 || --updateCount_ > 0) return;
  if (std::exchange(sortPending_, false)) {
    sortItems();
    changePending_ = true;
  }
  if (std::exchange(changePending_, false)) changed();
  if (std::exchange(selectionPending_, false))
    Application().dispatch([this] { fire(OnSelectionChange, this); });
}

void TListView::setSelection(const std::vector<bool>& flags) {
  std::vector<TListItem*> changed;
  const std::size_t n = std::min(flags.size(), items_.size());
  // Collects just the rows whose flag differs, so that inverting the flag later gives the wanted
  // value. Example: rows 0, 0, 1, 1 with flags 1, 0, 1 change row 0 alone and run OnSelectItem;
  // two or more changes go through batch.
  for (std::size_t i = 0; i < n; ++i)
    if (items_[i]->selected_ != flags[i]) changed.push_back(items_[i].get());
  if (changed.size() == 1) {
    changed.front()->setSelected(!changed.front()->selected_);
    return;
  }
  if (changed.empty()) return;
  batch([&changed] {
    for (TListItem* row : changed) row->setSelected(!row->selected_);
  });
}

void TListView::batch(const std::function<void()>& change) {
  BeginUpdate();
  try {
    change();
  } catch (...) {
    // Keeps the update count balanced, otherwise later changes would stay pending. Changes made
    // before the error are kept and announced.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TListView::userColumnClick(int index) {
  // column() does not check its index, so the range is tested here.
  if (!acceptsInput() || !columnClick_ || index < 0 || index >= columnCount()) return;
  fire(OnColumnClick, this, column(index));
}

int TListView::clientWidth() const {
  return viewportWidth_ > 0 ? viewportWidth_ : std::max(0, width() - 4);
}

void TListView::setViewportWidth(int v) {
  if (v == viewportWidth_) return;
  viewportWidth_ = v;
  // The observer hears of the new width only if it alters a column.
  arrangeColumns();
}

void TListView::arrangeColumns() {
  std::vector<TListColumn*> shared;
  int rest = clientWidth();
  for (const auto& c : columns_) {
    if (c->autoSize_)
      shared.push_back(c.get());
    else
      rest -= c->width_;
  }
  if (shared.empty()) return;
  const int n = static_cast<int>(shared.size());
  // Example: width 300 with a fixed column of 100 leaves 200 for three auto-sized ones: 66 each
  // and 2 over, so 68, 66, 66. A MinWidth of 80 on the last makes it 80 without shrinking the
  // others, so the sum may exceed the client width. When the fixed columns need more than there
  // is, the rest is negative and each auto-sized column falls back to its MinWidth.
  const int part = rest / n;
  const int left = rest % n;
  bool any = false;
  for (int i = 0; i < n; ++i) {
    const int w =
        std::max(part + (i == 0 ? left : 0), shared[static_cast<std::size_t>(i)]->minWidth_);
    TListColumn& c = *shared[static_cast<std::size_t>(i)];
    if (c.width_ != w) {
      c.width_ = w;
      any = true;
    }
  }
  // One report covers all the new widths, and none is sent when they stay the same.
  if (any) contentChanged();
}

}  // namespace tolvira
