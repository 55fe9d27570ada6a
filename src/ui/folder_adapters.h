#pragma once
// The drive box and the folder list. The folder list shows, as the platform's folder list
// does, the path from the root down as indented entries, then the subfolders of the current
// folder one step further in; a double click or Enter opens an entry.

#include <QComboBox>
#include <QListWidget>
#include <functional>
#include <vector>

#include "ui/control_adapter.h"
#include "vcl/filectrls.h"

namespace tolvira {

struct FolderListEntry {
  Text label;           // "/" for the root, else the folder's own name
  Text path;            // the full path the entry opens
  int depth = 0;        // indentation steps
  bool onPath = false;  // a folder of the current path (shown open), not a subfolder
  bool operator==(const FolderListEntry&) const = default;
};

/// The entries for a current folder and its subfolders' names (any order: they are sorted,
/// letter case aside first).
std::vector<FolderListEntry> folderListEntries(const Text& directory, std::vector<Text> subfolders);

/// The names of a folder's subfolders, hidden ones left out; none when it cannot be read, as
/// the platform's folder list then lists nothing below it.
std::vector<Text> readSubfolders(const Text& folder);

class FolderListWidget : public QListWidget {
 public:
  explicit FolderListWidget(QWidget* parent);
  void setEntries(const std::vector<FolderListEntry>& entries);
  /// The entry at a row opened by a double click or by Enter.
  std::function<void(const Text& path)> onOpen;
  /// The path an entry opens.
  static Text pathOf(const QListWidgetItem* item);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class DirectoryListAdapter : public ControlAdapter {
 public:
  DirectoryListAdapter(TDirectoryListBox& model, QWidget* parent);
  FolderListWidget* list() const { return list_; }
  /// Reads the folder list anew only when the current folder changed.
  void sync() override;

 private:
  FolderListWidget* list_;
  Text shown_;
  bool filled_ = false;
};

/// The one drive "/".
class DriveComboAdapter : public ControlAdapter {
 public:
  DriveComboAdapter(TDriveComboBox& model, QWidget* parent);
  QComboBox* combo() const { return combo_; }
  void sync() override;

 private:
  QComboBox* combo_;
};

}  // namespace tolvira
