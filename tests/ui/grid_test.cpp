// The preview grid of the real main window: what it shows of the list view, header clicks,
// the user's selections going into the rows, the focus and its highlight, and how changes of
// the list reach the view.

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "main_window_fixture.h"
#include "ui/input_adapters.h"
#include "ui/qt_pictures.h"
#include "ui/qt_text.h"
#include "ui/test_registry.h"

namespace tolvira {

using test::RunningMainWindow;

namespace {

// Drives the grid with synthetic clicks, keys and resizes, then compares the form's list view, the
// table model's data and the table view's own selection and geometry, which must all tell the same
// story. Each test builds its own window over a fresh temporary folder, so no list state passes
// from one test to the next. The grid shows list changes once per event-loop turn, so an action is
// followed by settle() before the results are read, or by polling where the focus moves. The free
// helpers reduce icons, cells and selections to plain values that can be compared.
QImage headerIcon(const ListViewModel& table, int column) {
  const QIcon icon = table.headerData(column, Qt::Horizontal, Qt::DecorationRole).value<QIcon>();
  return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage listIcon(const TForm0& f, int index) {
  return pixmapFor(f.ImageList1.picture(index), QSize(16, 16))
      .toImage()
      .convertToFormat(QImage::Format_ARGB32);
}

QString cell(const ListViewModel& table, int row, int column) {
  // A value the model does not supply converts to an empty string, which differs from the single
  // space the tests expect of a row without a new name.
  return table.data(table.index(row, column), Qt::DisplayRole).toString();
}

// A point inside a row, in the view's viewport, in the new-name column.
QPoint rowPoint(QTableView* view, int row) {
  // Both positions are in viewport coordinates, so clicks at this point must be sent to
  // view->viewport() and not to the view itself.
  return QPoint(view->columnViewportPosition(6) + 4,
                view->rowViewportPosition(row) + view->rowHeight(row) / 2);
}

// Counts the form's own items and not the view's selection model, so it tells whether a user's
// selection has arrived in the list.
int selectedRows(const TListView& list) {
  int n = 0;
  for (int i = 0; i < list.itemCount(); ++i) n += list.item(i).selected() ? 1 : 0;
  return n;
}

}  // namespace

class GridTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheListView() {
    RunningMainWindow w({{"archive.tar.gz", 512}, {"README"}});
    TForm0& f = w.form();
    GridView* view = w.ui().grid()->view();
    const ListViewModel& table = *w.ui().grid()->tableModel();
    QCOMPARE(table.columnCount(), 7);
    QCOMPARE(table.rowCount(), 2);
    QVERIFY(view->isColumnHidden(0));
    // By character code a capital R comes before a small a; a sort that ignores case would put
    // archive.tar first.
    QCOMPARE(cell(table, 0, 1), QString("README"));  // sorted by base name
    QCOMPARE(cell(table, 1, 1), QString("archive.tar"));
    // Only the last dot splits the name, so archive.tar.gz gives archive.tar and gz.
    QCOMPARE(cell(table, 1, 2), QString("gz"));
    // The size is text padded on the left to ten characters: seven spaces and three digits.
    QCOMPARE(cell(table, 1, 3), QString("       512"));
    QCOMPARE(cell(table, 1, 6), QString(" "));
    QCOMPARE(table.data(table.index(1, 3), Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);
    // Icons and no captions in the header; the mark on the base name at start.
    const int icons[] = {-1, 11, 10, 8, 4, 3, -1};
    // An entry of -1 means the header must have no icon; the others are indexes into ImageList1.
    // Column 0 is checked too, although it is hidden.
    for (int c = 0; c < 7; ++c) {
      QCOMPARE(table.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
      if (icons[c] < 0)
        QVERIFY(table.headerData(c, Qt::Horizontal, Qt::DecorationRole).isNull());
      else
        QCOMPARE(headerIcon(table, c), listIcon(f, icons[c]));
    }
    // The list view's widths: equal shares of its client width, the first share the larger.
    int total = 0;
    // Starts at 1 because the hidden column 0 takes no share of the width.
    for (int c = 1; c < 7; ++c) {
      QCOMPARE(view->horizontalHeader()->sectionSize(c), f.ListView1.column(c).width());
      QVERIFY(f.ListView1.column(c).width() >= f.ListView1.column(6).width());
      total += f.ListView1.column(c).width();
    }
    // No pixel may be lost to rounding. With a width of 415, six shares of 69 make 414, and the
    // spare pixel must go to a column before the last for this and the check in the loop to hold.
    QCOMPARE(total, f.ListView1.clientWidth());
    QVERIFY(view->showGrid());
    // QFontInfo reports the font that was really found, while QFont would only repeat what was
    // asked for.
    QVERIFY(QFontInfo(view->font()).fixedPitch());
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    // A wider window shares the new width out again.
    w.window()->resize(800, 450);
    RunningMainWindow::settle();
    QCOMPARE(view->horizontalHeader()->sectionSize(1), f.ListView1.column(1).width());
    // Column 2 is the better witness of growth: the first share holds the larger part, so it could
    // exceed total / 6 at the old width as well.
    QVERIFY(f.ListView1.column(2).width() > total / 6);
  }

  void headerClickSortsAndShowsTheMark() {
    RunningMainWindow w({{"a.txt", 300}, {"b.txt", 100}, {"c.txt", 200}});
    TForm0& f = w.form();
    GridView* view = w.ui().grid()->view();
    const ListViewModel& table = *w.ui().grid()->tableModel();
    // Gives the header click a selection to clear; without it the checks for an empty selection
    // would prove nothing.
    f.ListView1.item(0).setSelected(true);
    RunningMainWindow::settle();
    QHeaderView* header = view->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(3) + 5, header->height() / 2));
    RunningMainWindow::settle();
    // Ascending by size: 100, 200, 300 gives b, c, a.
    QCOMPARE(cell(table, 0, 1), QString("b"));
    QCOMPARE(cell(table, 1, 1), QString("c"));
    QCOMPARE(cell(table, 2, 1), QString("a"));
    // Icon 11 is the mark. It leaves column 1, which falls back to its plain icon 1, and replaces
    // icon 8 on column 3.
    QCOMPARE(headerIcon(table, 3), listIcon(f, 11));
    QCOMPARE(headerIcon(table, 1), listIcon(f, 1));
    QCOMPARE(selectedRows(f.ListView1), 0);
    QVERIFY(view->selectionModel()->selectedRows().isEmpty());
    QVERIFY(view->hasFocus());  // the select-none step gives the grid the focus
  }

  void selectingRowsShowsTheirNewNames() {
    RunningMainWindow w({{"a.txt"}, {"b.txt"}, {"c.txt"}, {"d.txt"}});
    TForm0& f = w.form();
    f.setPosition(1, U"pic_name");
    f.setPosition(2, U"pic_nn");
    GridView* view = w.ui().grid()->view();
    const ListViewModel& table = *w.ui().grid()->tableModel();
    int recomputes = 0, clicks = 0, selectedAtClick = -1;
    // Counts the recomputes, so that an action touching several rows can be told from several
    // separate changes.
    f.onRefreshGrid = [&](bool) { ++recomputes; };
    f.ListView1.OnClick = [&](TComponent*) {
      ++clicks;
      selectedAtClick = selectedRows(f.ListView1);
    };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint(view, 1));
    RunningMainWindow::settle();
    QCOMPARE(recomputes, 1);
    QCOMPARE(cell(table, 1, 6), QString("b001.txt"));
    QCOMPARE(cell(table, 0, 6), QString(" "));
    // Compares addresses: the focused item must be the very item of row 1, not just one like it.
    QVERIFY(f.ListView1.itemFocused() == &f.ListView1.item(1));
    QCOMPARE(clicks, 1);
    QCOMPARE(selectedAtClick, 1);  // the click came after the selection
    // Shift-click: rows 1 to 3 as one action, one recompute.
    recomputes = 0;
    // The range runs from the row clicked before, row 1, to row 3. Rows 2 and 3 are both new to
    // the selection, yet they may cost one recompute only.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(view, 3));
    RunningMainWindow::settle();
    QCOMPARE(recomputes, 1);
    QCOMPARE(selectedRows(f.ListView1), 3);
    QCOMPARE(cell(table, 2, 6), QString("c002.txt"));
    QCOMPARE(cell(table, 3, 6), QString("d003.txt"));
    QVERIFY(f.ListView1.itemFocused() == &f.ListView1.item(3));
    // Ctrl-click takes one row out: a single row's change.
    recomputes = 0;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(view, 2));
    RunningMainWindow::settle();
    QCOMPARE(recomputes, 1);
    QVERIFY(!f.ListView1.item(2).selected());
    QCOMPARE(cell(table, 2, 6), QString(" "));
    // The counter runs over the selected rows in list order, so with c out of the selection d
    // moves up from 003 to 002.
    QCOMPARE(cell(table, 3, 6), QString("d002.txt"));
    // Select all from the keyboard.
    recomputes = 0;
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    RunningMainWindow::settle();
    // Rows 0 and 2 join the selection together, again as one change.
    QCOMPARE(recomputes, 1);
    QCOMPARE(selectedRows(f.ListView1), 4);
    QCOMPARE(cell(table, 0, 6), QString("a001.txt"));
    // The program's selection shows in the view.
    f.SpeedButton6Click(nullptr);
    RunningMainWindow::settle();
    QVERIFY(view->selectionModel()->selectedRows().isEmpty());
    f.ListView1.item(0).setSelected(true);
    RunningMainWindow::settle();
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(view->selectionModel()->selectedRows().front().row(), 0);
  }

  void highlightShowsOnlyWithTheFocus() {
    RunningMainWindow w({{"a.txt"}, {"b.txt"}});
    TForm0& f = w.form();
    GridView* view = w.ui().grid()->view();
    // The Active colours are used only while the window is active, so the colour checks have to
    // wait for that.
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    f.ListView1.item(0).setSelected(true);
    RunningMainWindow::settle();
    const QPalette& palette = view->palette();
    // This is what hides the highlight: without the focus a selected row is painted in the
    // background colour.
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
             palette.color(QPalette::Inactive, QPalette::Base));
    auto rowColour = [&] {
      // The point lies 34 pixels into the new-name column and must hit plain background, since the
      // pixel is compared with exact palette colours. grab() paints at once, so no settle() is
      // needed.
      return view->viewport()->grab().toImage().pixelColor(rowPoint(view, 0) + QPoint(30, 0));
    };
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QCOMPARE(rowColour(), palette.color(QPalette::Active, QPalette::Highlight));
    w.adapter<EditAdapter>(f.Edit1)->lineEdit()->setFocus();
    QTRY_VERIFY(!view->hasFocus());
    QCOMPARE(rowColour(), palette.color(QPalette::Active, QPalette::Base));
  }

  void pointerMoveGivesTheGridTheFocus() {
    RunningMainWindow w({{"a.txt"}});
    TForm0& f = w.form();
    GridView* view = w.ui().grid()->view();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    QLineEdit* masks = w.adapter<EditAdapter>(f.Edit1)->lineEdit();
    // The focus starts in another control, so that its arrival in the grid can only come from the
    // pointer.
    masks->setFocus();
    QTRY_VERIFY(masks->hasFocus());
    QVERIFY(f.activeControl() == &f.Edit1);  // the focus told the model
    QTest::mouseMove(view->viewport(), QPoint(20, 5));
    QTRY_VERIFY(view->hasFocus());
    // The form's idea of the focus has to follow the widget's.
    QVERIFY(f.ListView1.focused());
  }

  void recomputesAndRebuildsReachTheView() {
    RunningMainWindow w({{"a.txt"}, {"b.txt"}, {"c.doc"}});
    TForm0& f = w.form();
    const ListViewModel* table = w.ui().grid()->tableModel();
    // The spies are made after the fixture has settled, so the first filling of the grid is not
    // counted.
    QSignalSpy resets(table, &QAbstractItemModel::modelReset);
    QSignalSpy changes(table, &QAbstractItemModel::dataChanged);
    // A recompute rewrites the new-name column of the same rows.
    f.ListView1.item(0).setSelected(true);
    f.ListView1.item(1).setSelected(true);
    f.LoadList(nullptr);
    RunningMainWindow::settle();
    QCOMPARE(resets.count(), 0);
    QCOMPARE(changes.count(), 1);  // everything that turn, shown once
    // The first two arguments of dataChanged are the top left and bottom right cells of the
    // changed range.
    const QModelIndex from = changes.front().at(0).toModelIndex();
    const QModelIndex to = changes.front().at(1).toModelIndex();
    QCOMPARE(from.column(), 6);
    QCOMPARE(to.column(), 6);
    QCOMPARE(from.row(), 0);
    // The range takes in row 2 as well, though c.doc is not selected.
    QCOMPARE(to.row(), 2);
    // A rebuild is a new set of rows.
    f.Edit1.setText(U"*.txt");
    RunningMainWindow::settle();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(table->rowCount(), 2);
    // Rows a and b were selected before the rebuild; the new rows start without a selection.
    QVERIFY(w.ui().grid()->view()->selectionModel()->selectedRows().isEmpty());
  }

  void failingRecomputeShowsTheErrorBox() {
    RunningMainWindow w({{"a.txt"}, {"b.txt"}});
    TForm0& f = w.form();
    std::vector<BoxRecord> shown;
    Application().errorBoxHandler = [&](const Text& caption, const Text& message) {
      shown.push_back({caption, message, 0});
    };
    f.setPosition(1, U"pic_fdate");
    // The list keeps its row for b.txt after the file is gone, so the click asks for the date of a
    // file that no longer exists.
    std::filesystem::remove(w.folder() + "/b.txt");
    GridView* view = w.ui().grid()->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint(view, 1));
    RunningMainWindow::settle();
    QCOMPARE(shown.size(), std::size_t{1});
    QVERIFY(shown.front().caption == U"Tolvira");
    QCOMPARE(toQString(shown.front().text), QString("Invalid argument to date encode"));
    QVERIFY(f.ListView1.item(1).selected());  // the selection stands; the name did not come
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
  }
};

// The constructor runs before main and adds the class to the registry. The list there is a local
// static, so the order in which test files are initialised does not matter.
static test::RegisterTest<GridTest> registered;

}  // namespace tolvira

#include "grid_test.moc"
