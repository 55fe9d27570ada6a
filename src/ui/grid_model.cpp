/*
 * Answers Qt's table view from the live TListView, while rows_ and columns_ keep a snapshot of
 * what the view was last told. Counts come from the snapshot and contents from the list, so the
 * two can differ between a change of the list and the next refresh(). refresh() compares them,
 * signals the difference and renews the snapshot. The list is held by reference and must stay
 * alive while the model is used.
 */
#include "ui/grid_model.h"

#include <QIcon>

#include "ui/qt_pictures.h"
#include "ui/qt_text.h"
#include "vcl/image.h"

namespace tolvira {

namespace {

Qt::Alignment qtAlignment(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::taCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case TAlignment::taLeftJustify:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

ListViewModel::ListViewModel(TListView& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {
  for (int i = 0; i < list_.itemCount(); ++i) rows_.push_back(&list_.item(i));
  columns_ = columnStates();
}

TListItem* ListViewModel::item(int row) const {
  // Both bounds matter: if the view knows 5 rows and the list has shrunk to 3, row 4 passes the
  // first check and is stopped by the second. The item is then taken from the list, since a
  // pointer kept in rows_ may be stale.
  if (row < 0 || row >= static_cast<int>(rows_.size()) || row >= list_.itemCount()) return nullptr;
  return &list_.item(row);
}

int ListViewModel::rowCount(const QModelIndex& parent) const {
  // A table has no rows below a cell, so a valid parent gets 0.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
  const TListItem* row = item(index.row());
  const int column = index.column();
  if (!row || column < 0 || column >= list_.columnCount()) return {};
  switch (role) {
    case Qt::DisplayRole: {
      if (column == 0) return toQString(row->caption());
      // Column 0 is the caption, so column 2 reads subItem(1); a row with a single subitem shows
      // an empty cell there.
      return column - 1 < row->subItemCount() ? toQString(row->subItem(column - 1)) : QString();
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(qtAlignment(list_.column(column).alignment()));
    default:
      return {};
  }
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= list_.columnCount()) return {};
  const TListColumn& column = list_.column(section);
  switch (role) {
    case Qt::DisplayRole:
      return toQString(column.caption());
    case Qt::DecorationRole: {
      const TImageList* images = list_.smallImages();
      if (!images || column.imageIndex() < 0) return {};
      const QPixmap pixmap =
          pixmapFor(images->picture(column.imageIndex()), QSize(images->width(), images->height()));
      return pixmap.isNull() ? QVariant() : QVariant(QIcon(pixmap));
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(qtAlignment(column.alignment()));
    default:
      return {};
  }
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!list_.readOnly()) flags |= Qt::ItemIsEditable;
  return flags;
}

std::vector<ListViewModel::ColumnState> ListViewModel::columnStates() const {
  std::vector<ColumnState> states;
  for (int i = 0; i < list_.columnCount(); ++i) {
    const TListColumn& c = list_.column(i);
    states.push_back({c.caption(), c.imageIndex(), c.alignment()});
  }
  return states;
}

// Compares addresses only and never follows the kept pointers, whose items may be gone. A sort
// that moves items changes the order and so counts as other rows.
bool ListViewModel::sameRows() const {
  if (static_cast<int>(rows_.size()) != list_.itemCount()) return false;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i] != &list_.item(static_cast<int>(i))) return false;
  return true;
}

void ListViewModel::refresh() {
  std::vector<ColumnState> columns = columnStates();
  if (columns.size() != columns_.size() || !sameRows()) {
    // Qt requires the row and column counts to change only between the begin and end calls; the
    // view drops its selection and current index on a reset.
    beginResetModel();
    rows_.clear();
    for (int i = 0; i < list_.itemCount(); ++i) rows_.push_back(&list_.item(i));
    columns_ = std::move(columns);
    endResetModel();
    return;
  }
  // The column counts are equal here, so only a caption, image or alignment differs and the rows
  // need no reset.
  if (columns != columns_) {
    columns_ = std::move(columns);
    emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(columns_.size()) - 1);
  }
  const int rows = static_cast<int>(rows_.size());
  const int last = static_cast<int>(columns_.size()) - 1;
  if (rows == 0 || last < 0) return;
  // The same items in the same places: a recompute, which rewrites the new names alone. One
  // lone row may be a rebuilt one at the address of the old, so it is told in full.
  emit dataChanged(index(0, rows == 1 ? 0 : last), index(rows - 1, last), {Qt::DisplayRole});
}

}  // namespace tolvira
