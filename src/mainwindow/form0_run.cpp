// The renaming run: START renames the selected rows in display order, skipping taken names,
// optionally re-stamping each file first, then reads the folder again.

#include "composer/file_lookups.h"
#include "composer/text_helpers.h"
#include "mainwindow/form0.h"
#include "platform/errors.h"
#include "platform/filesys.h"

namespace tolvira {

void TForm0::Button4Click(TComponent* Sender) {
  const int n = ListView1.itemCount();
  if (n == 0) return;
  ProgressBar1.setRange(0, n - 1);  // the position stays until the first selected row is done

  // The deselections are one action on the grid: the new names are recomputed once, when the
  // loop ends or fails, over the rows still selected then, which is what a recompute after
  // the last deselection shows.
  ListView1.batch([&] {
    std::int32_t counter = vals(Edit5.text());
    for (int i = 0; i < n; ++i) {
      TListItem& row = ListView1.item(i);
      if (!row.selected()) continue;
      const Text newPath = getnewname(counter, i, true);
      const Text oldPath = getoldname(i);
      if (getsize(newPath) < 0) {  // anything under the new path, of any kind, skips the row
        if (setfdate.checked() || setftime.checked()) restamp(oldPath);
        fire(onBeforeRename, i);
        renameNoReplace(oldPath, newPath);
        row.setSelected(false);
      }
      counter = wrapAdd(counter, vals(t_step.text()));
      ProgressBar1.setPosition(i + 1);
    }
  });
  ProgressBar1.setPosition(ProgressBar1.max());

  FileListBox1.read();  // rebuilds the grid: the files under their new names, none selected
  LoadList(Sender);
}

void TForm0::restamp(const Text& path) {
  const std::optional<FolderEntry> entry = lookupEntry(path);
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
    setLastWriteStamp(path, *stamp);
  } catch (const InOutError&) {
  }
}

}  // namespace tolvira
