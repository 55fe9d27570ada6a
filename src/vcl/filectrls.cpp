/*
 * Links three boxes: a drive change is passed to the folder list, and a new folder goes on to the
 * file list, which reads it once in use. Until the first items(), read() or setItems(), the file
 * list only stores a mask or folder. A successful reading ends in setItems(Names), which replaces
 * the shared list as a whole, drops the current entry and runs OnChange.
 */
#include "vcl/filectrls.h"

#include <cerrno>
#include <utility>

#include "platform/errors.h"
#include "platform/paths.h"

namespace tolvira {

void TFileListBox::setMask(const Text& mask) {
  if (!assign(mask_, mask)) return;
  if (opened_) read();
}

void TFileListBox::setDirectory(const Text& directory) {
  if (directory == directory_) return;
  if (!opened_) {
    directory_ = directory;
    changed();
    return;
  }
  // The hook runs before directory_ is replaced, so an exception leaves with both fields
  // untouched.
  Names names = readNames ? readNames(directory, mask_) : items_;
  directory_ = directory;
  setItems(std::move(names));
}

const std::vector<Text>& TFileListBox::items() {
  if (!opened_) read();
  return *items_;
}

void TFileListBox::read() {
  // Set before the hook runs, so that items() called from inside it returns the names at hand
  // instead of reading again.
  opened_ = true;
  setItems(readNames ? readNames(directory_, mask_) : items_);
}

void TFileListBox::setItems(std::vector<Text> names) {
  setItems(std::make_shared<const std::vector<Text>>(std::move(names)));
}

void TFileListBox::setItems(Names names) {
  opened_ = true;
  items_ = names ? std::move(names) : std::make_shared<const std::vector<Text>>();
  itemIndex_ = -1;
  changed();
  fire(OnChange, this);
}

void TFileListBox::setItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_->size())) index = -1;
  assign(itemIndex_, index);
}

Text TFileListBox::fileName() const {
  if (itemIndex_ < 0) return {};
  return joinPath(directory_, (*items_)[static_cast<std::size_t>(itemIndex_)]);
}

void TDirectoryListBox::setDirectory(const Text& folder) {
  if (folder.empty() || folder == directory_) return;
  Text entered = enterFolder ? enterFolder(folder) : folder;
  if (entered == directory_) return;
  directory_ = std::move(entered);
  // The former folder's offer must go before the file list reads, since that reading may bring the
  // new one.
  offered_.reset();
  // The file list reads first, so that its reading can offer the subfolders to the observer.
  try {
    if (fileList_) fileList_->setDirectory(directory_);
  } catch (...) {
    // directory_ stays new here, so the observer is told although OnChange is skipped.
    changed();
    throw;
  }
  changed();
  fire(OnChange, this);
}

void TDirectoryListBox::offerSubfolders(const Text& folder, std::vector<Text> names) {
  offeredFolder_ = folder;
  offered_ = std::move(names);
}

std::optional<std::vector<Text>> TDirectoryListBox::takeSubfolders() {
  if (!offered_ || offeredFolder_ != directory_) return std::nullopt;
  return std::exchange(offered_, std::nullopt);
}

void TDirectoryListBox::userOpen(const Text& folder) {
  if (acceptsInput()) setDirectory(folder);
}

void TDirectoryListBox::setDrive(char32_t drive) {
  if (lowerLatin(drive) == lowerLatin(this->drive())) return;
  throw InOutError(ENOTDIR);
}

void TDriveComboBox::setDrive(char32_t drive) {
  if (lowerLatin(drive) == lowerLatin(drive_)) return;
  const char32_t old = drive_;
  drive_ = drive;
  changed();
  if (dirList_) {
    try {
      dirList_->setDrive(drive);
    } catch (...) {
      // From '/', a linked box given 'c' announces 'c', is refused by the folder list, then
      // announces '/' again; OnChange does not run.
      drive_ = old;
      changed();
      throw;
    }
  }
  fire(OnChange, this);
}

}  // namespace tolvira
