#include "ui/form_host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "ui/adapter_factory.h"
#include "ui/qt_application.h"
#include "ui/qt_fonts.h"
#include "ui/qt_text.h"
#include "vcl/timer.h"

namespace tolvira {

/// The top-level widget: its area is the form's client area.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(QtFormHost& host) : host_(host) {
    frameCheck_.setSingleShot(true);
    frameCheck_.setInterval(kFrameSettleMs);
    connect(&frameCheck_, &QTimer::timeout, this, [this] { host_.reportFrame(); });
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    host_.windowResized(size());
  }
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    // A window manager tells the frame with the moves of its placing; a resize it leads to
    // waits until they have settled, as the window's own place may be wrong before.
    frameCheck_.start();
  }
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    if (!event->spontaneous()) host_.windowShown();
  }
  void closeEvent(QCloseEvent* event) override { event->setAccepted(host_.closeRequested()); }
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow())
      host_.windowActivated();
    else
      windowDeactivated();
  }

 private:
  static constexpr int kFrameSettleMs = 100;
  QtFormHost& host_;
  QTimer frameCheck_;
};

QtFormHost::QtFormHost(TForm& form, AdapterFactory factory)
    : form_(form), factory_(std::move(factory)), window_(std::make_unique<FormWindow>(*this)) {
  buildChildren(form_, window_.get(), nullptr);
  for (TComponent* c : form_.components())
    if (auto* timer = dynamic_cast<TTimer*>(c))
      timers_.push_back(std::make_unique<TimerAdapter>(*timer));
  // Pointer moves without a button reach only widgets that track the mouse.
  window_->setMouseTracking(true);
  for (QWidget* w : window_->findChildren<QWidget*>()) w->setMouseTracking(true);
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { focusChanged(now); });
  form_.onChanged = [this] { syncForm(); };
  syncForm();
}

QtFormHost::~QtFormHost() {
  if (qApp) qApp->removeEventFilter(this);
  form_.onChanged = nullptr;
  timers_.clear();
  while (!adapters_.empty()) adapters_.pop_back();  // children before their parents
  window_.reset();
}

QWidget* QtFormHost::window() const { return window_.get(); }

ControlAdapter* QtFormHost::adapterFor(const TControl& control) const {
  return byControl_.value(&control, nullptr);
}

QWidget* QtFormHost::widgetFor(const TControl& control) const {
  ControlAdapter* a = adapterFor(control);
  return a ? a->widget() : nullptr;
}

TControl* QtFormHost::controlFor(const QWidget* widget) const {
  if (!widget || widget->window() != window_.get()) return nullptr;
  for (const QWidget* w = widget; w && w != window_.get(); w = w->parentWidget())
    if (ControlAdapter* a = byWidget_.value(w, nullptr)) return &a->model();
  return &form_;
}

TimerAdapter* QtFormHost::timerFor(const TTimer& timer) const {
  for (const auto& t : timers_)
    if (&t->model() == &timer) return t.get();
  return nullptr;
}

void QtFormHost::build(TControl& control, QWidget* parent, ControlAdapter* parentAdapter) {
  std::unique_ptr<ControlAdapter> adapter = factory_ ? factory_(control, parent) : nullptr;
  if (!adapter) adapter = defaultAdapter(control, parent);
  if (!adapter) return;  // drawn elsewhere, or nothing to draw
  ControlAdapter* a = adapter.get();
  adapters_.push_back(std::move(adapter));
  byControl_.insert(&control, a);
  if (a->widget()) byWidget_.insert(a->widget(), a);
  a->attach(parentAdapter);
  a->bind();
  if (auto* win = dynamic_cast<TWinControl*>(&control)) buildChildren(*win, a->container(), a);
}

void QtFormHost::buildChildren(TWinControl& control, QWidget* container, ControlAdapter* adapter) {
  // A copy, so that the walk does not depend on what the adapters' binds do to the tree.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::vector<TControl*> children = control.children();
  for (TControl* child : children) build(*child, container, adapter);
  // As on the platform, controls drawn on their parent lie below the windowed ones, among
  // themselves in the order they were added.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (drawnOnParent(**it))
      if (QWidget* w = widgetFor(**it)) w->lower();
}

QSize QtFormHost::clientSize() const {
  return QSize(std::max(0, form_.clientWidth()), std::max(0, form_.clientHeight()));
}

void QtFormHost::syncForm() {
  FormWindow* w = window_.get();
  // A new outer size is one the model asked for, unless it came with a new frame (a size
  // that the constraints forced on the client area then is not kept).
  const QSize outer(form_.width(), form_.height());
  if (outer != lastOuter_ && !framing_) keptClient_ = clientSize();
  lastOuter_ = outer;
  w->setWindowTitle(toQString(form_.caption()));
  w->setFont(qtFont(form_.font()));
  w->setEnabled(form_.enabled());
  // The constraints hold the outer size; Qt limits the client area.
  const TSizeConstraints& c = form_.constraints();
  const int fw = form_.frameWidth(), fh = form_.frameHeight();
  w->setMinimumSize(c.minWidth > 0 ? std::max(0, c.minWidth - fw) : 0,
                    c.minHeight > 0 ? std::max(0, c.minHeight - fh) : 0);
  w->setMaximumSize(c.maxWidth > 0 ? std::max(0, c.maxWidth - fw) : QWIDGETSIZE_MAX,
                    c.maxHeight > 0 ? std::max(0, c.maxHeight - fh) : QWIDGETSIZE_MAX);
  if (w->size() != clientSize()) {
    resizing_ = true;
    w->resize(clientSize());
    resizing_ = false;
  }
  const bool onTop = form_.formStyle() == TFormStyle::fsStayOnTop;
  if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
    const bool wasVisible = w->isVisible();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);  // hides the window
    if (wasVisible) w->show();
  }
  if (form_.visible() && !w->isVisible()) {
    if (!placed_) {
      if (form_.position() == TPosition::poScreenCenter) {
        QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        w->move(area.center() - QPoint(form_.width() / 2, form_.height() / 2));
      } else {
        w->move(form_.left(), form_.top());
      }
    }
    w->show();
  } else if (!form_.visible() && w->isVisible()) {
    w->hide();
  }
  if (form_.takeFrontRequest() && w->isVisible()) {
    w->raise();
    w->activateWindow();
  }
  applyActiveControl();
}

void QtFormHost::applyActiveControl() {
  TControl* active = form_.activeControl();
  if (active == focusShown_) return;
  focusShown_ = active;
  if (QWidget* w = active ? widgetFor(*active) : nullptr) w->setFocus(Qt::OtherFocusReason);
}

void QtFormHost::focusChanged(QWidget* now) {
  TControl* control = controlFor(now);
  if (!control || control == &form_) return;
  focusShown_ = control;  // the focus is there already
  deliver([this, control] { form_.setActiveControl(control); });
}

void QtFormHost::windowResized(QSize size) {
  if (resizing_ || !placed_ || size == clientSize()) return;
  deliver([this, size] {
    form_.requestSize(size.width() + form_.frameWidth(), size.height() + form_.frameHeight());
  });
  syncForm();  // a refused or limited size takes the window back
}

void QtFormHost::windowShown() {
  if (placed_) return;
  placed_ = true;
  reportFrame();
  // The first placement on the screen runs the layout rules like any resize.
  deliver([this] { form_.requestSize(form_.width(), form_.height()); });
}

void QtFormHost::reportFrame() {
  if (!window_->isVisible()) return;
  const QSize frame = window_->frameGeometry().size() - window_->size();
  if (frame.width() == form_.frameWidth() && frame.height() == form_.frameHeight()) return;
  // Borders go around the client area, which keeps the size the model last asked for (the
  // window manager may tell the frame only after the first show).
  framing_ = true;
  deliver([this, frame] {
    form_.setFrame(frame.width(), frame.height());
    form_.setClientSize(keptClient_.width(), keptClient_.height());
  });
  framing_ = false;
  syncForm();
}

bool QtFormHost::closeRequested() {
  bool closed = false;
  deliver([this, &closed] { closed = form_.Close(); });
  return closed;
}

void QtFormHost::windowActivated() {
  if (takeActivationAfterErrorBox()) return;
  deliver([this] { form_.userActivate(); });
}

bool QtFormHost::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool input = type == QEvent::MouseButtonPress || type == QEvent::KeyPress;
  if ((type != QEvent::MouseMove && !input) || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != window_.get()) return false;
  if (input) {
    forgetErrorBoxClosed();
    return false;
  }
  auto* move = static_cast<QMouseEvent*>(event);
  // Qt passes a move that a widget ignores on to its parent: the first one to see it is the
  // innermost widget, and only that control is told.
  if (move->timestamp() == lastMoveTime_ && move->globalPosition() == lastMovePos_) return false;
  lastMoveTime_ = move->timestamp();
  lastMovePos_ = move->globalPosition();
  TControl* control = controlFor(widget);
  deliver([control] { control->userMouseMove(); });
  return false;
}

}  // namespace tolvira
