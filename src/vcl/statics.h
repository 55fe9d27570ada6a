#pragma once
// Controls without input of their own: TLabel, TPanel, TBevel, TScrollBox, TStatusBar,
// TProgressBar.

#include "vcl/control.h"

namespace tolvira {

class TLabel : public TControl {
 public:
  using TControl::TControl;
  TAlignment alignment() const { return alignment_; }
  void setAlignment(TAlignment v) { assign(alignment_, v); }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v) { assign(wordWrap_, v); }

 private:
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool wordWrap_ = false;
};

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  using TWinControl::TWinControl;
  TPanelBevel bevelOuter() const { return bevelOuter_; }
  void setBevelOuter(TPanelBevel v) { assign(bevelOuter_, v); }

 private:
  TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
};

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum class TBevelStyle { bsLowered, bsRaised };

class TBevel : public TControl {
 public:
  using TControl::TControl;
  TBevelShape shape() const { return shape_; }
  void setShape(TBevelShape v) { assign(shape_, v); }
  TBevelStyle style() const { return style_; }
  void setStyle(TBevelStyle v) { assign(style_, v); }

 private:
  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

/// Shows scroll bars when its content is larger than it (the front end scrolls).
class TScrollBox : public TWinControl {
 public:
  using TWinControl::TWinControl;
};

/// One text across the whole bar.
class TStatusBar : public TControl {
 public:
  using TControl::TControl;
  const Text& simpleText() const { return simpleText_; }
  void setSimpleText(const Text& v) { assign(simpleText_, v); }

 private:
  Text simpleText_;
};

/// The position stays within [Min, Max], as the platform's bar keeps it.
class TProgressBar : public TControl {
 public:
  using TControl::TControl;
  int min() const { return min_; }
  int max() const { return max_; }
  int position() const { return position_; }
  /// Sets both limits (min <= max); the position stays, brought inside them.
  void setRange(int min, int max);
  void setPosition(int v);

 private:
  int min_ = 0, max_ = 100, position_ = 0;
};

}  // namespace tolvira
