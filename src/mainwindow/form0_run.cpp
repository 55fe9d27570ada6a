// The renaming run: START renames the selected rows in display order, skipping taken names,
// optionally re-stamping each file first, then reads the folder again.

#include "composer/composer.h"
#include "composer/text_helpers.h"
#include "mainwindow/form0.h"
#include "mainwindow/grid_row.h"
#include "platform/errors.h"
#include "platform/folder_handle.h"

namespace tolvira {

void TForm0::Button4Click(TComponent* Sender) {
  if (!renameSelectedRows()) return;
  FileListBox1.read();  // rebuilds the grid: the files under their new names, none selected
  LoadList(Sender);
}

bool TForm0::renameSelectedRows() {
  const int n = ListView1.itemCount();
  if (n == 0) return false;
  ProgressBar1.setRange(0, n - 1);  // the position stays until the first selected row is done

  // Nothing the run does changes an option control, so the options are read once. Every
  // lookup and rename goes through one descriptor of the listed folder: a folder moved or
  // replaced meanwhile cannot redirect them, and no path is walked from the root per file.
  const RenameOptions options = readOptions();
  const FolderHandle folder(DirectoryListBox1.directory());
  const bool restamping = setfdate.checked() || setftime.checked();
  // Kept across the rows, so that each row's texts go into storage the last one left.
  ComposerRow composerRow;
  Text newName;
  ListedName source;
  RenameTarget target;

  // The deselections are one action on the grid: the new names are recomputed once, when the
  // loop ends or fails, over the rows still selected then, which is what a recompute after
  // the last deselection shows.
  ListView1.batch([&] {
    std::int32_t counter = vals(Edit5.text());
    for (int i = 0; i < n; ++i) {
      TListItem& row = ListView1.item(i);
      if (!row.selected()) continue;
      const Text& listedName = fillComposerRow(i, composerRow);
      assignNewName(options, positions_, composerRow, counter, *environment_.services, newName);
      target.assign(newName);
      // Anything under the new name, of any kind, skips the row.
      if (!nameTaken(folder, target)) {
        source.assign(listedName);
        if (restamping) {
          // The look before the write stands for the one a reading of kinds left out.
          const FileFacts looked = restamp(folder, source);
          auto* gridRow = asGridRow(row);
          if (gridRow && gridRow->facts().pending) gridRow->setFacts(rowFacts(looked));
        }
        fire(onBeforeRename, i);
        renameNoReplaceIn(folder, source, target);
        row.setSelected(false);
      }
      counter = wrapAdd(counter, vals(t_step.text()));
      ProgressBar1.setPosition(i + 1);
    }
  });
  ProgressBar1.setPosition(ProgressBar1.max());
  return true;
}

FileFacts TForm0::restamp(const FolderHandle& folder, const ListedName& name) {
  const std::optional<FolderEntry> entry = lookupEntryIn(folder, name);
  const FileFacts looked = entry ? factsOf(*entry) : FileFacts{};
  std::optional<DateTime> stamp;
  if (entry && !entry->isFolder) stamp = dosStamp(entry->mtime);
  if (!stamp) throwDateEncodeError();

  if (setfdate.checked()) {
    const DateTime& date = DTP2.dateTime();
    stamp->year = date.year;
    stamp->month = date.month;
    stamp->day = date.day;
  }
  if (setftime.checked()) {
    const DateTime& time = DTP1.dateTime();
    stamp->hour = time.hour;
    stamp->minute = time.minute;
    stamp->second = time.second;
  }
  // The write is not checked: a file whose stamp cannot be written is renamed as it is.
  try {
    setLastWriteStampIn(folder, name, *stamp);
  } catch (const InOutError&) {
  }
  return looked;
}

}  // namespace tolvira
