// The file chain on the real file system.

#include <utility>

#include "mainwindow/file_listing.h"
#include "mainwindow/form0.h"

namespace tolvira {

void TForm0::bindGrid() {
  DirectoryListBox1.enterFolder = [](const Text& folder) { return enterFolder(folder); };
  FileListBox1.readNames = [this](const Text& folder, const Text& mask) {
    FileListing listing = listFiles(folder, mask);
    readingFacts_ = std::move(listing.facts);
    DirectoryListBox1.offerSubfolders(folder, std::move(listing.subfolders));
    return std::move(listing.names);
  };
}

}  // namespace tolvira
