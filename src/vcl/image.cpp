/*
 * Keeps an auto-sized image at its picture's size by overriding setBounds; setPicture and
 * setAutoSize just call it again with the present bounds. The image list holds shared pictures by
 * index.
 */
#include "vcl/image.h"

namespace tolvira {

void TImage::setPicture(PictureRef v) {
  if (!assign(picture_, std::move(v))) return;
  if (autoSize_) setBounds(left(), top(), width(), height());
}

void TImage::setAutoSize(bool v) {
  if (!assign(autoSize_, v)) return;
  if (autoSize_) setBounds(left(), top(), width(), height());
}

void TImage::setBounds(int left, int top, int width, int height) {
  // Without a picture the requested size stands, even with auto-size on.
  if (autoSize_ && picture_) {
    width = picture_->width;
    height = picture_->height;
  }
  TControl::setBounds(left, top, width, height);
}

void TImageList::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  changed();
}

PictureRef TImageList::picture(int index) const {
  // Gives null for a bad index, so a caller need not check an unset index such as -1 first.
  if (index < 0 || index >= count()) return nullptr;
  return pictures_[static_cast<std::size_t>(index)];
}

void TImageList::add(PictureRef picture) {
  pictures_.push_back(std::move(picture));
  changed();
}

}  // namespace tolvira
