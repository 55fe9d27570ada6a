#include "ui/grid_adapter.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

namespace tolvira {

void GridSelectionModel::select(const QItemSelection& selection, SelectionFlags command) {
  QItemSelectionModel::select(selection, command);
  if (onSelected) onSelected();
}

GridView::GridView(QWidget* parent) : QTableView(parent) {
  setSelectionBehavior(SelectRows);
  setEditTriggers(NoEditTriggers);
  setWordWrap(false);
  // Header clicks do not sort the view. They reach the list as userColumnClick(), and the rows
  // keep the list's order.
  setSortingEnabled(false);
  setCornerButtonEnabled(false);
  verticalHeader()->hide();
  // Qt's default minimum depends on the style and could be larger than the row height syncLook()
  // asks for.
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

void GridView::mousePressEvent(QMouseEvent* event) {
  ++userInput_;
  QTableView::mousePressEvent(event);
  --userInput_;
  if (indexAt(event->position().toPoint()).isValid() && onUserPlacedCurrent) onUserPlacedCurrent();
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  ++userInput_;
  QTableView::mouseMoveEvent(event);
  --userInput_;
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  ++userInput_;
  QTableView::mouseReleaseEvent(event);
  --userInput_;
  // The click comes after the selection changes the press and the release made.
  if (event->button() == Qt::LeftButton && onClick) onClick();
}

void GridView::keyPressEvent(QKeyEvent* event) {
  ++userInput_;
  QTableView::keyPressEvent(event);
  --userInput_;
  if (onUserPlacedCurrent) onUserPlacedCurrent();
}

// The highlight shows only with the focus: the palette's inactive highlight is the base
// colour, and the rows are drawn again when the focus comes or goes.
void GridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  viewport()->update();
}

void GridView::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  viewport()->update();
}

bool GridView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Resize && onViewportResized) onViewportResized();
  return QTableView::viewportEvent(event);
}

ListViewAdapter::ListViewAdapter(TListView& model, QWidget* parent)
    : ControlAdapter(model, new GridView(parent)),
      view_(static_cast<GridView*>(widget())),
      table_(new ListViewModel(model, view_)),
      selection_(new GridSelectionModel(table_, view_)),
      flushes_(std::make_unique<QObject>()) {
  view_->setModel(table_);
  view_->setSelectionModel(selection_);
  selection_->onSelected = [this] { userSelected(); };
  QObject::connect(selection_, &QItemSelectionModel::currentChanged, view_,
                   [this](const QModelIndex& current) { userMovedCurrent(current); });
  QHeaderView* header = view_->horizontalHeader();
  QObject::connect(header, &QHeaderView::sectionClicked, view_, [this](int column) {
    deliver([this, column] { list().userColumnClick(column); });
  });
  QObject::connect(header, &QHeaderView::sectionResized, view_,
                   [this](int column, int, int size) { userResizedColumn(column, size); });
  view_->onClick = [this] { deliver([this] { list().userClick(); }); };
  // The columns share the width that shows the rows, so no horizontal scroll bar appears and
  // the last column does not run under the vertical one.
  view_->onViewportResized = [this] { list().setViewportWidth(view_->viewport()->width()); };
  view_->onUserPlacedCurrent = [this] { focusRow(selection_->currentIndex()); };
}

void ListViewAdapter::sync() {
  if (!shownOnce_) {
    shownOnce_ = true;
    flush();
    return;
  }
  // The queued pass reads the list as it stands when it runs, so further changes need no pass of
  // their own.
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      flushes_.get(), [this] { flush(); }, Qt::QueuedConnection);
}

void ListViewAdapter::flush() {
  // Cleared first, so that a list change made during this pass queues another one instead of being
  // lost.
  pending_ = false;
  ControlAdapter::sync();
  syncLook();
  // Must come before the steps below: a reset in refresh() drops the view's selection and current
  // row, and those steps index into the refreshed rows and columns.
  table_->refresh();
  syncColumns();
  syncSelection();
  syncCurrent();
}

void ListViewAdapter::syncLook() {
  const TListView& l = list();
  view_->setShowGrid(l.gridLines());
  view_->setSelectionMode(l.multiSelect() ? QAbstractItemView::ExtendedSelection
                                          : QAbstractItemView::SingleSelection);
  view_->setEditTriggers(l.readOnly() ? QAbstractItemView::NoEditTriggers
                                      : QAbstractItemView::DoubleClicked);
  view_->horizontalHeader()->setVisible(l.showColumnHeaders());
  view_->horizontalHeader()->setSectionsClickable(l.columnClick());
  const int rowHeight = view_->fontMetrics().height() + 4;
  if (view_->verticalHeader()->defaultSectionSize() != rowHeight)
    view_->verticalHeader()->setDefaultSectionSize(rowHeight);
}

void ListViewAdapter::adjustPalette(QPalette& palette) const {
  if (!list().hideSelection()) return;
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Inactive, QPalette::Base));
  // The text colour has to change with the highlight, or light highlighted text would vanish on a
  // light base colour.
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Inactive, QPalette::Text));
}

void ListViewAdapter::syncColumns() {
  QHeaderView* header = view_->horizontalHeader();
  // Hiding or resizing a section emits sectionResized. The flag keeps these widths from going back
  // to the list as the user's.
  placingColumns_ = true;
  for (int i = 0; i < list().columnCount() && i < header->count(); ++i) {
    const int width = list().column(i).width();
    // A column of no width is not shown, as the platform's list shows none.
    header->setSectionHidden(i, width <= 0);
    if (width > 0 && header->sectionSize(i) != width) header->resizeSection(i, width);
  }
  placingColumns_ = false;
}

std::vector<bool> ListViewAdapter::viewSelection() const {
  const int n = std::min(list().itemCount(), table_->rowCount());
  std::vector<bool> rows(static_cast<std::size_t>(std::max(n, 0)), false);
  for (const QItemSelectionRange& range : selection_->selection())
    for (int r = std::max(range.top(), 0); r <= std::min(range.bottom(), n - 1); ++r)
      rows[static_cast<std::size_t>(r)] = true;
  return rows;
}

void ListViewAdapter::syncSelection() {
  const std::vector<bool> shown = viewSelection();
  const int n = static_cast<int>(shown.size());
  bool same = true;
  for (int i = 0; i < n && same; ++i)
    same = list().item(i).selected() == shown[static_cast<std::size_t>(i)];
  if (same) return;
  // The runs of selected rows, each one range over every column.
  QItemSelection rows;
  const int last = table_->columnCount() - 1;
  for (int i = 0; i < n;) {
    if (!list().item(i).selected()) {
      ++i;
      continue;
    }
    int j = i;
    while (j + 1 < n && list().item(j + 1).selected()) ++j;
    rows.append(QItemSelectionRange(table_->index(i, 0), table_->index(j, last)));
    i = j + 1;
  }
  // Through the base class: showing the list's selection is no selection of the user's.
  selection_->QItemSelectionModel::select(rows, QItemSelectionModel::ClearAndSelect);
}

void ListViewAdapter::syncCurrent() {
  // Without a focused row the view keeps its current row, the keyboard's place.
  const TListItem* focused = list().itemFocused();
  if (!focused || focused->index() >= table_->rowCount()) return;
  const QModelIndex current = selection_->currentIndex();
  if (current.isValid() && current.row() == focused->index()) return;
  const int column = current.isValid() ? current.column() : 1;
  // The row the list focused already: the echo of this move changes nothing.
  selection_->setCurrentIndex(table_->index(focused->index(), column),
                              QItemSelectionModel::NoUpdate);
}

void ListViewAdapter::userSelected() {
  // One row changed is its own notification and recompute; several (shift-click, select all, a
  // drag) are one action with one recompute after it.
  std::vector<bool> wanted = viewSelection();
  deliver([this, &wanted] { list().setSelection(wanted); });
}

void ListViewAdapter::userMovedCurrent(const QModelIndex& current) {
  // The view also moves its current row on its own (taking the focus, a reset): not the user's.
  if (!view_->userInput()) return;
  focusRow(current);
}

void ListViewAdapter::focusRow(const QModelIndex& current) {
  TListItem* row = current.isValid() ? table_->item(current.row()) : nullptr;
  if (!row || row == list().itemFocused()) return;
  deliver([this, row] { list().setItemFocused(row); });
}

void ListViewAdapter::userResizedColumn(int column, int size) {
  // Size 0 is how Qt reports a section being hidden, not a width the user chose.
  if (placingColumns_ || column < 0 || column >= list().columnCount() || size <= 0) return;
  deliver([this, column, size] { list().column(column).setWidth(size); });
}

}  // namespace tolvira
