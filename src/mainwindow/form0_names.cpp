// A grid row's new name and its own file's path, over the composer.

#include "composer/composer.h"
#include "mainwindow/form0.h"
#include "mainwindow/grid_row.h"
#include "platform/paths.h"

namespace tolvira {

const Text& TForm0::fillComposerRow(int row, ComposerRow& out) const {
  const Text& listedName = listedNameOf(row);
  out.folder = DirectoryListBox1.directory();  // a copy into the storage the row already has
  cutName(listedName, out.baseName, out.extension);
  // The own file is the name the listing gave, never one composed from the cut: the cut trims
  // the extension, so "a. txt" would otherwise reach "a.txt".
  assignJoinedPath(out.folder, listedName, out.ownPath);
  return listedName;
}

const Text& TForm0::listedNameOf(int row) const {
  static const Text none;
  const GridRow* gridRow = asGridRow(ListView1.item(row));
  return gridRow ? gridRow->listedName() : none;
}

Text TForm0::getnewname(std::int32_t counter, int row, bool fullpath) {
  ComposerRow composerRow;
  fillComposerRow(row, composerRow);
  return composeNewName(readOptions(), positions_, composerRow, counter, fullpath,
                        *environment_.services);
}

Text TForm0::getoldname(int row) const {
  return joinPath(DirectoryListBox1.directory(), listedNameOf(row));
}

}  // namespace tolvira
