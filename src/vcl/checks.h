#pragma once
// TCheckBox and TRadioButton.

#include "vcl/control.h"

namespace tolvira {

/// OnClick runs whenever the state changes, set by the program or by the user's click.
class TCheckBox : public TControl {
 public:
  using TControl::TControl;
  bool checked() const { return checked_; }
  void setChecked(bool v);
  /// Toggles the state.
  void userClick() override;

 private:
  bool checked_ = false;
};

/// Radio buttons that share a parent exclude one another. Turning one on (program or user)
/// turns the others of its parent off (they notify their observers, no handler runs) and then
/// runs its OnClick; turning one off chooses no other and runs nothing.
class TRadioButton : public TControl {
 public:
  using TControl::TControl;
  bool checked() const { return checked_; }
  void setChecked(bool v);
  /// Chooses the button; a click on the chosen one runs nothing.
  void userClick() override;

 private:
  bool checked_ = false;
};

}  // namespace tolvira
