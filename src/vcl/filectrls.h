#pragma once
// The linked drive box, folder list and file list. Reading the file system is the window
// code's: it supplies the hooks.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "vcl/control.h"

namespace tolvira {

/// The names of the listed files (no folder), in list order.
class TFileListBox : public TControl {
 public:
  using TControl::TControl;

  /// The names of one reading, shared with whoever keeps more of that reading.
  using Names = std::shared_ptr<const std::vector<Text>>;
  /// Enters the folder (it becomes the process's current folder) and gives the names that
  /// the mask lists; raises InOutError when the folder cannot be entered.
  std::function<Names(const Text& directory, const Text& mask)> readNames;

  const Text& mask() const { return mask_; }
  /// A different mask reads the folder again; the mask is taken also when the reading fails.
  void setMask(const Text& mask);
  const Text& directory() const { return directory_; }
  /// A different folder is read; when the reading fails the list keeps its folder and names.
  void setDirectory(const Text& directory);

  /// The names. The first request reads the folder, as the platform's list does when it first
  /// comes into use; until then a new mask or folder is only stored.
  const std::vector<Text>& items();
  /// Whether the list is in use: it has read, or been given, its names.
  bool opened() const { return opened_; }
  /// The names of the last reading as one list that no later reading changes.
  const Names& sharedItems() const { return items_; }
  /// Reads the folder now through readNames (without it, keeps the names) and ends as every
  /// reading does, with setItems.
  void read();
  /// The end of a reading: takes the names, no current entry, then OnChange.
  void setItems(std::vector<Text> names);
  void setItems(Names names);
  /// OnChange runs at the end of every reading.
  TNotifyEvent OnChange;

  /// The current entry, -1 none.
  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int index);
  /// The full path of the current entry (folder, "/" unless the folder ends in one, name);
  /// empty without one.
  Text fileName() const;

 private:
  Text mask_ = U"*.*";
  Text directory_;
  Names items_ = std::make_shared<std::vector<Text>>();
  int itemIndex_ = -1;
  bool opened_ = false;
};

/// The current folder. A change makes the linked file list read the new folder, then runs
/// OnChange.
class TDirectoryListBox : public TControl {
 public:
  using TControl::TControl;

  /// Enters a folder and gives it as the current folder now reads (absolute); raises
  /// InOutError when it cannot be entered. Without it a folder is taken as given.
  std::function<Text(const Text& folder)> enterFolder;

  const Text& directory() const { return directory_; }
  /// An empty text or the present folder does nothing; a folder that cannot be entered leaves
  /// everything as it was.
  void setDirectory(const Text& folder);
  /// The user opened an entry of the list.
  void userOpen(const Text& folder);

  /// The one drive of the file tree: "/".
  char32_t drive() const { return U'/'; }
  /// The present drive (letter case aside) does nothing; any other drive does not exist and
  /// raises InOutError ("Invalid filename": the path is not found).
  void setDrive(char32_t drive);

  TFileListBox* fileList() const { return fileList_; }
  void setFileList(TFileListBox* v) { fileList_ = v; }
  TNotifyEvent OnChange;

  /// A reading of a folder that saw its subfolders (hidden ones left out) hands them over, so
  /// that the list need not read the folder again; the observer hears of a new folder after
  /// the linked file list has read it.
  void offerSubfolders(const Text& folder, std::vector<Text> names);
  /// The offered subfolders of the current folder, taken once; none when no reading offered
  /// them since it became the current folder.
  std::optional<std::vector<Text>> takeSubfolders();

 private:
  Text directory_;
  TFileListBox* fileList_ = nullptr;
  Text offeredFolder_;
  std::optional<std::vector<Text>> offered_;
};

/// The drive. A change moves the linked folder list to that drive, then runs OnChange.
class TDriveComboBox : public TControl {
 public:
  using TControl::TControl;
  char32_t drive() const { return drive_; }
  /// The present drive (letter case aside) does nothing. When the folder list cannot move to
  /// the drive, its error passes on and the box keeps its drive.
  void setDrive(char32_t drive);
  TDirectoryListBox* dirList() const { return dirList_; }
  void setDirList(TDirectoryListBox* v) { dirList_ = v; }
  TNotifyEvent OnChange;

 private:
  char32_t drive_ = U'/';
  TDirectoryListBox* dirList_ = nullptr;
};

}  // namespace tolvira
