// The bottom bar Panel2: drive, credit line, file masks, selection buttons, refresh, viewer
// toggle, START and the logo. The layout rules move most of them when the window is sized.

#include "mainwindow/form0.h"
#include "mainwindow/form0_build.h"

namespace tolvira {

namespace {

void flatButton(TSpeedButton& button, TWinControl& parent, int left, int top, int width, int height,
                int glyphWidth, int glyphHeight) {
  place(button, parent, left, top, width, height);
  button.setFlat(true);
  button.setGlyph(designPicture(button.name(), glyphWidth, glyphHeight));
}

}  // namespace

void TForm0::buildBottomBar() {
  place(DriveComboBox1, Panel2, 0, 6, 169, 19);

  place(Label3, Panel2, 0, 24, 169, 17);
  Label3.setCaption(U"Tolvira for Linux");
  Label3.setFont({U"MS Sans Serif", 11, false, true, clGreen});
  Label3.setAlignment(TAlignment::taCenter);
  Label3.setWordWrap(true);
  Label3.setCursor(TCursor::crHandPoint);

  place(Edit1, Panel2, 168, 4, 185, 21);
  Edit1.setText(U"*.*");

  flatButton(SpeedButton1, Panel2, 168, 24, 33, 17, 24, 12);  // select all
  flatButton(SpeedButton2, Panel2, 208, 24, 33, 17, 24, 12);  // select none
  flatButton(SpeedButton6, Panel2, 248, 24, 33, 17, 24, 12);  // invert
  flatButton(b_refresh, Panel2, 360, 8, 25, 25, 16, 16);
  // The viewer's toggle: a group of its own that allows all up, so it stays down when pressed.
  flatButton(SpeedButton7, Panel2, 392, 8, 25, 25, 16, 16);
  SpeedButton7.setGroupIndex(1);
  SpeedButton7.setAllowAllUp(true);
  flatButton(SpeedButton3, Panel2, 528, 8, 57, 25, 16, 16);  // START

  // Right of the bar's design width; the layout rules put it at the bar's right end.
  place(Image1, Panel2, 664, 9, 32, 32);
  Image1.setPicture(designPicture(U"Image1", 32, 32));
  Image1.setAutoSize(true);
  Image1.setCursor(TCursor::crHandPoint);
}

}  // namespace tolvira
