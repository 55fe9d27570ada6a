// TabSheet1, the main tab: the animation, the position and element buttons, the new-extension
// mask, the parameter and help buttons, and the help language.

#include "mainwindow/form0.h"
#include "mainwindow/form0_build.h"

namespace tolvira {

void TForm0::buildMainTab() {
  place(ani_, TabSheet1, 0, 0, 25, 49);
  ani_.setStretch(true);

  // Position k above the element button of the same column; positions start empty.
  TBitBtn* positionButtons[] = {&get_1, &get_2, &get_3, &get_4, &get_5,
                                &get_6, &get_7, &get_8, &get_9};
  int k = 1;
  for (TBitBtn* button : positionButtons) {
    place(*button, TabSheet1, 24 * k, 0, 25, 25);
    setPosition(k, Text());
    ++k;
  }
  TBitBtn* elementButtons[] = {&pic_name, &pic_nn,    &pic_time,  &pic_date, &pic_str,
                               &pic_size, &pic_ftime, &pic_fdate, &pic_rnd};
  int left = 24;
  for (TBitBtn* button : elementButtons) {
    place(*button, TabSheet1, left, 24, 25, 25);
    button->setGlyph(designPicture(button->name()));
    button->setDragMode(TDragMode::dmAutomatic);
    left += 24;
  }

  place(Edit4, TabSheet1, 248, 2, 289, 21);
  Edit4.setFont({U"MS Sans Serif", 13, true, false, clDefault});
  Edit4.setText(U"*");

  TSpeedButton* buttons[] = {&SpeedButton5, &SpeedButton4, &save_def, &help_butt};
  left = 248;
  for (TSpeedButton* button : buttons) {
    place(*button, TabSheet1, left, 26, 25, 25);
    button->setFlat(true);
    button->setGlyph(designPicture(button->name()));
    left += 28;
  }

  // Each language button is only as wide as its button; the flag to its right labels it.
  place(l_rus, TabSheet1, 400, 30, 17, 17);
  l_rus.setChecked(true);
  place(Image23, TabSheet1, 418, 30, 16, 16);
  Image23.setPicture(designPicture(U"Image23"));
  place(l_eng, TabSheet1, 444, 30, 17, 17);
  place(Image24, TabSheet1, 462, 30, 16, 16);
  Image24.setPicture(designPicture(U"Image24"));

  // Holds no picture: an emptied position button takes its empty picture.
  place(EmptyPic, TabSheet1, 560, 2, 17, 17);
  EmptyPic.setVisible(false);
}

}  // namespace tolvira
