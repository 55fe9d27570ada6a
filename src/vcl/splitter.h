#pragma once
// TSplitter: a bar between two docked panes; dragging it resizes the pane it stands against.

#include "vcl/control.h"

namespace tolvira {

/// Give it the Align of the pane it resizes (that pane stands right before it on that side).
class TSplitter : public TControl {
 public:
  using TControl::TControl;
  /// Neither the resized pane nor the client pane beside it becomes smaller than this.
  int minSize() const { return minSize_; }
  void setMinSize(int v) { assign(minSize_, v); }
  bool beveled() const { return beveled_; }
  void setBeveled(bool v) { assign(beveled_, v); }

  /// The user dragged the bar by delta pixels (right or down positive) from where it stands;
  /// the panes follow at once. Called at each pointer move.
  void userMove(int delta);

 private:
  int minSize_ = 30;
  bool beveled_ = false;
};

}  // namespace tolvira
