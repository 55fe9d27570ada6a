#pragma once
// TSplitter: a bar that moves the pane docked before it as the pointer drags it.

#include <QWidget>
#include <functional>

#include "ui/control_adapter.h"
#include "vcl/splitter.h"

namespace tolvira {

/// Reports each pointer move of a drag as the distance from where the bar stands to where the
/// pointer would put it; the model moves the panes and the bar.
class SplitterWidget : public QWidget {
 public:
  explicit SplitterWidget(QWidget* parent) : QWidget(parent) {}
  /// Horizontal: the bar moves left and right (a pane docked left or right).
  void setHorizontal(bool horizontal) { horizontal_ = horizontal; }
  void setBeveled(bool beveled);
  std::function<void(int delta)> onMove;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool horizontal_ = true;
  bool beveled_ = false;
  bool dragging_ = false;
  int grip_ = 0;  // where in the bar the pointer took hold
};

class SplitterAdapter : public ControlAdapter {
 public:
  SplitterAdapter(TSplitter& model, QWidget* parent);
  SplitterWidget* bar() const { return bar_; }
  void sync() override;

 private:
  SplitterWidget* bar_;
};

}  // namespace tolvira
