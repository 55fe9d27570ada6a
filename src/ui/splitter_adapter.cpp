/*
 * Turns a mouse drag on a bar into distances for the splitter model. The widget never moves
 * itself: it reports through its callback, the adapter passes the distance to the model, and the
 * next distance is measured from wherever the bar then stands. Syncing sets the bar's direction,
 * bevel and cursor from the model.
 */
#include "ui/splitter_adapter.h"

#include <QMouseEvent>
#include <QPainter>

namespace tolvira {

void SplitterWidget::setBeveled(bool beveled) {
  if (beveled == beveled_) return;
  beveled_ = beveled;
  update();
}

void SplitterWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  const QPoint p = event->position().toPoint();
  grip_ = horizontal_ ? p.x() : p.y();
}

void SplitterWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !onMove) return;
  // The pointer in the parent's coordinates, less the grip, is where the bar should stand.
  const QPoint p = mapToParent(event->position().toPoint());
  // With the bar at x 200, gripped at 3 and the pointer now at 10 inside it, the parent sees 210
  // and the distance is 210 - 3 - 200 = 7.
  const int delta = horizontal_ ? p.x() - grip_ - x() : p.y() - grip_ - y();
  if (delta != 0) onMove(delta);
}

void SplitterWidget::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void SplitterWidget::paintEvent(QPaintEvent*) {
  if (!beveled_) return;
  QPainter painter(this);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(r.topLeft(), horizontal_ ? r.bottomLeft() : r.topRight());
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(horizontal_ ? r.topRight() : r.bottomLeft(), r.bottomRight());
}

SplitterAdapter::SplitterAdapter(TSplitter& model, QWidget* parent)
    : ControlAdapter(model, new SplitterWidget(parent)),
      bar_(static_cast<SplitterWidget*>(widget())) {
  bar_->onMove = [this](int delta) {
    deliver([this, delta] { static_cast<TSplitter&>(this->model()).userMove(delta); });
  };
}

void SplitterAdapter::sync() {
  ControlAdapter::sync();
  auto& splitter = static_cast<TSplitter&>(model());
  // Every alignment other than top and bottom counts as a bar that moves sideways.
  const bool horizontal = splitter.align() != TAlign::alTop && splitter.align() != TAlign::alBottom;
  bar_->setHorizontal(horizontal);
  bar_->setBeveled(splitter.beveled());
  bar_->setCursor(horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
}

}  // namespace tolvira
