// Placeholders of the file list, the preview grid and element placement: the bindings are in
// place, the grid's rows and the composition come with the grid's own code. RefreshGrid and
// LoadList keep running their hooks first, so recomputes can be counted.

#include "mainwindow/form0.h"

namespace tolvira {

void TForm0::RefreshGrid(bool keeprows) {
  fire(onRefreshGrid, keeprows);
  if (!keeprows) ListView1.clearItems();
}

void TForm0::LoadList(TComponent*) {
  fire(onLoadList);
  RefreshGrid(true);
}

void TForm0::CheckListBox1Click(TComponent* Sender) { LoadList(Sender); }

void TForm0::isreplClick(TComponent* Sender) { LoadList(Sender); }

void TForm0::Edit1Change(TComponent* Sender) {
  FileListBox1.setMask(Edit1.text());
  LoadList(Sender);
}

void TForm0::FileListBox1Change(TComponent*) { RefreshGrid(false); }

void TForm0::ListView1SelectItem(TComponent*, TListItem*, bool) { RefreshGrid(true); }

void TForm0::ListView1ColumnClick(TComponent* Sender, TListColumn&) { SpeedButton2Click(Sender); }

void TForm0::ListView1MouseMove(TComponent*) { ListView1.SetFocus(); }

void TForm0::SpeedButton1Click(TComponent*) { ListView1.SetFocus(); }

void TForm0::SpeedButton2Click(TComponent*) { ListView1.SetFocus(); }

void TForm0::SpeedButton6Click(TComponent*) { ListView1.SetFocus(); }

void TForm0::get_1DragOver(TComponent*, TControl*, bool& Accept) { Accept = true; }

void TForm0::get_1DragDrop(TComponent*, TControl*) {}

void TForm0::get_1Click(TComponent* Sender) { LoadList(Sender); }

void TForm0::pic_nameEndDrag(TComponent* Sender, TControl* Target) {
  if (Target) LoadList(Sender);
}

void TForm0::FormDragOver(TComponent*, TControl*, bool& Accept) { Accept = false; }

}  // namespace tolvira
