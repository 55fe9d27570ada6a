/*
 * Stores the checked state of check boxes and radio buttons; user clicks go through the same
 * setChecked() as the program's changes.
 */
#include "vcl/checks.h"

namespace tolvira {

void TCheckBox::setChecked(bool v) {
  if (!assign(checked_, v)) return;
  fire(OnClick, this);
}

void TCheckBox::userClick() {
  // setChecked() already fires OnClick, so firing it here too would run the handler twice.
  if (acceptsInput()) setChecked(!checked_);
}

void TRadioButton::setChecked(bool v) {
  if (!assign(checked_, v) || !v) return;
  if (TWinControl* p = parent()) {
    for (TControl* sibling : std::vector<TControl*>(p->children())) {
      auto* other = dynamic_cast<TRadioButton*>(sibling);
      if (other && other != this && other->checked_) {
        other->checked_ = false;
        other->changed();
      }
    }
  }
  fire(OnClick, this);
}

void TRadioButton::userClick() {
  if (acceptsInput()) setChecked(true);
}

}  // namespace tolvira
