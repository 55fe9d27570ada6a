// The window's regions: option tabs, status and progress bars, bottom bar, folder list,
// splitter, grid, and the components without a place on screen.

#include "composer/text_helpers.h"
#include "mainwindow/form0.h"
#include "mainwindow/form0_build.h"
#include "params/param_dialogs.h"
#include "platform/posix.h"

namespace tolvira {

namespace {

void buildGridColumns(TListView& grid) {
  // Column 0 is the hidden sort key; 1 to 6 share the width. Header icons of ImageList1:
  // 1 N, 10 .ext, 8 scales, 4 calendar, 3 clock; 11, the sort mark, stands on column 1.
  struct Column {
    int icon;
    TAlignment alignment;
  };
  const Column columns[] = {
      {-1, TAlignment::taLeftJustify}, {11, TAlignment::taLeftJustify},
      {10, TAlignment::taLeftJustify}, {8, TAlignment::taRightJustify},
      {4, TAlignment::taCenter},       {3, TAlignment::taCenter},
      {-1, TAlignment::taLeftJustify},
  };
  for (const Column& c : columns) {
    TListColumn& column = grid.addColumn();
    column.setImageIndex(c.icon);
    column.setAlignment(c.alignment);
    if (column.index() == 0) {
      column.setWidth(0);
    } else {
      column.setMinWidth(10);
      column.setAutoSize(true);
    }
  }
  grid.arrangeColumns();
}

}  // namespace

void TForm0::buildRegions() {
  // Behind the option tabs, which cover them: out of the Tab order, so that neither holds the
  // keyboard focus unseen.
  place(b_save, *this, 8, 8, 75, 25);
  b_save.setCaption(U"Save");
  b_save.setTabStop(false);
  place(b_open, *this, 88, 8, 75, 25);
  b_open.setCaption(U"Open");
  b_open.setTabStop(false);

  place(PageControl1, *this, 0, 0, 592, 81);
  PageControl1.setAlign(TAlign::alTop);
  PageControl1.setStyle(TTabStyle::tsFlatButtons);
  PageControl1.setImages(&ImageList1);
  TTabSheet* sheets[] = {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4, &TabSheet5,
                         &TabSheet6, &TabSheet7, &TabSheet8, &TabSheet9, &TabSheet10};
  int icon = 0;
  for (TTabSheet* sheet : sheets) {
    sheet->setPageControl(&PageControl1);
    sheet->setBounds(4, 24, 584, 53);  // the client area under the row of tab buttons
    sheet->setImageIndex(icon++);
  }
  PageControl1.setActivePage(&TabSheet1);

  // Docked to the bottom edge in this order: help line, progress, bottom bar.
  place(StatusBar1, *this, 0, 397, 592, 24);
  StatusBar1.setAlign(TAlign::alBottom);
  StatusBar1.setSimpleText(U"Help");
  place(ProgressBar1, *this, 0, 389, 592, 8);
  ProgressBar1.setAlign(TAlign::alBottom);
  ProgressBar1.setRange(0, 100);
  ProgressBar1.setPosition(0);
  place(Panel2, *this, 0, 346, 592, 43);
  Panel2.setAlign(TAlign::alBottom);
  Panel2.setBevelOuter(TPanelBevel::bvNone);

  place(DirectoryListBox1, *this, 0, 81, 169, 265);
  DirectoryListBox1.setConstraints({161, 0, 0, 0});
  DirectoryListBox1.setAlign(TAlign::alLeft);
  place(Splitter1, *this, 169, 81, 8, 265);
  Splitter1.setAlign(TAlign::alLeft);
  Splitter1.setBeveled(true);

  place(ListView1, *this, 177, 81, 415, 265);
  ListView1.setAlign(TAlign::alClient);
  ListView1.setFont({U"Courier", 13, false, false, clDefault});
  ListView1.setGridLines(true);
  ListView1.setRowSelect(true);
  ListView1.setMultiSelect(true);
  ListView1.setReadOnly(true);
  ListView1.setHideSelection(true);
  ListView1.setShowColumnHeaders(true);
  ListView1.setColumnClick(true);
  ListView1.setSmallImages(&ImageList1);
  buildGridColumns(ListView1);
  ListView1.setSortType(TSortType::stText);

  // The file chain: drive box -> folder list -> file list (invisible).
  place(FileListBox1, *this, 200, 120, 145, 97);
  FileListBox1.setVisible(false);
  FileListBox1.setMask(U"*.*");
  DriveComboBox1.setDirList(&DirectoryListBox1);
  DirectoryListBox1.setFileList(&FileListBox1);
  DirectoryListBox1.setDirectory(tryCurrentFolder().value_or(Text()));  // the start-up folder

  // The tutorial frames, on an invisible panel.
  place(Panel1, *this, 360, 120, 200, 100);
  Panel1.setVisible(false);
  TImage* frames[] = {&Image25, &Image26, &Image27, &Image28, &Image29,
                      &Image30, &Image31, &Image32, &Image33, &Image34,
                      &Image35, &Image36, &Image37, &Image38, &Image39};
  for (TImage* frame : frames) {
    place(*frame, Panel1, 0, 0, 43, 88);
    frame->setPicture(designPicture(frame->name(), 43, 88));
  }

  Timer1.setInterval(1000);
  Timer2.setInterval(300);

  ImageList1.setSize(16, 16);
  for (int i = 0; i < 12; ++i) ImageList1.add(designPicture(U"ImageList1_" + strs(i)));

  configureOpenDialog(OpenDialog1);
  configureSaveDialog(SaveDialog1);
}

}  // namespace tolvira
