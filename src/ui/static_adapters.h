#pragma once
// Adapters of the controls without input of their own: TLabel, TImage, TPanel, TBevel,
// TScrollBox, TStatusBar, TProgressBar. Labels, pictures and panels pass a click to the model.

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QStatusBar>

#include "ui/control_adapter.h"
#include "vcl/image.h"
#include "vcl/statics.h"

namespace tolvira {

class LabelAdapter : public ControlAdapter {
 public:
  LabelAdapter(TLabel& model, QWidget* parent);
  QLabel* label() const { return label_; }
  void sync() override;

 private:
  QLabel* label_;
};

/// What a paint of the exposed rectangle draws of a picture of pictureSize pixels drawn over
/// drawnSize (the widget's size when stretched, else the picture's own): source in the
/// picture's pixels, whole pixels around the exposed part; target where they go in the widget.
/// Both empty when the exposed rectangle holds nothing of the picture. The target reaches at
/// most one picture pixel past the exposed rectangle, which the paint's clip cuts.
struct PictureSpan {
  QRect source;
  QRectF target;
};
PictureSpan pictureSpan(QSize pictureSize, QSize drawnSize, QRect exposed);

/// Paints a picture: stretched to the widget, or at its own size from the top left corner. A
/// picture with pixels is drawn from its natural size, only the part the paint exposes, so a
/// zoomed picture never needs a pixmap of its zoomed size.
class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent) : QWidget(parent) {}
  void setPicture(PictureRef picture, bool stretch);
  const PictureRef& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureRef picture_;
  bool stretch_ = false;
};

class ImageAdapter : public ControlAdapter {
 public:
  ImageAdapter(TImage& model, QWidget* parent);
  PictureWidget* pictureWidget() const { return picture_; }
  void sync() override;

 private:
  PictureWidget* picture_;
};

class PanelAdapter : public ControlAdapter {
 public:
  PanelAdapter(TPanel& model, QWidget* parent);
  void sync() override;

 private:
  QFrame* frame_;
};

/// Draws the bevel's lines; the pointer passes through to what lies below.
class BevelWidget : public QWidget {
 public:
  explicit BevelWidget(QWidget* parent);
  void setShape(TBevelShape shape, TBevelStyle style);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

class BevelAdapter : public ControlAdapter {
 public:
  BevelAdapter(TBevel& model, QWidget* parent);
  void sync() override;

 private:
  BevelWidget* bevel_;
};

/// The children stand on a content widget that grows to hold them all; the scroll bars show
/// when it is larger than the box.
class ScrollBoxAdapter : public ControlAdapter {
 public:
  ScrollBoxAdapter(TScrollBox& model, QWidget* parent);
  QWidget* container() const override { return content_; }

 protected:
  void childPlaced(ControlAdapter*) override { fitContent(); }
  void childAttached(ControlAdapter*) override { fitContent(); }

 private:
  void fitContent();
  QScrollArea* area_;
  QWidget* content_;
};

class StatusBarAdapter : public ControlAdapter {
 public:
  StatusBarAdapter(TStatusBar& model, QWidget* parent);
  QLabel* textLabel() const { return text_; }
  void sync() override;

 private:
  QStatusBar* bar_;
  QLabel* text_;
};

/// A plain bar without text, as thin as the model makes it.
class ProgressBarAdapter : public ControlAdapter {
 public:
  ProgressBarAdapter(TProgressBar& model, QWidget* parent);
  QProgressBar* bar() const { return bar_; }
  void sync() override;

 private:
  QProgressBar* bar_;
};

}  // namespace tolvira
