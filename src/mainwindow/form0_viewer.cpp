// The viewer mode of the main window: the toggle that shows the viewer and narrows the file list
// to pictures, and the grid's click that shows a row's own file in it.

#include <functional>
#include <vector>

#include "mainwindow/form0.h"
#include "mainwindow/grid_row.h"
#include "viewer/form2.h"

namespace tolvira {

namespace {

// Every format the viewer reads, the most recently registered first.
const Text kPictureMask = U"*.jpg;*.jpeg;*.gif;*.bmp;*.ico;*.emf;*.wmf";

// The file-list entry that built a row: its place in the reading the row points into, when that
// reading is still the file list's. -1 for a row the rebuild did not make.
int entryOfRow(const TListItem& row, const std::vector<Text>& names) {
  const auto* gridRow = asGridRow(row);
  if (!gridRow || names.empty()) return -1;
  const Text* name = &gridRow->listedName();
  const std::less<const Text*> before;
  if (before(name, names.data()) || !before(name, names.data() + names.size())) return -1;
  return static_cast<int>(name - names.data());
}

}  // namespace

void TForm0::attachViewer(TForm2& viewer) {
  viewer.viewStep = &viewStep;
  viewer.onHidden = [this] { viewerHidden(); };
}

void TForm0::viewerHidden() {
  SpeedButton7.setDown(false);  // set by the program: no click
  FileListBox1.setMask(Edit1.text());
  Edit1.setEnabled(true);
}

void TForm0::CheckBox3Click(TComponent*) {
  if (SpeedButton7.down()) {
    if (Form2) Form2->Show();  // shown and brought to the front
    FileListBox1.setMask(kPictureMask);
    // The main window comes to the front again, the viewer staying on top of it.
    Show();
    BringToFront();
    Edit1.setEnabled(false);
  } else {
    if (Form2) Form2->Hide();  // its hide event ends the mode there as well
    FileListBox1.setMask(Edit1.text());
    Edit1.setEnabled(true);
  }
}

void TForm0::ListView1Click(TComponent* Sender) {
  TListItem* focused = ListView1.itemFocused();
  bool anySelected = false;
  for (int i = 0; i < ListView1.itemCount() && !anySelected; ++i)
    anySelected = ListView1.item(i).selected();
  if (!anySelected || !focused) return;
  FileListBox1.setItemIndex(entryOfRow(*focused, FileListBox1.items()));
  FileListBox1Click(Sender);
}

void TForm0::FileListBox1Click(TComponent*) {
  if (!SpeedButton7.down() || FileListBox1.itemIndex() < 0 || !Form2) return;
  Form2->showPicture(FileListBox1.fileName());
}

}  // namespace tolvira
