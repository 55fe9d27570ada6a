/*
 * Keeps the down state of speed buttons: a click toggles through setDown(), which applies the
 * group's rules and releases the siblings.
 */
#include "vcl/buttons.h"

#include <vector>

namespace tolvira {

void TSpeedButton::setGroupIndex(int v) {
  if (!assign(groupIndex_, v)) return;
  if (groupIndex_ == 0) assign(down_, false);
}

void TSpeedButton::setDown(bool v) {
  if (groupIndex_ == 0) v = false;
  if (v == down_) return;
  if (!v && !allowAllUp_) return;
  down_ = v;
  changed();
  if (!v || !parent()) return;
  for (TControl* sibling : std::vector<TControl*>(parent()->children())) {
    auto* other = dynamic_cast<TSpeedButton*>(sibling);
    if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
      // Written directly, since setDown(false) would be refused when the sibling does not allow
      // all up.
      other->down_ = false;
      other->changed();
    }
  }
}

void TSpeedButton::userClick() {
  if (!acceptsInput()) return;
  if (groupIndex_ != 0) setDown(!down_);
  fire(OnClick, this);
}

}  // namespace tolvira
