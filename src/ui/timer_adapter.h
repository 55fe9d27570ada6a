#pragma once
// TTimer: a QTimer whose ticks run the model's tick(); the model's interval and enabled flag
// set the clock.

#include <QTimer>

#include "vcl/timer.h"

namespace tolvira {

class TimerAdapter {
 public:
  /// Takes the model's observer and starts the clock when the model is enabled.
  explicit TimerAdapter(TTimer& model);
  ~TimerAdapter();
  TimerAdapter(const TimerAdapter&) = delete;
  TimerAdapter& operator=(const TimerAdapter&) = delete;

  TTimer& model() const { return model_; }
  QTimer& clock() { return timer_; }
  void sync();

 private:
  TTimer& model_;
  QTimer timer_;
};

}  // namespace tolvira
