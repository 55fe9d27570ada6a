#pragma once
// TControl: a visible model with a parent, a place and size, and the events common to all
// controls. TWinControl: a control that holds children and docks the aligned ones.

#include <functional>
#include <vector>

#include "vcl/component.h"

namespace tolvira {

class TWinControl;

/// Names, caption, hint and geometry are design settings the window code sets; every setter
/// that changes something notifies the observer. The user* entries are the front end's way in:
/// they run what the user's action runs; a control that is disabled or hidden takes no input.
class TControl : public TComponent {
 public:
  using TComponent::TComponent;
  ~TControl() override;

  TWinControl* parent() const { return parent_; }
  void setParent(TWinControl* parent);

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// Keeps the size within the constraints; an aligned control makes its parent realign.
  virtual void setBounds(int left, int top, int width, int height);
  void setLeft(int v) { setBounds(v, top_, width_, height_); }
  void setTop(int v) { setBounds(left_, v, width_, height_); }
  void setWidth(int v) { setBounds(left_, top_, v, height_); }
  void setHeight(int v) { setBounds(left_, top_, width_, v); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool v) { assign(enabled_, v); }
  bool visible() const { return visible_; }
  virtual void setVisible(bool v);

  const Text& caption() const { return caption_; }
  void setCaption(const Text& v) { assign(caption_, v); }
  const Text& hint() const { return hint_; }
  void setHint(const Text& v) { assign(hint_, v); }
  /// Whether the hint shows as a tooltip.
  bool showHint() const { return showHint_; }
  void setShowHint(bool v) { assign(showHint_, v); }

  /// Whether Tab reaches the control; one outside the Tab order still takes the focus by a
  /// click, and never the first focus of its window.
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool v) { assign(tabStop_, v); }

  TAlign align() const { return align_; }
  void setAlign(TAlign v);
  const TFont& font() const { return font_; }
  void setFont(const TFont& v) { assign(font_, v); }
  TCursor cursor() const { return cursor_; }
  void setCursor(TCursor v) { assign(cursor_, v); }
  const TSizeConstraints& constraints() const { return constraints_; }
  void setConstraints(const TSizeConstraints& v);

  TNotifyEvent OnClick;
  TNotifyEvent OnMouseMove;
  /// The user's click; subclasses add their own effect (toggle, choose) before OnClick.
  virtual void userClick();
  /// The pointer moved over this control (not over a child of it).
  void userMouseMove() { fire(OnMouseMove, this); }

  /// Dragging. With dmAutomatic a press on the control starts a drag (the front end runs it).
  TDragMode dragMode() const { return dragMode_; }
  void setDragMode(TDragMode v) { assign(dragMode_, v); }
  /// Accept starts true; a control without OnDragOver refuses every drop.
  std::function<void(TComponent* Sender, TControl* Source, bool& Accept)> OnDragOver;
  std::function<void(TComponent* Sender, TControl* Source)> OnDragDrop;
  /// Target is the control that took the drop, or none.
  std::function<void(TComponent* Sender, TControl* Target)> OnEndDrag;
  /// Whether this control takes a drop of source (runs OnDragOver).
  bool dragOver(TControl& source);
  /// Ends a drag of this control released over `over` (none: outside the window or
  /// cancelled): when `over` accepts, its OnDragDrop runs first; then OnEndDrag of this
  /// control with the accepting control or none.
  void finishDrag(TControl* over);

  /// Gives this control the keyboard focus: it becomes its form's active control.
  void SetFocus();
  bool focused() const;
  /// Asks the front end to draw the control again.
  void Repaint() { changed(); }

 protected:
  bool acceptsInput() const { return enabled_ && visible_; }
  /// Runs after the size changed (not for a move alone).
  virtual void resized() {}

 private:
  friend class TWinControl;
  /// Leaves the parent without notifying anyone; also used while controls are destroyed.
  static void unlink(TControl* control, std::vector<TControl*>& siblings, TWinControl* parent);
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  Text caption_;
  Text hint_;
  bool showHint_ = false;
  bool tabStop_ = true;
  TAlign align_ = TAlign::alNone;
  TFont font_;
  TCursor cursor_ = TCursor::crDefault;
  TSizeConstraints constraints_;
  TDragMode dragMode_ = TDragMode::dmManual;
};

/// A control with children. Aligned visible children are docked into the client area, in the
/// order top, bottom, left, right, client; within one side by their present place (nearest
/// the edge first), ties in the order they were added.
class TWinControl : public TControl {
 public:
  using TControl::TControl;
  ~TWinControl() override;

  const std::vector<TControl*>& children() const { return children_; }
  virtual int clientWidth() const { return width(); }
  virtual int clientHeight() const { return height(); }
  /// Docks the aligned children again.
  void realign();

 protected:
  void resized() override { realign(); }

 private:
  friend class TControl;
  std::vector<TControl*> children_;
  bool aligning_ = false;
};

}  // namespace tolvira
