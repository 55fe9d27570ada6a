#pragma once
// The open and save dialogs: a FileDialogHost over QFileDialog that honours the models'
// settings. fileDialogSettings is the whole mapping, kept pure so that it can be checked
// without opening a modal dialog.

#include <QFileDialog>
#include <QStringList>

#include "vcl/dialogs.h"

namespace tolvira {

struct FileDialogSettings {
  QString title;
  bool save = false;
  QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
  QFileDialog::Options options;
  QStringList nameFilters;
  int selectedFilter = -1;  // index into nameFilters; -1 none
  QString defaultSuffix;
  QString directory;   // where the dialog opens; empty: the current folder
  QString selectFile;  // the name it opens with
  bool pathMustExist = false;
};

/// One filter entry as Qt names it: "description (patterns)", the patterns separated by
/// blanks; "*.*" (every name on the platform) becomes "*".
QString nameFilter(const Text& description, const Text& patterns);

FileDialogSettings fileDialogSettings(const TOpenDialog& dialog);

/// The index in filters of the entry that QFileDialog::selectedNameFilter gave: the whole entry,
/// or its description alone, as the dialog gives it while it hides the patterns; -1 for none.
int nameFilterIndex(const QStringList& filters, const QString& selected);

class QtFileDialogHost : public FileDialogHost {
 public:
  /// Modal: waits for the user.
  std::optional<FileDialogChoice> execute(const TOpenDialog& dialog) override;
};

}  // namespace tolvira
