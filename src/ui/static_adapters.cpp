/*
 * Each adapter here creates its widget, hands it to the ControlAdapter base and keeps a typed
 * pointer to that same object. State flows from model to widget: a sync() override runs the base's
 * sync first, then reads the model and pushes the values its widget shows. Pictures and bevels are
 * painted by widgets of their own, which store what sync last gave them and draw it in paintEvent.
 * The scroll box has no sync of its own; its content is measured again when a child is attached or
 * placed.
 */
#include "ui/static_adapters.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/qt_pictures.h"
#include "ui/qt_text.h"

namespace tolvira {

// The base is constructed before label_, so widget() already returns the new QLabel when the cast
// runs.
LabelAdapter::LabelAdapter(TLabel& model, QWidget* parent)
    : ControlAdapter(model, new QLabel(parent)), label_(static_cast<QLabel*>(widget())) {
  // Qt would otherwise guess the format and render a caption that looks like markup as rich text.
  label_->setTextFormat(Qt::PlainText);
  clickRunsUserClick();
}

void LabelAdapter::sync() {
  ControlAdapter::sync();
  auto& label = static_cast<TLabel&>(model());
  label_->setText(toQString(label.caption()));
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (label.alignment() == TAlignment::taRightJustify) horizontal = Qt::AlignRight;
  if (label.alignment() == TAlignment::taCenter) horizontal = Qt::AlignHCenter;
  label_->setAlignment(horizontal | Qt::AlignTop);
  label_->setWordWrap(label.wordWrap());
}

void PictureWidget::setPicture(PictureRef picture, bool stretch) {
  if (picture == picture_ && stretch == stretch_) return;
  picture_ = std::move(picture);
  stretch_ = stretch;
  update();
}

// Works outwards from the exposed part to whole picture pixels, then maps those back to widget
// coordinates. Example on one axis: 100 pixels drawn over 250 give a scale of 2.5; an exposed part
// from 11, 10 wide, gives floor(4.4) = 4 and ceil(8.4) = 9, so source pixels 4 to 8 are drawn from
// 10 to 22.5.
PictureSpan pictureSpan(QSize pictureSize, QSize drawnSize, QRect exposed) {
  const QRect drawn = exposed.intersected(QRect(QPoint(0, 0), drawnSize));
  // Past this check both scales are above zero and each pixel count is at least 1, which the
  // divisions and clamp bounds below depend on.
  if (pictureSize.isEmpty() || drawn.isEmpty()) return {};
  const double sx = static_cast<double>(drawnSize.width()) / pictureSize.width();
  const double sy = static_cast<double>(drawnSize.height()) / pictureSize.height();
  // The picture pixels that cover the exposed part, in whole pixels.
  auto first = [](int from, double scale, int count) {
    return std::clamp(static_cast<int>(std::floor(from / scale)), 0, count - 1);
  };
  auto end = [](int to, double scale, int count) {
    return std::clamp(static_cast<int>(std::ceil(to / scale)), 1, count);
  };
  const int x0 = first(drawn.left(), sx, pictureSize.width());
  const int y0 = first(drawn.top(), sy, pictureSize.height());
  // The end is exclusive, hence left plus width: QRect::right() is one less. The max keeps at
  // least one pixel in the span.
  const int x1 = std::max(x0 + 1, end(drawn.left() + drawn.width(), sx, pictureSize.width()));
  const int y1 = std::max(y0 + 1, end(drawn.top() + drawn.height(), sy, pictureSize.height()));
  // The target comes from the rounded source, not from the exposed rectangle, so the scale is the
  // same for every partial paint and neighbouring paints line up.
  return {QRect(x0, y0, x1 - x0, y1 - y0),
          QRectF(x0 * sx, y0 * sy, (x1 - x0) * sx, (y1 - y0) * sy)};
}

void PictureWidget::paintEvent(QPaintEvent* event) {
  if (!picture_) return;
  QPainter painter(this);
  if (picture_->rgba.empty()) {
    // A design picture is drawn from its vector resource at the size it takes.
    if (stretch_)
      painter.drawPixmap(rect(), pixmapFor(picture_, size()));
    else
      painter.drawPixmap(0, 0, pixmapFor(picture_));
    return;
  }
  // The picture's own pixels, drawn without a copy of them: no pixmap of the whole picture is
  // kept beside them.
  const QImage natural = pictureImage(*picture_);
  if (natural.isNull()) return;
  const PictureSpan span =
      pictureSpan(natural.size(), stretch_ ? size() : natural.size(), event->rect());
  if (span.source.isEmpty()) return;
  // Smoothing matters only when stretched; otherwise pixels map one to one.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, stretch_);
  painter.drawImage(span.target, natural, QRectF(span.source));
}

ImageAdapter::ImageAdapter(TImage& model, QWidget* parent)
    : ControlAdapter(model, new PictureWidget(parent)),
      picture_(static_cast<PictureWidget*>(widget())) {
  clickRunsUserClick();
}

void ImageAdapter::sync() {
  ControlAdapter::sync();
  auto& image = static_cast<TImage&>(model());
  picture_->setPicture(image.picture(), image.stretch());
  picture_->update();  // a size change with stretch draws anew
}

PanelAdapter::PanelAdapter(TPanel& model, QWidget* parent)
    : ControlAdapter(model, new QFrame(parent)), frame_(static_cast<QFrame*>(widget())) {
  clickRunsUserClick();
}

void PanelAdapter::sync() {
  ControlAdapter::sync();
  switch (static_cast<TPanel&>(model()).bevelOuter()) {
    case TPanelBevel::bvNone:
      frame_->setFrameStyle(QFrame::NoFrame);
      break;
    case TPanelBevel::bvLowered:
      frame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      break;
    case TPanelBevel::bvRaised:
      frame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
      break;
  }
}

// The bevel takes the pointer's moves over it, as any control does: they are no moves over the
// tab it lies on, so the help line keeps its text there.
BevelWidget::BevelWidget(QWidget* parent) : QWidget(parent) {}

void BevelWidget::setShape(TBevelShape shape, TBevelStyle style) {
  if (shape == shape_ && style == style_) return;
  shape_ = shape;
  style_ = style;
  update();
}

void BevelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A lowered line is a dark line with a light one below or right of it; raised the reverse.
  const bool lowered = style_ == TBevelStyle::bsLowered;
  const QColor first = palette().color(lowered ? QPalette::Dark : QPalette::Light);
  const QColor second = palette().color(lowered ? QPalette::Light : QPalette::Dark);
  const int w = width(), h = height();
  auto hLine = [&](int y) {
    painter.setPen(first);
    painter.drawLine(0, y, w - 1, y);
    painter.setPen(second);
    painter.drawLine(0, y + 1, w - 1, y + 1);
  };
  auto vLine = [&](int x) {
    painter.setPen(first);
    painter.drawLine(x, 0, x, h - 1);
    painter.setPen(second);
    painter.drawLine(x + 1, 0, x + 1, h - 1);
  };
  switch (shape_) {
    // The second colour is drawn last, so it takes the top right and bottom left corners, where
    // the lines meet.
    case TBevelShape::bsBox:
      painter.setPen(first);
      painter.drawLine(0, 0, w - 1, 0);
      painter.drawLine(0, 0, 0, h - 1);
      painter.setPen(second);
      painter.drawLine(0, h - 1, w - 1, h - 1);
      painter.drawLine(w - 1, 0, w - 1, h - 1);
      break;
    case TBevelShape::bsFrame:
      painter.setPen(first);
      // With a one-pixel pen drawRect covers one pixel more than the given size. At width 100 this
      // frame spans columns 0 to 98 and the second 1 to 99, so the pair just fills the widget.
      painter.drawRect(0, 0, w - 2, h - 2);
      painter.setPen(second);
      painter.drawRect(1, 1, w - 2, h - 2);
      break;
    case TBevelShape::bsTopLine:
      hLine(0);
      break;
    case TBevelShape::bsBottomLine:
      // hLine also draws the row below: at height 10 the rows are 8 and 9. The right line leaves a
      // column in the same way.
      hLine(h - 2);
      break;
    case TBevelShape::bsLeftLine:
      vLine(0);
      break;
    case TBevelShape::bsRightLine:
      vLine(w - 2);
      break;
  }
}

BevelAdapter::BevelAdapter(TBevel& model, QWidget* parent)
    : ControlAdapter(model, new BevelWidget(parent)), bevel_(static_cast<BevelWidget*>(widget())) {}

void BevelAdapter::sync() {
  ControlAdapter::sync();
  auto& bevel = static_cast<TBevel&>(model());
  bevel_->setShape(bevel.shape(), bevel.style());
}

ScrollBoxAdapter::ScrollBoxAdapter(TScrollBox& model, QWidget* parent)
    : ControlAdapter(model, new QScrollArea(parent)),
      area_(static_cast<QScrollArea*>(widget())),
      content_(new QWidget) {
  area_->setWidget(content_);  // the area owns the content
  // The area must not resize the content to its viewport, because fitContent alone sets that size.
  area_->setWidgetResizable(false);
}

// Takes the furthest right and bottom edges of the visible children, as the model places them.
// Children spanning 10 to 60 and 40 to 140 give a width of 140; with none visible the content
// shrinks to nothing.
void ScrollBoxAdapter::fitContent() {
  int right = 0, bottom = 0;
  for (TControl* child : static_cast<TScrollBox&>(model()).children()) {
    if (!child->visible()) continue;
    right = std::max(right, child->left() + child->width());
    bottom = std::max(bottom, child->top() + child->height());
  }
  content_->resize(right, bottom);
}

StatusBarAdapter::StatusBarAdapter(TStatusBar& model, QWidget* parent)
    : ControlAdapter(model, new QStatusBar(parent)),
      bar_(static_cast<QStatusBar*>(widget())),
      text_(new QLabel) {
  text_->setTextFormat(Qt::PlainText);
  // Adding the label also makes the bar its parent, and so its owner; it was created without one.
  bar_->addWidget(text_, 1);  // the one panel spans the bar
  clickRunsUserClick();
}

void StatusBarAdapter::sync() {
  ControlAdapter::sync();
  text_->setText(toQString(static_cast<TStatusBar&>(model()).simpleText()));
}

ProgressBarAdapter::ProgressBarAdapter(TProgressBar& model, QWidget* parent)
    : ControlAdapter(model, new QProgressBar(parent)), bar_(static_cast<QProgressBar*>(widget())) {
  bar_->setTextVisible(false);
}

void ProgressBarAdapter::sync() {
  ControlAdapter::sync();
  auto& bar = static_cast<TProgressBar&>(model());
  // The range goes first because QProgressBar ignores a value outside its current range: going
  // from 0..100 to 0..500, a position of 300 set earlier would be lost.
  bar_->setRange(bar.min(), bar.max());
  bar_->setValue(bar.position());
}

}  // namespace tolvira
