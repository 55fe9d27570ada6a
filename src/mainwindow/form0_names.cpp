// A grid row's new name and its own file's path, over the composer.

#include "composer/composer.h"
#include "composer/system_services.h"
#include "mainwindow/form0.h"
#include "mainwindow/grid_row.h"
#include "mainwindow/positions_table.h"
#include "platform/paths.h"

namespace tolvira {

void TForm0::fillComposerRow(int row, ComposerRow& out) const {
  const std::vector<Text>& cells = ListView1.item(row).subItems();
  out.folder = DirectoryListBox1.directory();
  out.baseName = cells[kBaseNameItem];
  out.extension = cells[kExtensionItem];
  // The own file is the name the listing gave, never one composed from the cut: the cut trims
  // the extension, so "a. txt" would otherwise reach "a.txt".
  out.ownPath = joinPath(out.folder, cells[kListedNameItem]);
}

Text TForm0::getnewname(std::int32_t counter, int row, bool fullpath) {
  ComposerRow composerRow;
  fillComposerRow(row, composerRow);
  SystemComposerServices services;
  return composeNewName(readOptions(), positions, composerRow, counter, fullpath, services);
}

Text TForm0::getoldname(int row) const {
  return joinPath(DirectoryListBox1.directory(), ListView1.item(row).subItems()[kListedNameItem]);
}

}  // namespace tolvira
