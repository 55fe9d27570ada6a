/*
 * Clamps the progress bar's position into its limits whenever either is set.
 */
#include "vcl/statics.h"

#include <algorithm>

namespace tolvira {

void TProgressBar::setRange(int min, int max) {
  // std::clamp needs min <= max; (10, 5) becomes 10 to 10.
  if (max < min) max = min;
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  position_ = std::clamp(position_, min_, max_);
  changed();
}

void TProgressBar::setPosition(int v) { assign(position_, std::clamp(v, min_, max_)); }

}  // namespace tolvira
