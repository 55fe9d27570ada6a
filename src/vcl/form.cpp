/*
 * Adds window behaviour to a container control: a new size passes OnCanResize before the base
 * class takes it, and a visibility change runs OnShow or OnHide. Show and Close both work through
 * setVisible, while raising the window is a flag that waits until it is taken.
 */
#include "vcl/form.h"

#include <utility>

#include "vcl/application.h"

namespace tolvira {

TForm::TForm(TComponent* owner, Text name) : TWinControl(owner, std::move(name)) {
  TWinControl::setVisible(false);
}

TForm::~TForm() = default;

void TForm::setClientSize(int width, int height) {
  // With the initial frame of 8 x 29, a client area of 300 x 200 gives an outer size of 308 x 229.
  setBounds(left(), top(), width + frameWidth_, height + frameHeight_);
}

void TForm::setFrame(int width, int height) {
  if (width == frameWidth_ && height == frameHeight_) return;
  frameWidth_ = width;
  frameHeight_ = height;
  changed();
  // The client area follows from the frame, so it changes even though the outer size does not.
  realign();
}

void TForm::DoCreate() {
  Application().dispatch([this] { fire(OnCreate, this); });
}

void TForm::setBounds(int left, int top, int width, int height) {
  // A mere move does not ask OnCanResize.
  if (width == this->width() && height == this->height()) {
    TWinControl::setBounds(left, top, width, height);
    return;
  }
  bool resize = true;
  // The handler gets width and height by reference and may alter them; a refusal still lets the
  // position change.
  fire(OnCanResize, this, width, height, resize);
  if (resize)
    TWinControl::setBounds(left, top, width, height);
  else
    TWinControl::setBounds(left, top, this->width(), this->height());
}

void TForm::requestSize(int width, int height) {
  bool resize = true;
  fire(OnCanResize, this, width, height, resize);
  if (resize) TWinControl::setBounds(left(), top(), width, height);
}

void TForm::setVisible(bool v) {
  if (v == visible()) return;
  TWinControl::setVisible(v);
  fire(v ? OnShow : OnHide, this);
}

void TForm::Show() {
  setVisible(true);
  BringToFront();
}

bool TForm::Close() {
  bool canClose = true;
  fire(OnCloseQuery, this, canClose);
  if (canClose) Hide();
  return canClose;
}

void TForm::BringToFront() {
  frontRequested_ = true;
  changed();
}

bool TForm::takeFrontRequest() { return std::exchange(frontRequested_, false); }

}  // namespace tolvira
