#pragma once
// The preview grid: a QTableView over ListViewModel, bound both ways to its TListView. The
// list's rows and selected flags are the truth: what the user selects goes into the rows
// (TListView::setSelection), and the view's selection, current row, columns and look only
// mirror the list. Changes of the list are gathered and shown once per turn of the event
// loop, so a recompute that rewrites every row costs the view one pass.

#include <QItemSelectionModel>
#include <QTableView>
#include <functional>
#include <memory>

#include "ui/control_adapter.h"
#include "ui/grid_model.h"

namespace tolvira {

/// A selection model that reports the selections the view makes through it (the user's);
/// the adapter shows the list's selection through the base class, which reports nothing.
class GridSelectionModel : public QItemSelectionModel {
 public:
  using QItemSelectionModel::QItemSelectionModel;
  using QItemSelectionModel::select;
  void select(const QItemSelection& selection, SelectionFlags command) override;
  std::function<void()> onSelected;
};

class GridView : public QTableView {
 public:
  explicit GridView(QWidget* parent);
  /// While the user's press, drag or key is handled.
  bool userInput() const { return userInput_ > 0; }
  /// A left button released over the rows' area.
  std::function<void()> onClick;
  /// The area that shows the rows changed its size (also when a scroll bar came or went).
  std::function<void()> onViewportResized;
  /// The user's press on a row or key has placed the current row (whether or not it moved:
  /// the view may have made that row current on its own before, when it took the focus).
  std::function<void()> onUserPlacedCurrent;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  int userInput_ = 0;
};

class ListViewAdapter : public ControlAdapter {
 public:
  ListViewAdapter(TListView& model, QWidget* parent);
  GridView* view() const { return view_; }
  ListViewModel* tableModel() const { return table_; }
  GridSelectionModel* selection() const { return selection_; }

  /// The list changed: shown at the next turn of the event loop (the first time at once).
  void sync() override;
  /// Shows the list's present state now.
  void flush();

 private:
  TListView& list() const { return static_cast<TListView&>(model()); }
  void adjustPalette(QPalette& palette) const override;
  void syncLook();
  void syncColumns();
  void syncSelection();
  void syncCurrent();
  void userSelected();
  void userMovedCurrent(const QModelIndex& current);
  /// The row of current becomes the list's focused row, the row the user placed last.
  void focusRow(const QModelIndex& current);
  void userResizedColumn(int column, int size);
  /// The rows the view's selection holds, one flag per row of the list.
  std::vector<bool> viewSelection() const;

  GridView* view_;
  ListViewModel* table_;
  GridSelectionModel* selection_;
  std::unique_ptr<QObject> flushes_;  // a pending pass goes with the adapter
  bool pending_ = false;
  bool shownOnce_ = false;
  bool placingColumns_ = false;
};

}  // namespace tolvira
