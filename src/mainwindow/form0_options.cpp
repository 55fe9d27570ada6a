// The handlers that keep some option controls in shape.

#include <initializer_list>

#include "composer/text_helpers.h"
#include "mainwindow/form0.h"

namespace tolvira {

namespace {

// v written with v digits: v - 1 zeros (none below 2, at most ten), then the first character
// of v's decimal text.
Text widthDisplay(int v) { return copy(U"0000000000", 1, v - 1) + copy(strs(v), 1, 1); }

// The text as the number vals reads from it. An equal text is not set again, so only a
// changed text runs the edit's change handler a second time.
void normalise(TEdit& edit) {
  const Text normal = strs(vals(edit.text()));
  if (normal != edit.text()) edit.setText(normal);
}

}  // namespace

void TForm0::UpDown1Click(TComponent*, TUDBtnType) {
  Edit2.setText(widthDisplay(UpDown1.position()));  // Edit2's change handler recomputes
}

void TForm0::rnd_lennClick(TComponent* Sender, TUDBtnType) {
  rnd_lent.setText(widthDisplay(rnd_lenn.position()));
  LoadList(Sender);
}

void TForm0::t_stepChange(TComponent* Sender) {
  normalise(t_step);
  LoadList(Sender);
}

void TForm0::Edit5Change(TComponent* Sender) {
  normalise(Edit5);
  LoadList(Sender);
}

void TForm0::rnd_upperClick(TComponent* Sender) {
  rnd_abc.setCaption(iif(rnd_upper.checked(), U"ABC...XYZ", U"abc...xyz"));
  LoadList(Sender);
}

void TForm0::TabSheet7Show(TComponent*) {
  // The letter tables serve the Russian help language only.
  const bool usable = !l_eng.checked();
  for (TControl* control :
       std::initializer_list<TControl*>{&rus2lat, &lat2rus, &qwerty, &qwerty2, &repllit})
    control->setEnabled(usable);
  if (!usable) repllit.setChecked(false);  // its own click handler recomputes
}

}  // namespace tolvira
