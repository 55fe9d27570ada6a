// The time and date tabs. Each has three sections parted by bevels: the current time (date)
// under its clock label, the file's time (date) under a fixed caption, and the re-stamp
// switch with its picker.

#include "mainwindow/form0.h"
#include "mainwindow/form0_build.h"

namespace tolvira {

namespace {

const TFont kBold{U"MS Sans Serif", 11, true, false, clDefault};

struct Section {
  TLabel& caption;
  TCheckBox* parts[3];
  TPanel& orderPanel;
  TRadioButton* order[2];
  const char32_t* orderCaptions[2];
};

// A caption, three part switches under it and the order buttons on a borderless panel.
void buildSection(const Section& s, TWinControl& tab, int left, const Text& caption) {
  place(s.caption, tab, left, 2, 80, 13);
  s.caption.setCaption(caption);
  s.caption.setFont(kBold);
  for (int i = 0; i < 3; ++i) place(*s.parts[i], tab, left + 22 * i, 18, 17, 17);
  place(s.orderPanel, tab, left, 35, 168, 17);
  s.orderPanel.setBevelOuter(TPanelBevel::bvNone);
  for (int i = 0; i < 2; ++i) {
    place(*s.order[i], s.orderPanel, 84 * i, 0, 84, 17);
    s.order[i]->setCaption(s.orderCaptions[i]);
  }
  s.order[0]->setChecked(true);
}

void buildBevel(TBevel& bevel, TWinControl& tab, int left) {
  place(bevel, tab, left, 2, 2, 49);
  bevel.setShape(TBevelShape::bsLeftLine);
}

// The re-stamp switch in front of a borderless panel that holds the picker.
void buildRestamp(TCheckBox& onOff, TPanel& panel, TDateTimePicker& picker, TWinControl& tab,
                  TDateTimeKind kind) {
  place(onOff, tab, 384, 20, 17, 17);
  place(panel, tab, 404, 16, 90, 25);
  panel.setBevelOuter(TPanelBevel::bvNone);
  place(picker, panel, 0, 0, 90, 25);
  picker.setKind(kind);
}

}  // namespace

void TForm0::buildTimeDateTabs() {
  tabIcon(Image4, TabSheet4, 3);
  buildSection({timenow, {&th, &tm, &ts}, Panel4, {&tm_hms, &tm_smh}, {U"HH:MM:SS", U"SS:HH:MM"}},
               TabSheet4, 24, U"12: 00: 00");
  buildBevel(Bevel1, TabSheet4, 196);
  buildSection(
      {Label1, {&fth, &ftm, &fts}, Panel5, {&tmf_hms, &tmf_smh}, {U"HH:MM:SS", U"SS:HH:MM"}},
      TabSheet4, 202, U"HH: MM: SS");
  buildBevel(Bevel2, TabSheet4, 376);
  buildRestamp(setftime, dtp1p, DTP1, TabSheet4, TDateTimeKind::dtkTime);

  tabIcon(Image5, TabSheet5, 4);
  buildSection(
      {datenow, {&dd, &dm, &dy}, Panel6, {&dt_dmy, &dt_ymd}, {U"DD/MM/YYYY", U"YYYY/MM/DD"}},
      TabSheet5, 24, U"06/05/1975");
  buildBevel(Bevel3, TabSheet5, 196);
  buildSection(
      {Label2, {&fdd, &fdm, &fdy}, Panel7, {&dtf_dmy, &dtf_ymd}, {U"DD/MM/YYYY", U"YYYY/MM/DD"}},
      TabSheet5, 202, U"DD/MM/YYYY");
  buildBevel(Bevel4, TabSheet5, 376);
  buildRestamp(setfdate, dtp2p, DTP2, TabSheet5, TDateTimeKind::dtkDate);
}

}  // namespace tolvira
