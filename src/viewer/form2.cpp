/*
 * Builds the viewer window and resizes Image1 for zooming. The buttons rescale the size Image1 has
 * at that moment and record the step through viewStep, while showPicture starts from the natural
 * size and applies the recorded step once. Natural size goes with AutoSize on and Stretch off, a
 * zoomed size with the reverse.
 */
#include "viewer/form2.h"

#include "viewer/picture_readers.h"
#include "viewer/zoom.h"

namespace tolvira {

TForm2::TForm2(TComponent* owner)
    : TForm(owner, U"Form2"),
      ScrollBox1(this, U"ScrollBox1"),
      Label1(this, U"Label1"),
      Panel1(this, U"Panel1"),
      Image1(this, U"Image1"),
      BitBtn1(this, U"BitBtn1"),
      BitBtn2(this, U"BitBtn2"),
      BitBtn3(this, U"BitBtn3") {
  setCaption(U"Tolvira Viewer");
  setFormStyle(TFormStyle::fsStayOnTop);
  setBounds(190, 177, 268, 306);

  Panel1.setBounds(0, 0, width(), 25);
  Panel1.setParent(this);
  Panel1.setAlign(TAlign::alTop);
  Label1.setBounds(0, 0, width(), 13);
  Label1.setParent(this);
  Label1.setAlign(TAlign::alBottom);
  ScrollBox1.setParent(this);
  ScrollBox1.setAlign(TAlign::alClient);

  int left = 0;
  // Each button is 25 wide but advances by 24, so neighbours at 0, 24 and 48 share one pixel
  // column.
  for (TBitBtn* button : {&BitBtn1, &BitBtn2, &BitBtn3}) {
    button->setBounds(left, 0, 25, 25);
    button->setGlyph(namedPicture(button->name(), 16, 16));
    button->setParent(&Panel1);
    left += 24;
  }
  BitBtn1.OnClick = [this](TComponent* sender) { BitBtn1Click(sender); };
  BitBtn2.OnClick = [this](TComponent* sender) { BitBtn2Click(sender); };
  BitBtn3.OnClick = [this](TComponent* sender) { BitBtn3Click(sender); };

  Image1.setBounds(0, 0, 153, 193);
  Image1.setParent(&ScrollBox1);
  Image1.setAutoSize(true);
  Image1.setStretch(false);

  OnHide = [this](TComponent* sender) { FormHide(sender); };
}

void TForm2::BitBtn1Click(TComponent*) {
  Image1.setAutoSize(false);
  Image1.setStretch(true);
  // Clicks compound with rounding: a side of 100 becomes 150, then 225, then 338.
  Image1.setBounds(Image1.left(), Image1.top(), zoomInSide(Image1.width()),
                   zoomInSide(Image1.height()));
  *viewStep = nextStep(*viewStep);
}

// Zeroing the step also makes the next picture open at its natural size.
void TForm2::BitBtn2Click(TComponent*) {
  Image1.setAutoSize(true);
  Image1.setStretch(false);
  *viewStep = 0;
}

void TForm2::BitBtn3Click(TComponent*) {
  Image1.setAutoSize(false);
  Image1.setStretch(true);
  Image1.setBounds(Image1.left(), Image1.top(), zoomOutSide(Image1.width()),
                   zoomOutSide(Image1.height()));
  *viewStep = previousStep(*viewStep);
}

void TForm2::FormHide(TComponent*) {
  if (onHidden) onHidden();
}

void TForm2::showPicture(const Text& path) {
  PictureRef picture = readPicture(path);  // raises before anything changes
  Image1.setPicture(std::move(picture));
  setCaption(U"Tolvira Show");
  // AutoSize comes back on first, so that the width and height read below are the new picture's
  // and not the previous zoom's.
  Image1.setStretch(false);
  Image1.setAutoSize(true);
  // The step multiplies and does not compound: at step 2 a side of 100 opens at 300, where two
  // clicks give 225.
  const std::int32_t step = *viewStep;
  if (step != 0) {
    Image1.setStretch(true);
    Image1.setAutoSize(false);
    Image1.setBounds(Image1.left(), Image1.top(), steppedSide(Image1.width(), step),
                     steppedSide(Image1.height(), step));
  }
  Label1.setCaption(path);
}

}  // namespace tolvira
