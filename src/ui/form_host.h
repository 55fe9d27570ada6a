#pragma once
// QtFormHost: a TForm model shown as a Qt window. It walks the form's control tree, gives each
// control the adapter of its kind and places every widget where the model puts it (absolute
// places: the models hold the geometry and run the layout rules). The window reports its
// resizes to TForm::requestSize and its frame to TForm::setFrame, its close to TForm::Close
// and its activation to userActivate (not the one that the closing of the error box gives back);
// pointer moves go to the control under the pointer.

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "ui/control_adapter.h"
#include "ui/timer_adapter.h"
#include "vcl/form.h"

namespace tolvira {

class FormWindow;

class QtFormHost : public QObject {
 public:
  /// Gives a control its own adapter (the grid, a drag source, ...) with the widget a child of
  /// parent; none: the control takes the adapter of its kind. The children of the control are
  /// built into the adapter's container() either way.
  using AdapterFactory =
      std::function<std::unique_ptr<ControlAdapter>(TControl& control, QWidget* parent)>;

  /// Builds the window, hidden until the model is shown. The host must not outlive the form
  /// and its controls.
  explicit QtFormHost(TForm& form, AdapterFactory factory = {});
  ~QtFormHost() override;

  TForm& form() const { return form_; }
  QWidget* window() const;
  /// None for a control without a widget.
  ControlAdapter* adapterFor(const TControl& control) const;
  QWidget* widgetFor(const TControl& control) const;
  template <class Adapter>
  Adapter* adapter(const TControl& control) const {
    return dynamic_cast<Adapter*>(adapterFor(control));
  }
  TimerAdapter* timerFor(const TTimer& timer) const;
  /// The innermost control whose widget holds widget; the form for the window's own surface;
  /// none for a widget outside the window.
  TControl* controlFor(const QWidget* widget) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class FormWindow;
  void build(TControl& control, QWidget* parent, ControlAdapter* parentAdapter);
  void buildChildren(TWinControl& control, QWidget* container, ControlAdapter* adapter);
  void syncForm();
  QSize clientSize() const;
  void windowResized(QSize size);
  void windowShown();
  void reportFrame();
  bool closeRequested();
  void windowActivated();
  void focusChanged(QWidget* now);
  void applyActiveControl();

  TForm& form_;
  AdapterFactory factory_;
  std::unique_ptr<FormWindow> window_;
  std::vector<std::unique_ptr<ControlAdapter>> adapters_;  // parents before their children
  QHash<const QWidget*, ControlAdapter*> byWidget_;
  QHash<const TControl*, ControlAdapter*> byControl_;
  std::vector<std::unique_ptr<TimerAdapter>> timers_;
  QSize keptClient_;                // the client size the model last asked for, kept across frames
  QSize lastOuter_;                 // the model's outer size at the last sync
  TControl* focusShown_ = nullptr;  // the active control the keyboard focus was given to
  bool framing_ = false;            // the model takes a new frame
  bool placed_ = false;             // the window was placed on the screen once
  bool resizing_ = false;           // the window takes the model's size
  ulong lastMoveTime_ = 0;          // one pointer move reaches the innermost control only
  QPointF lastMovePos_{-1e9, -1e9};
};

}  // namespace tolvira
