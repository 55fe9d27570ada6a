#pragma once
// The grid's rows for Qt: a table model that reads a TListView directly. Rows are the list
// view's items and cost no widget; data() answers from them when the view paints, so only the
// visible rows are read. refresh() tells the view what changed since the last call: a new set
// of rows is a reset, the same rows a change of the new-name column.

#include <QAbstractTableModel>
#include <vector>

#include "vcl/listview.h"

namespace tolvira {

class ListViewModel : public QAbstractTableModel {
 public:
  explicit ListViewModel(TListView& list, QObject* parent = nullptr);

  TListView& list() const { return list_; }
  /// The item of a row the view knows; none when the list has changed under it.
  TListItem* item(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  /// The header: the column's icon of the list view's SmallImages and its caption.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  /// Brings the view up to the list: a reset when the rows or the columns are others (a
  /// rebuild, a sort), else dataChanged for the last column; headerDataChanged when a
  /// column's header changed.
  void refresh();

 private:
  struct ColumnState {
    Text caption;
    int imageIndex;
    TAlignment alignment;
    bool operator==(const ColumnState&) const = default;
  };
  bool sameRows() const;
  std::vector<ColumnState> columnStates() const;

  TListView& list_;
  std::vector<const TListItem*> rows_;  // the items in display order at the last refresh
  std::vector<ColumnState> columns_;
};

}  // namespace tolvira
