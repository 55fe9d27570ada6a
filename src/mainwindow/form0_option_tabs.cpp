// The option tabs of the name, the counter, the string, the replace step, the letter case, the
// size and the random string.

#include "mainwindow/form0.h"
#include "mainwindow/form0_build.h"

namespace tolvira {

namespace {

// Sets up the controls of seven option tabs with their places, captions, limits and start values.
// Both builders go tab by tab, and radio gives the choice buttons a common height of 17. One
// button in each set of alternatives starts checked, so readOptions finds a choice made even if
// the user touches nothing.
void radio(TRadioButton& button, TWinControl& parent, int left, int top, int width,
           const Text& caption) {
  place(button, parent, left, top, width, 17);
  button.setCaption(caption);
}

}  // namespace

void TForm0::buildNameCounterTabs() {
  tabIcon(Image2, TabSheet2, 1);
  place(Edit3, TabSheet2, 24, 4, 513, 21);
  Edit3.setText(U"*");
  Edit3.setHint(U"New FileName (mask allowed)");
  Edit3.setShowHint(true);
  radio(mask1, TabSheet2, 24, 30, 120, U"123+a?\?=a23");
  radio(mask2, TabSheet2, 160, 30, 120, U"123+a?\?=a12");
  mask1.setChecked(true);

  tabIcon(Image3, TabSheet3, 2);
  place(Edit2, TabSheet3, 24, 4, 65, 21);
  Edit2.setMaxLength(9);
  Edit2.setText(U"003");
  place(UpDown1, TabSheet3, 89, 4, 15, 21);
  // Up to 9 the width is a single digit, as widthDisplay needs: 3 gives "003", and 9 gives eight
  // zeros and a 9, just filling Edit2's nine characters.
  UpDown1.setRange(1, 9);
  UpDown1.setPosition(3);
  place(Edit5, TabSheet3, 24, 30, 49, 21);
  Edit5.setMaxLength(8);
  Edit5.setText(U"1");
  place(t_step, TabSheet3, 80, 30, 25, 21);
  t_step.setMaxLength(2);
  t_step.setText(U"1");
  radio(RadioButton6, TabSheet3, 120, 6, 150, U"1 2 3 ... 98 99 100 ");
  radio(RadioButton7, TabSheet3, 280, 6, 150, U"A B C ... AA AB AC");
  radio(RadioButton8, TabSheet3, 158, 32, 17, U"");  // in front of Edit8
  RadioButton6.setChecked(true);
  place(Edit8, TabSheet3, 176, 30, 361, 21);
  Edit8.setText(U"abcdefghijklmnopqrstuvwxyz");
}

void TForm0::buildOtherTabs() {
  // The last argument equals the image index buildRegions gives the same sheet, here 5 for
  // TabSheet6.
  tabIcon(Image6, TabSheet6, 5);
  place(ed_str, TabSheet6, 24, 16, 513, 21);

  tabIcon(Image7, TabSheet7, 6);
  // While l_eng is checked, TabSheet7Show disables this box and the four table buttons and clears
  // the box; it leaves isrepl and its edits alone.
  place(repllit, TabSheet7, 24, 2, 17, 17);
  radio(rus2lat, TabSheet7, 24, 18, 115, U"АБВ >>> ABV");
  radio(lat2rus, TabSheet7, 24, 34, 115, U"ABC >>> АБЦ");
  radio(qwerty, TabSheet7, 144, 18, 115, U"ЙЦУ >>> QWE");
  radio(qwerty2, TabSheet7, 144, 34, 115, U"QWE >>> ЙЦУ");
  rus2lat.setChecked(true);
  place(isrepl, TabSheet7, 284, 18, 17, 17);
  // Reaches 665, past the sheet's width of 584, until FormCanResize sets the width to the window's
  // less 304.
  place(Edit6, TabSheet7, 304, 4, 361, 21);
  Edit6.setHint(U"Search string");
  Edit6.setShowHint(true);
  place(Edit7, TabSheet7, 304, 28, 361, 21);
  Edit7.setHint(U"New string");
  Edit7.setShowHint(true);

  tabIcon(Image8, TabSheet8, 7);
  place(iscaps, TabSheet8, 24, 2, 17, 17);
  radio(RadioButton1, TabSheet8, 24, 18, 115, U"ABC >>> abc");
  radio(RadioButton2, TabSheet8, 24, 34, 115, U"abc >>> ABC");
  radio(RadioButton3, TabSheet8, 144, 18, 115, U"Abc >>> aBC");
  radio(RadioButton4, TabSheet8, 144, 34, 115, U"abc >>> Abc");
  radio(RadioButton5, TabSheet8, 264, 18, 115, U"abc >>> aBC");
  RadioButton1.setChecked(true);

  // Each unit button is only as wide as its button; a picture above it labels it.
  tabIcon(Image9, TabSheet9, 8);
  struct Unit {
    TImage& picture;
    TRadioButton& button;
    int left;
  };
  const Unit units[] = {
      {r_byte_pic, r_byte, 24}, {r_kbyte_pic, r_kbyte, 72}, {r_mbyte_pic, r_mbyte, 120}};
  for (const Unit& unit : units) {
    place(unit.picture, TabSheet9, unit.left, 6, 32, 16);
    unit.picture.setPicture(designPicture(unit.picture.name(), 32, 16));
    // Centres the button under its picture: for r_byte the picture spans 24 to 56 and the button
    // 32 to 49.
    radio(unit.button, TabSheet9, unit.left + 8, 26, 17, U"");
  }
  r_byte.setChecked(true);

  tabIcon(Image10, TabSheet10, 9);
  place(rnd_lent, TabSheet10, 24, 4, 65, 21);
  rnd_lent.setText(U"003");
  // Not typed into: rnd_lennClick writes it from rnd_lenn's position, 5 giving "00005".
  rnd_lent.setReadOnly(true);
  place(rnd_lenn, TabSheet10, 89, 4, 15, 21);
  rnd_lenn.setRange(1, 9);
  rnd_lenn.setPosition(3);
  // The lower-case caption matches an unchecked rnd_upper; rnd_upperClick swaps it.
  radio(rnd_abc, TabSheet10, 120, 6, 90, U"abc...xyz");
  radio(rnd_123, TabSheet10, 216, 6, 90, U"123...890");
  rnd_abc.setChecked(true);
  place(rnd_upper, TabSheet10, 24, 32, 17, 17);
  radio(rnd_user, TabSheet10, 158, 32, 17, U"");  // in front of rnd_str
  place(rnd_str, TabSheet10, 176, 30, 361, 21);
  rnd_str.setText(U"abcdefghijklmnopqrstuvwxyz");
}

}  // namespace tolvira
