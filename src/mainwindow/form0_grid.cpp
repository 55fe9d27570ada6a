// The preview grid: rebuilding its rows from the file list, recomputing the new names, the
// selection buttons and sorting by a column.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "composer/composer.h"
#include "composer/text_helpers.h"
#include "mainwindow/form0.h"
#include "mainwindow/grid_row.h"
#include "platform/errors.h"
#include "platform/filesys.h"
#include "platform/paths.h"

namespace tolvira {

namespace {

// The header icons of columns 1 to 5, and the sort mark.
constexpr int kColumnIcons[] = {1, 10, 8, 4, 3};
constexpr int kSortMark = 11;
constexpr int kNewNameColumn = 6;
const Text kBlank = U" ";  // the new name of a row that is not selected

}  // namespace

void TForm0::RefreshGrid(bool keeprows) {
  fire(onRefreshGrid, keeprows);
  // The file list's first use reads the folder, and the end of that reading refreshes the grid
  // with a rebuild, which stands for this refresh.
  if (!FileListBox1.opened()) {
    FileListBox1.read();
    return;
  }
  if (!keeprows) rebuildRows();
  recomputeNewNames();
}

void TForm0::rebuildRows() {
  // The sort column: the last of columns 1 to 5 that carries the mark; none marked: the
  // extension.
  int key = 1;
  for (int c = 1; c <= 5; ++c)
    if (ListView1.column(c).imageIndex() == kSortMark) key = c - 1;

  const Text folder = DirectoryListBox1.directory();
  TFileListBox::Names names = FileListBox1.sharedItems();
  const std::size_t n = names->size();
  // The first rebuild of a reading's names takes what the reading saw of each file, and looks
  // up the facts it did not take where the order needs them; any other rebuild looks each file
  // up.
  std::vector<RowFacts> rows;
  if (reading_ && names.get() == &reading_->names) rows = std::exchange(reading_->facts, {});
  const bool orderNeedsFacts = key >= kSizeColumn;
  if (rows.size() != n) {
    rows.clear();
    rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) rows.push_back(rowFacts(lookupFacts(joinPath(folder, (*names)[i]))));
  } else if (orderNeedsFacts) {
    for (std::size_t i = 0; i < n; ++i)
      if (rows[i].pending) rows[i] = rowFacts(lookupFacts(joinPath(folder, (*names)[i])));
  }

  // The rows are put in order once; each carries its rank, which the grid compares.
  const std::vector<std::size_t> order = gridOrder(key, *names, rows);
  ListView1.OnCompare = compareGridRows;
  // One action: the grid sorts when it ends.
  ListView1.batch([&] {
    ListView1.clearItems();
    ListView1.reserveItems(n);
    // The rows point into the names of the reading they were built from, kept while they live.
    rowNames_ = std::move(names);
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t i = order[k];
      ListView1.addItem(std::make_unique<GridRow>(ListView1, (*rowNames_)[i], rows[i], key,
                                                  static_cast<std::uint32_t>(k)));
    }
  });
}

void TForm0::takePendingFacts() {
  // The pending rows by inode; a name two patterns list stands in two rows, and hard links
  // share an inode.
  std::vector<std::pair<std::uint64_t, GridRow*>> pending;
  for (int i = 0; i < ListView1.itemCount(); ++i) {
    auto* row = asGridRow(ListView1.item(i));
    if (row && row->facts().pending) pending.emplace_back(row->facts().inode, row);
  }
  if (pending.empty()) return;
  std::sort(pending.begin(), pending.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<FolderEntry> entries;
  try {
    entries = listFolder(DirectoryListBox1.directory());
  } catch (const InOutError&) {
  }
  ListView1.batch([&] {
    for (const FolderEntry& entry : entries) {
      auto at = std::lower_bound(pending.begin(), pending.end(), entry.inode,
                                 [](const auto& p, std::uint64_t inode) { return p.first < inode; });
      for (; at != pending.end() && at->first == entry.inode; ++at)
        at->second->setFacts(rowFacts(factsOf(entry)));
    }
    for (const auto& [inode, row] : pending)
      if (row->facts().pending) row->setFacts(RowFacts{});  // gone
  });
}

void TForm0::recomputeNewNames() {
  const std::int32_t n = static_cast<std::int32_t>(FileListBox1.items().size());
  std::int32_t counter = vals(Edit5.text());
  const RenameOptions options = readOptions();
  ComposerRow composerRow;
  // One action for the grid's observer; an error ends the walk at its row, the rows before it
  // keeping their new texts.
  ListView1.batch([&] {
    for (std::int32_t i = 0; i < n && i < ListView1.itemCount(); ++i) {
      auto* row = asGridRow(ListView1.item(i));
      if (!row) continue;  // not a row of ours
      if (!row->selected()) {
        row->setNewName(kBlank);
        continue;
      }
      fillComposerRow(i, composerRow);
      row->setNewName(composeNewName(options, positions_, composerRow, counter, false,
                                     *environment_.services));
      counter = wrapAdd(counter, vals(t_step.text()));
    }
  });
}

void TForm0::LoadList(TComponent*) {
  fire(onLoadList);
  RefreshGrid(true);
}

void TForm0::CheckListBox1Click(TComponent* Sender) { LoadList(Sender); }

void TForm0::isreplClick(TComponent* Sender) { LoadList(Sender); }

void TForm0::Edit1Change(TComponent* Sender) {
  // A different mask reads the folder, which rebuilds the rows; the same mask reads nothing.
  FileListBox1.setMask(Edit1.text());
  LoadList(Sender);
}

void TForm0::FileListBox1Change(TComponent*) {
  RefreshGrid(false);
}

void TForm0::ListView1SelectItem(TComponent*, TListItem*, bool) { RefreshGrid(true); }

void TForm0::ListView1SelectionChange(TComponent*) { RefreshGrid(true); }

void TForm0::ListView1ColumnClick(TComponent* Sender, TListColumn& Column) {
  SpeedButton2Click(Sender);
  if (Column.index() >= kNewNameColumn) return;
  for (int c = 1; c <= 5; ++c) ListView1.column(c).setImageIndex(kColumnIcons[c - 1]);
  Column.setImageIndex(kSortMark);
  RefreshGrid(false);
}

void TForm0::ListView1MouseMove(TComponent*) { ListView1.SetFocus(); }

// The selection buttons change every row as one action: the new names are recomputed once,
// after it, and only when a row changed.

void TForm0::SpeedButton1Click(TComponent*) {
  ListView1.batch([this] {
    for (int i = 0; i < ListView1.itemCount(); ++i) ListView1.item(i).setSelected(true);
  });
  ListView1.SetFocus();
}

void TForm0::SpeedButton2Click(TComponent*) {
  ListView1.batch([this] {
    for (int i = 0; i < ListView1.itemCount(); ++i) ListView1.item(i).setSelected(false);
  });
  ListView1.SetFocus();
}

void TForm0::SpeedButton6Click(TComponent*) {
  ListView1.batch([this] {
    for (int i = 0; i < ListView1.itemCount(); ++i) {
      TListItem& row = ListView1.item(i);
      row.setSelected(!row.selected());
    }
  });
  ListView1.SetFocus();
}

}  // namespace tolvira
