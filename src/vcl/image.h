#pragma once
// TImage (a picture on the window) and TImageList (a numbered set of small icons).

#include <vector>

#include "vcl/control.h"
#include "vcl/picture.h"

namespace tolvira {

/// AutoSize on: the control takes its picture's natural size, also for a new picture.
/// Stretch on: the picture is drawn scaled to the control's size.
class TImage : public TControl {
 public:
  using TControl::TControl;

  /// None: the image shows nothing. Copying a picture shares it.
  const PictureRef& picture() const { return picture_; }
  void setPicture(PictureRef v);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool v);
  bool stretch() const { return stretch_; }
  void setStretch(bool v) { assign(stretch_, v); }

  void setBounds(int left, int top, int width, int height) override;

 private:
  PictureRef picture_;
  bool autoSize_ = false;
  bool stretch_ = false;
};

class TImageList : public TComponent {
 public:
  using TComponent::TComponent;
  int width() const { return width_; }
  int height() const { return height_; }
  void setSize(int width, int height);
  int count() const { return static_cast<int>(pictures_.size()); }
  /// None for an index outside the list.
  PictureRef picture(int index) const;
  void add(PictureRef picture);

 private:
  int width_ = 16, height_ = 16;
  std::vector<PictureRef> pictures_;
};

}  // namespace tolvira
