#pragma once
// TTimer: the front end runs the clock and calls tick() at each interval.

#include "vcl/component.h"

namespace tolvira {

class TTimer : public TComponent {
 public:
  using TComponent::TComponent;
  int interval() const { return interval_; }  // milliseconds
  void setInterval(int v) { assign(interval_, v); }
  bool enabled() const { return enabled_; }
  void setEnabled(bool v) { assign(enabled_, v); }

  TNotifyEvent OnTimer;
  /// One tick; runs OnTimer while the timer is enabled.
  void tick() {
    if (enabled_) fire(OnTimer, this);
  }

 private:
  int interval_ = 1000;
  bool enabled_ = true;
};

}  // namespace tolvira
