// The file chain on the real file system.

#include <memory>
#include <utility>

#include "mainwindow/file_listing.h"
#include "mainwindow/form0.h"

namespace tolvira {

void TForm0::bindGrid() {
  DirectoryListBox1.enterFolder = [](const Text& folder) { return enterFolder(folder); };
  FileListBox1.readNames = [this](const Text& folder, const Text& mask) {
    if (std::exchange(holdNextReading_, false)) {
      heldReading_ = HeldReading{folder, readFolder(folder, listingFacts())};
      DirectoryListBox1.offerSubfolders(folder, subfoldersOf(heldReading_->entries));
      return TFileListBox::Names(std::make_shared<const std::vector<Text>>());
    }
    if (heldReading_ && heldReading_->folder == folder) return listHeldReading(mask);
    return takeListing(folder, listFiles(folder, mask, listingFacts()));
  };
}

TFileListBox::Names TForm0::listHeldReading(const Text& mask) {
  HeldReading held = std::move(*heldReading_);
  heldReading_.reset();
  return takeListing(held.folder, listEntries(std::move(held.entries), mask));
}

TFileListBox::Names TForm0::takeListing(const Text& folder, FileListing listing) {
  auto reading = std::make_shared<FileListing>(std::move(listing));
  DirectoryListBox1.offerSubfolders(folder, std::exchange(reading->subfolders, {}));
  reading_ = reading;
  // The file list holds the names as part of the reading.
  return TFileListBox::Names(reading, &reading->names);
}

}  // namespace tolvira
