#pragma once
// ControlAdapter: binds one Qt widget to one control model, both ways. The widget's user input
// calls the model's user* entries; the model's one observer (onChanged) calls sync(), which
// brings the whole widget up to the model. bind() connects and then syncs once, so the first
// showing and every later change take the same path.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "vcl/control.h"

namespace tolvira {

/// Runs the front end's call into the models as the platform dispatches an event: an error it
/// raises goes to the application's error box, never into Qt's event loop.
void deliver(const std::function<void()>& action);

class ControlAdapter {
 public:
  /// The widget belongs to its Qt parent; the adapter must not outlive the model.
  ControlAdapter(TControl& model, QWidget* widget);
  virtual ~ControlAdapter();
  ControlAdapter(const ControlAdapter&) = delete;
  ControlAdapter& operator=(const ControlAdapter&) = delete;

  TControl& model() const { return model_; }
  QWidget* widget() const { return widget_; }
  /// Where the widgets of the model's children go (the widget itself unless a kind says).
  virtual QWidget* container() const { return widget_; }

  /// The adapter of the model's parent, set by the host before bind().
  ControlAdapter* parentAdapter() const { return parent_; }
  void attach(ControlAdapter* parent);

  /// Takes the model's observer and syncs once.
  void bind();
  /// Brings the widget up to the model: place and size, shown, enabled, font, colour,
  /// tooltip, cursor, then the kind's own state.
  virtual void sync();

 protected:
  /// Whether the widget shows (the model's visible flag unless a kind adds a rule).
  virtual bool shown() const { return model_.visible(); }
  /// The place and size in the parent's container.
  virtual QRect placement() const;
  /// A kind's own colours on top of the font's (sync sets the result once).
  virtual void adjustPalette(QPalette&) const {}
  /// A child adapter was attached, is going, or was placed anew.
  virtual void childAttached(ControlAdapter*) {}
  virtual void childDetached(ControlAdapter*) {}
  virtual void childPlaced(ControlAdapter*) {}
  /// Makes a left click on the widget run the model's userClick (for kinds without a click
  /// of their own: labels, pictures, panels).
  void clickRunsUserClick();

 private:
  TControl& model_;
  QPointer<QWidget> widget_;
  ControlAdapter* parent_ = nullptr;
  bool bound_ = false;
  Qt::FocusPolicy focusPolicy_ = Qt::NoFocus;  // the kind's own, for a control in the Tab order
};

}  // namespace tolvira
