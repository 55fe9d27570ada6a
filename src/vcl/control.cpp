/*
 * Places controls inside their parents and routes clicks, drags and focus to handlers and the
 * form. Sizes are clamped and stored in setBounds(); a changed size calls resized(), from which a
 * container docks its children with realign(), which calls setBounds() on them in turn, so layout
 * runs down the tree. Parent and child point at each other without owning, so both destructors cut
 * the links.
 */
#include "vcl/control.h"

#include <algorithm>

#include "vcl/form.h"

namespace tolvira {

void TControl::unlink(TControl* control, std::vector<TControl*>& siblings, TWinControl* parent) {
  std::erase(siblings, control);
  // Goes through all ancestors, not just the nearest form, so that none of them keeps the leaving
  // control as its active control.
  for (TWinControl* p = parent; p; p = p->parent())
    if (auto* form = dynamic_cast<TForm*>(p); form && form->activeControl_ == control)
      form->activeControl_ = nullptr;
}

TControl::~TControl() {
  if (parent_) unlink(this, parent_->children_, parent_);
}

void TControl::setParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_) {
    TWinControl* old = parent_;
    unlink(this, old->children_, old);
    parent_ = nullptr;
    // Runs after the unlinking, so the old parent docks the remaining children into the space
    // given up.
    if (align_ != TAlign::alNone) old->realign();
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    if (align_ != TAlign::alNone) parent_->realign();
  }
  changed();
}

void TControl::setBounds(int left, int top, int width, int height) {
  const TSizeConstraints& c = constraints_;
  if (c.maxWidth > 0) width = std::min(width, c.maxWidth);
  if (c.maxHeight > 0) height = std::min(height, c.maxHeight);
  // The minimum comes last and so wins a conflict: with maxWidth 50 and minWidth 80, a width of
  // 100 becomes 50, then 80.
  width = std::max(width, c.minWidth);
  height = std::max(height, c.minHeight);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const bool sized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed();
  if (sized) resized();
  if (parent_ && align_ != TAlign::alNone) parent_->realign();
}

void TControl::setVisible(bool v) {
  if (!assign(visible_, v)) return;
  if (parent_ && align_ != TAlign::alNone) parent_->realign();
}

void TControl::setAlign(TAlign v) {
  if (!assign(align_, v)) return;
  if (parent_) parent_->realign();
}

void TControl::setConstraints(const TSizeConstraints& v) {
  if (!assign(constraints_, v)) return;
  // Sends the present bounds through the new limits; if they already fit, setBounds() returns
  // without notifying again.
  setBounds(left_, top_, width_, height_);
}

void TControl::userClick() {
  if (acceptsInput()) fire(OnClick, this);
}

bool TControl::dragOver(TControl& source) {
  bool accept = static_cast<bool>(OnDragOver);
  if (accept) fire(OnDragOver, this, &source, accept);
  return accept;
}

void TControl::finishDrag(TControl* over) {
  TControl* target = nullptr;
  if (over && over->dragOver(*this)) {
    target = over;
    fire(over->OnDragDrop, over, this);
  }
  fire(OnEndDrag, this, target);
}

static TForm* formOf(const TControl* control) {
  for (TWinControl* p = control->parent(); p; p = p->parent())
    if (auto* form = dynamic_cast<TForm*>(p)) return form;
  return nullptr;
}

void TControl::SetFocus() {
  if (TForm* form = formOf(this)) form->setActiveControl(this);
}

bool TControl::focused() const {
  TForm* form = formOf(this);
  return form && form->activeControl() == this;
}

TWinControl::~TWinControl() {
  // Walks a copy, because unlink() erases from children_.
  for (TControl* c : std::vector<TControl*>(children_)) {
    unlink(c, children_, this);
    c->parent_ = nullptr;
  }
}

void TWinControl::realign() {
  // The setBounds() calls below ask this parent to realign again; the flag stops that recursion.
  if (aligning_) return;
  aligning_ = true;
  // The free rectangle, from which each docked control cuts its strip. In a 200 by 100 area, a top
  // control 20 high and a left one 50 wide leave a client control at (50, 20), sized 150 by 80.
  int l = 0, t = 0, r = clientWidth(), b = clientHeight();
  for (TAlign side :
       {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    std::vector<TControl*> list;
    for (TControl* c : children_)
      if (c->align_ == side && c->visible_) list.push_back(c);
    // Nearest the edge first; stable, so ties keep the order of adding.
    std::stable_sort(list.begin(), list.end(), [side](TControl* a, TControl* z) {
      switch (side) {
        case TAlign::alTop:
          return a->top_ < z->top_;
        case TAlign::alBottom:
          return a->top_ + a->height_ > z->top_ + z->height_;
        case TAlign::alLeft:
          return a->left_ < z->left_;
        case TAlign::alRight:
          return a->left_ + a->width_ > z->left_ + z->width_;
        default:
          return false;
      }
    });
    for (TControl* c : list) {
      switch (side) {
        case TAlign::alTop:
          c->setBounds(l, t, r - l, c->height_);
          t += c->height_;
          break;
        case TAlign::alBottom:
          c->setBounds(l, b - c->height_, r - l, c->height_);
          b -= c->height_;
          break;
        case TAlign::alLeft:
          c->setBounds(l, t, c->width_, b - t);
          l += c->width_;
          break;
        case TAlign::alRight:
          c->setBounds(r - c->width_, t, c->width_, b - t);
          r -= c->width_;
          break;
        default:
          // Nothing is cut off here, so several client controls are all given the same rectangle.
          c->setBounds(l, t, r - l, b - t);
          break;
      }
    }
  }
  aligning_ = false;
}

}  // namespace tolvira
