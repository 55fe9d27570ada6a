// The file chain on the real file system, and the order the grid sorts its rows in.

#include "mainwindow/collation.h"
#include "mainwindow/file_listing.h"
#include "mainwindow/form0.h"
#include "mainwindow/grid_row.h"

namespace tolvira {

namespace {

bool keyed(const TListItem& row) { return static_cast<int>(row.subItems().size()) >= kRowItems; }

// The key a rebuild stored with the row; empty stands for the caption itself.
const Text& storedKey(const TListItem& row) {
  const Text& key = row.subItems()[kSortKeyItem];
  return key.empty() ? row.caption() : key;
}

int compareRows(const TListItem& a, const TListItem& b) {
  if (keyed(a) && keyed(b)) return storedKey(a).compare(storedKey(b));
  // A row the rebuild did not make: its caption in the collation.
  const Text ka = keyed(a) ? storedKey(a) : collationKey(a.caption());
  const Text kb = keyed(b) ? storedKey(b) : collationKey(b.caption());
  return ka.compare(kb);
}

}  // namespace

void TForm0::bindGrid() {
  DirectoryListBox1.enterFolder = [](const Text& folder) { return enterFolder(folder); };
  FileListBox1.readNames = [](const Text& folder, const Text& mask) {
    return listedNames(folder, mask);
  };
  ListView1.OnCompare = compareRows;
}

}  // namespace tolvira
