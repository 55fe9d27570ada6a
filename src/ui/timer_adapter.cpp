/*
 * Drives a Qt timer from a timer model: construction and each model change run sync(), and each
 * timeout ticks the model through deliver().
 */
#include "ui/timer_adapter.h"

#include "ui/control_adapter.h"

namespace tolvira {

TimerAdapter::TimerAdapter(TTimer& model) : model_(model) {
  QObject::connect(&timer_, &QTimer::timeout, &timer_,
                   [this] { deliver([this] { model_.tick(); }); });
  model_.onChanged = [this] { sync(); };
  sync();
}

TimerAdapter::~TimerAdapter() { model_.onChanged = nullptr; }

void TimerAdapter::sync() {
  // Setting the interval restarts a running QTimer's countdown, so an unchanged one is left alone.
  if (timer_.interval() != model_.interval()) timer_.setInterval(model_.interval());
  if (model_.enabled() && model_.interval() > 0) {
    if (!timer_.isActive()) timer_.start();
  } else {
    timer_.stop();
  }
}

}  // namespace tolvira
