/*
 * Turns a current folder into a flat, indented list and reports the entry the user opens.
 * DirectoryListAdapter::sync() notices a new folder, gets its subfolder names from the model or
 * the disk, lets folderListEntries() build the rows and hands them to the widget. Each item
 * carries its full path and depth as data: the delegate draws from the depth, and opening sends
 * the path back to the model. The drive box beside it offers the single entry "/".
 */
#include "ui/folder_adapters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <optional>

#include "platform/errors.h"
#include "platform/filesys.h"
#include "ui/qt_text.h"

namespace tolvira {

namespace {

constexpr int kIndent = 8;  // pixels per level
constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;

// Compares letters with case folded, then puts the shorter name first, so "ab" comes before "ABC".
// The last, exact comparison gives names that differ only in case a fixed order instead of leaving
// them equal to the sort.
bool folderOrder(const Text& a, const Text& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (foldCase(a[i]) != foldCase(b[i])) return foldCase(a[i]) < foldCase(b[i]);
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

class IndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem shifted = option;
    // Only the left edge moves, by 8 pixels per level (24 at depth 3); the right edge stays within
    // the row.
    shifted.rect.setLeft(option.rect.left() + indent(index));
    QStyledItemDelegate::paint(painter, shifted, index);
  }
  // Adds the same indent that paint() takes away, so that a deep entry still has room for its
  // whole label.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
  }

 private:
  static int indent(const QModelIndex& index) { return index.data(kDepthRole).toInt() * kIndent; }
};

}  // namespace

// For "/usr/share" with the subfolders "b" and "A" the rows are "/" at depth 0, "usr" at 1,
// "share" at 2, then "A" and "b" at 3, the last two with paths such as "/usr/share/A". An empty
// directory gives no rows.
std::vector<FolderListEntry> folderListEntries(const Text& directory,
                                               std::vector<Text> subfolders) {
  std::vector<FolderListEntry> entries;
  if (directory.empty()) return entries;
  Text path;
  std::size_t start = 0;
  if (directory.front() == U'/') {
    entries.push_back({U"/", U"/", 0, true});
    path.push_back(U'/');  // (an assignment trips a false -Wrestrict of GCC 12)
    start = 1;
  }
  while (start < directory.size()) {
    std::size_t end = directory.find(U'/', start);
    if (end == Text::npos) end = directory.size();
    // Doubled and trailing slashes leave empty pieces, which are skipped: "/usr//share/" gives the
    // same path rows as "/usr/share".
    if (end > start) {
      const Text name = directory.substr(start, end - start);
      // After the root the path already ends in a slash; adding another would give "//usr".
      if (!path.empty() && path.back() != U'/') path += U'/';
      path += name;
      // The number of rows so far is the depth, as each folder of the path adds exactly one; a
      // path without a leading slash thus starts at depth 0.
      entries.push_back({name, path, static_cast<int>(entries.size()), true});
    }
    start = end + 1;
  }
  std::sort(subfolders.begin(), subfolders.end(), folderOrder);
  const Text prefix = directory.back() == U'/' ? directory : directory + U'/';
  const int depth = static_cast<int>(entries.size());
  for (const Text& name : subfolders) entries.push_back({name, prefix + name, depth, false});
  return entries;
}

std::vector<Text> readSubfolders(const Text& folder) {
  std::vector<Text> names;
  try {
    names = listSubfolders(folder);
  } catch (const InOutError&) {
    // The platform's folder list searches with FindFirst, which simply finds nothing here.
    names.clear();
  }
  return names;
}

FolderListWidget::FolderListWidget(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new IndentDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (onOpen) onOpen(pathOf(item));
  });
}

Text FolderListWidget::pathOf(const QListWidgetItem* item) {
  return item ? fromQString(item->data(kPathRole).toString()) : Text{};
}

// Replaces all rows. The path's folders come before the subfolders, so the last one seen on the
// path becomes the current row; with no entries the row stays -1 and nothing is selected.
void FolderListWidget::setEntries(const std::vector<FolderListEntry>& entries) {
  clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  int current = -1;
  for (const FolderListEntry& e : entries) {
    auto* item = new QListWidgetItem(e.onPath ? open : closed, toQString(e.label), this);
    item->setData(kPathRole, toQString(e.path));
    item->setData(kDepthRole, e.depth);
    if (e.onPath) current = row(item);
  }
  setCurrentRow(current);  // the current folder: the last entry of the path
}

void FolderListWidget::keyPressEvent(QKeyEvent* event) {
  // Key_Return is the main key and Key_Enter the one on the keypad. Other keys, and both of these
  // when no item is current, go to the list's own handling.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
    if (onOpen) onOpen(pathOf(currentItem()));
    return;
  }
  QListWidget::keyPressEvent(event);
}

DirectoryListAdapter::DirectoryListAdapter(TDirectoryListBox& model, QWidget* parent)
    : ControlAdapter(model, new FolderListWidget(parent)),
      list_(static_cast<FolderListWidget*>(widget())) {
  list_->onOpen = [this](const Text& path) {
    deliver([this, &path] { static_cast<TDirectoryListBox&>(this->model()).userOpen(path); });
  };
}

void DirectoryListAdapter::sync() {
  ControlAdapter::sync();
  const Text& directory = static_cast<TDirectoryListBox&>(model()).directory();
  // sync() runs on every change of the model, so an unchanged folder must not rebuild the list and
  // lose the user's selection. filled_ lets the first sync through even when the directory is
  // empty and so equals the initial shown_.
  if (filled_ && directory == shown_) return;
  filled_ = true;
  shown_ = directory;
  // Names the model already holds are used first; the disk is read only when it has none to give,
  // and not at all for an empty directory.
  std::optional<std::vector<Text>> subfolders =
      static_cast<TDirectoryListBox&>(model()).takeSubfolders();
  if (!subfolders) subfolders = directory.empty() ? std::vector<Text>{} : readSubfolders(directory);
  list_->setEntries(folderListEntries(directory, std::move(*subfolders)));
}

DriveComboAdapter::DriveComboAdapter(TDriveComboBox& model, QWidget* parent)
    : ControlAdapter(model, new QComboBox(parent)), combo_(static_cast<QComboBox*>(widget())) {
  combo_->addItem(QStringLiteral("/"));
  // activated comes only from the user's choice, even when the same entry is picked again, so the
  // setCurrentIndex in sync() does not call setDrive.
  QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) {
    deliver([this] { static_cast<TDriveComboBox&>(this->model()).setDrive(U'/'); });
  });
}

void DriveComboAdapter::sync() {
  ControlAdapter::sync();
  combo_->setCurrentIndex(0);
}

}  // namespace tolvira
