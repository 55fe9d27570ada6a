// The file chain on the real file system.

#include <memory>
#include <utility>

#include "mainwindow/file_listing.h"
#include "mainwindow/form0.h"

namespace tolvira {

void TForm0::bindGrid() {
  DirectoryListBox1.enterFolder = [](const Text& folder) { return enterFolder(folder); };
  FileListBox1.readNames = [this](const Text& folder, const Text& mask) {
    auto listing = std::make_shared<FileListing>(listFiles(folder, mask));
    DirectoryListBox1.offerSubfolders(folder, std::exchange(listing->subfolders, {}));
    reading_ = listing;
    // The file list holds the names as part of the reading.
    return TFileListBox::Names(listing, &listing->names);
  };
}

}  // namespace tolvira
