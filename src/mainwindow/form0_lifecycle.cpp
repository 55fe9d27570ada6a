// The window's own life: creation, activation, closing, the clock and the animation.

#include "mainwindow/form0.h"
#include "mainwindow/maker_links.h"
#include "platform/format_settings.h"

namespace tolvira {

void TForm0::FormCreate(TComponent*) {
  viewStep = 0;
  ShortTimeFormat = U"HH: MM: SS";
  LongTimeFormat = U"HH: MM: SS";
  ShortDateFormat = U"DD.MM.YYYY";
  LongDateFormat = U"DD.MM.YYYY";
  aniFrame = 0;
  exePath = environment_.programPath();
  DTP2.setDate(environment_.now());  // only the date: its time of day stays
  fillHelpTable(
      helpTable_, [this](const Text& name) -> const TComponent* { return findComponent(name); },
      makerEmail());
  loadDefaultsAndRunCommandLine();
}

void TForm0::FormActivate(TComponent* Sender) {
  // Only drawn again: the folder and the file list are not read.
  DirectoryListBox1.Repaint();
  ListView1.Repaint();
  LoadList(Sender);
}

void TForm0::FormCloseQuery(TComponent*, bool& CanClose) {
  // One action on the grid, so the new names are recomputed once, not once per row.
  ListView1.batch([this] {
    for (int i = 0; i < ListView1.itemCount(); ++i) ListView1.item(i).setSelected(false);
  });
  CanClose = true;
}

void TForm0::Timer1Timer(TComponent*) {
  const DateTime now = environment_.now();
  timenow.setCaption(TimeToStr(now));
  datenow.setCaption(DateToStr(now));
}

void TForm0::Timer2Timer(TComponent*) {
  // Frames 1 to 15 in the order they are shown; frame 0 shows nothing.
  const TImage* const frames[] = {&Image25, &Image26, &Image27, &Image28, &Image29,
                                  &Image30, &Image31, &Image32, &Image33, &Image34,
                                  &Image39, &Image35, &Image36, &Image37, &Image38};
  if (aniFrame >= 1 && aniFrame <= 15) ani_.setPicture(frames[aniFrame - 1]->picture());
  aniFrame = aniFrame < 15 ? aniFrame + 1 : 1;
}

}  // namespace tolvira
