/*
 * Maps an open or save dialog's model to Qt settings, runs a modal dialog with them and returns
 * the chosen file and filter, or nothing on cancel. execute drives it: fileDialogSettings does the
 * mapping without creating a widget, and nameFilterIndex finds the filter text that Qt reports in
 * the list the dialog was given. Filter positions count from 1 in the model and from 0 in the
 * settings, so both ends convert.
 */
#include "ui/qt_file_dialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "ui/qt_text.h"

namespace tolvira {

namespace {

// Qt's own dialog does not check that the folder of a typed name exists.
class CheckedFileDialog : public QFileDialog {
 public:
  CheckedFileDialog(QWidget* parent, bool pathMustExist)
      : QFileDialog(parent), pathMustExist_(pathMustExist) {}

  // Returning without the base call leaves the dialog open, so the user can correct the name.
  void accept() override {
    const QStringList files = selectedFiles();
    if (pathMustExist_ && !files.isEmpty()) {
      const QFileInfo chosen(files.first());
      // A chosen folder passes, since Qt may enter it rather than close. For a file, its parent
      // folder is tested, and the file itself may be missing.
      if (!chosen.isDir() && !QFileInfo(chosen.absolutePath()).isDir()) {
        QMessageBox::warning(this, windowTitle(),
                             chosen.absolutePath() + "\nThe path does not exist.");
        return;
      }
    }
    QFileDialog::accept();
  }

 private:
  bool pathMustExist_;
};

}  // namespace

QString nameFilter(const Text& description, const Text& patterns) {
  QStringList list;
  for (const QString& p : toQString(patterns).split(';', Qt::SkipEmptyParts)) {
    const QString pattern = p.trimmed();
    // Qt would want a dot in the name for "*.*". The patterns "*.txt; *.*" end up as "(*.txt *)".
    if (!pattern.isEmpty()) list << (pattern == "*.*" ? QStringLiteral("*") : pattern);
  }
  return toQString(description) + " (" + list.join(' ') + ")";
}

int nameFilterIndex(const QStringList& filters, const QString& selected) {
  for (qsizetype i = 0; i < filters.size(); ++i) {
    const QString& entry = filters[i];
    // The last " (" is taken because a description may hold one too: "Text (old) (*.txt)" gives
    // "Text (old)". With equal descriptions the first entry wins.
    const qsizetype patterns = entry.lastIndexOf(QStringLiteral(" ("));
    const bool description =
        patterns >= 0 && entry.left(patterns).trimmed() == selected.trimmed();
    if (entry == selected || description) return static_cast<int>(i);
  }
  return -1;
}

FileDialogSettings fileDialogSettings(const TOpenDialog& dialog) {
  FileDialogSettings s;
  s.save = dialog.isSaveDialog();
  s.title = dialog.title().empty() ? (s.save ? QStringLiteral("Save As") : QStringLiteral("Open"))
                                   : toQString(dialog.title());
  // Qt's own dialog, so that every option below holds on every desktop.
  s.options = QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails;
  if (s.save && !dialog.hasOption(ofOverwritePrompt))
    s.options |= QFileDialog::DontConfirmOverwrite;
  s.fileMode = !s.save && dialog.hasOption(ofFileMustExist) ? QFileDialog::ExistingFile
                                                            : QFileDialog::AnyFile;
  // A file that must exist needs its folder too; in a save dialog, whose file mode ignores
  // ofFileMustExist, this is the check that remains.
  s.pathMustExist = dialog.hasOption(ofPathMustExist) || dialog.hasOption(ofFileMustExist);
  for (const auto& [description, patterns] : dialog.filterEntries())
    s.nameFilters << nameFilter(description, patterns);
  if (!s.nameFilters.isEmpty()) {
    const int index = dialog.filterIndex() - 1;
    // An index out of range falls back to the first filter: with two filters, 0 and 3 both select
    // entry 0.
    s.selectedFilter = index >= 0 && index < s.nameFilters.size() ? index : 0;
  }
  s.defaultSuffix = toQString(dialog.defaultExt());
  // A file name with a folder opens in that folder; otherwise the initial folder holds.
  const QString name = toQString(dialog.fileName());
  const qsizetype slash = name.lastIndexOf('/');
  if (slash >= 0) {
    // For "/a.txt" the part before the slash is empty, which execute would take as no folder
    // given, so the root is named outright.
    s.directory = slash == 0 ? QStringLiteral("/") : name.left(slash);
    s.selectFile = name.mid(slash + 1);
  } else {
    s.directory = toQString(dialog.initialDir());
    s.selectFile = name;
  }
  return s;
}

std::optional<FileDialogChoice> QtFileDialogHost::execute(const TOpenDialog& dialog) {
  const FileDialogSettings s = fileDialogSettings(dialog);
  CheckedFileDialog box(QApplication::activeWindow(), s.pathMustExist);
  box.setWindowTitle(s.title);
  box.setOptions(s.options);
  box.setAcceptMode(s.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  box.setFileMode(s.fileMode);
  box.setNameFilters(s.nameFilters);
  if (s.selectedFilter >= 0) box.selectNameFilter(s.nameFilters[s.selectedFilter]);
  box.setDefaultSuffix(s.defaultSuffix);
  if (!s.directory.isEmpty()) box.setDirectory(s.directory);
  if (!s.selectFile.isEmpty()) box.selectFile(s.selectFile);
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
  FileDialogChoice choice;
  choice.fileName = fromQString(QFileInfo(box.selectedFiles().first()).absoluteFilePath());
  const int filter = nameFilterIndex(s.nameFilters, box.selectedNameFilter());
  // Without a match, as when there are no filters, the model keeps its own index.
  choice.filterIndex = filter >= 0 ? filter + 1 : dialog.filterIndex();
  return choice;
}

}  // namespace tolvira
