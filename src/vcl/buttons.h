#pragma once
// TButton, TBitBtn (a button with a picture) and TSpeedButton (a flat tool button that can
// stay down).

#include "vcl/control.h"
#include "vcl/picture.h"

namespace tolvira {

class TButton : public TControl {
 public:
  using TControl::TControl;
};

class TBitBtn : public TButton {
 public:
  using TButton::TButton;
  /// None: the button shows no picture. Copying a glyph shares the picture.
  const PictureRef& glyph() const { return glyph_; }
  void setGlyph(PictureRef v) { assign(glyph_, std::move(v)); }

 private:
  PictureRef glyph_;
};

/// Buttons of one parent with the same GroupIndex (not 0) form a group: at most one is down.
/// The user's click puts a group button down, or up again when it is down and AllowAllUp
/// holds, and then runs OnClick, which runs at every click. Down set by the program runs no
/// handler; a button of group 0 is never down.
class TSpeedButton : public TControl {
 public:
  using TControl::TControl;

  const PictureRef& glyph() const { return glyph_; }
  void setGlyph(PictureRef v) { assign(glyph_, std::move(v)); }
  bool flat() const { return flat_; }
  void setFlat(bool v) { assign(flat_, v); }
  int groupIndex() const { return groupIndex_; }
  void setGroupIndex(int v);
  bool allowAllUp() const { return allowAllUp_; }
  void setAllowAllUp(bool v) { assign(allowAllUp_, v); }
  bool down() const { return down_; }
  /// Up is refused for the down button of a group that does not allow all up.
  void setDown(bool v);

  void userClick() override;

 private:
  PictureRef glyph_;
  bool flat_ = false;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool down_ = false;
};

}  // namespace tolvira
