#include "vcl/updown.h"

#include <algorithm>

namespace tolvira {

void TUpDown::setPosition(int v) { assign(position_, std::clamp(v, min_, max_)); }

void TUpDown::setRange(int min, int max) {
  if (max < min) max = min;
  const bool limits = min != min_ || max != max_;
  min_ = min;
  max_ = max;
  if (!assign(position_, std::clamp(position_, min_, max_)) && limits) changed();
}

void TUpDown::userClick(TUDBtnType button) {
  if (!acceptsInput()) return;
  // Widened, so that a limit at the end of the integer range cannot overflow.
  const long long next =
      static_cast<long long>(position_) + (button == TUDBtnType::btNext ? 1 : -1);
  setPosition(static_cast<int>(std::clamp<long long>(next, min_, max_)));
  fire(OnClick, this, button);
}

}  // namespace tolvira
