#pragma once
// TUpDown: a pair of arrows that move an integer position between two limits.

#include <functional>

#include "vcl/control.h"

namespace tolvira {

enum class TUDBtnType { btNext, btPrev };  // the up and the down arrow

/// The position stays within [Min, Max], as the platform's control keeps it. Setting it runs
/// no handler. The user's arrows move it by one, stop at the limits without wrapping, and run
/// OnClick(Button) at every press, also at a limit where the position stays.
/// (This OnClick, with its Button, hides TControl::OnClick.)
class TUpDown : public TControl {
 public:
  using TControl::TControl;

  int position() const { return position_; }
  void setPosition(int v);
  int min() const { return min_; }
  int max() const { return max_; }
  /// Sets both limits (min <= max) and brings the position inside them.
  void setRange(int min, int max);

  std::function<void(TComponent* Sender, TUDBtnType Button)> OnClick;
  void userClick(TUDBtnType button);

 private:
  void userClick() override {}
  int position_ = 0;
  int min_ = 0;
  int max_ = 100;
};

}  // namespace tolvira
