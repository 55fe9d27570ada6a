#pragma once
// TEdit: a one-line text field.

#include "vcl/control.h"

namespace tolvira {

/// OnChange runs whenever the text changes, set by the program or typed by the user; a text
/// equal to the present one runs nothing. A text set inside OnChange runs OnChange again,
/// nested, before the outer run goes on. MaxLength limits typing only.
class TEdit : public TControl {
 public:
  using TControl::TControl;

  const Text& text() const { return text_; }
  /// The program's text: never cut to MaxLength.
  void setText(const Text& text);
  /// The user's edit, given as the text the field would show: the edit is the part between
  /// the common beginning and end of the old and the proposed text; what it inserts is cut so
  /// that the text holds at most MaxLength characters, as the platform's edit refuses keys past
  /// the limit (deleting stays possible). A read-only or disabled field takes nothing. The
  /// observer is told also when the text stays, so that the front end shows it again.
  void userType(const Text& proposed);

  /// 0: no limit.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int v) { assign(maxLength_, v); }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool v) { assign(readOnly_, v); }

  TNotifyEvent OnChange;

 private:
  Text text_;
  int maxLength_ = 0;
  bool readOnly_ = false;
};

}  // namespace tolvira
