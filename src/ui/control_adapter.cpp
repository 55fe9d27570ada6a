/*
 * Keeps a widget in step with its control model and carries clicks back to it. Model changes
 * arrive through the observer that bind() sets and end in sync(), which writes the whole state
 * again. A click takes the other way: an event filter sees the release and calls the model inside
 * deliver(). attach() has to come before bind(), because the first sync already tells the parent
 * adapter about a new place.
 */
#include "ui/control_adapter.h"

#include <QEvent>
#include <QMouseEvent>

#include "ui/qt_fonts.h"
#include "ui/qt_text.h"
#include "vcl/application.h"

namespace tolvira {

void deliver(const std::function<void()>& action) { Application().dispatch(action); }

namespace {

// A left press and release over the widget is a click.
class ClickFilter : public QObject {
 public:
  ClickFilter(QWidget* widget, TControl& model) : QObject(widget), model_(model) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      auto* widget = static_cast<QWidget*>(watched);
      // Qt sends the release to the widget that took the press, even when the pointer has left it,
      // so the position check drops a press that was dragged away.
      if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint()))
        deliver([this] { model_.userClick(); });
    }
    return false;
  }

 private:
  TControl& model_;
};

}  // namespace

ControlAdapter::ControlAdapter(TControl& model, QWidget* widget) : model_(model), widget_(widget) {}

ControlAdapter::~ControlAdapter() {
  if (bound_) model_.onChanged = nullptr;
  if (parent_) parent_->childDetached(this);
}

void ControlAdapter::attach(ControlAdapter* parent) {
  parent_ = parent;
  if (parent_) parent_->childAttached(this);
}

void ControlAdapter::bind() {
  bound_ = true;
  // Read before the first sync, which may set Qt::ClickFocus: read later, the widget's own policy
  // would be lost and could not come back when tabStop is set again.
  if (widget_) focusPolicy_ = widget_->focusPolicy();
  model_.onChanged = [this] { sync(); };
  sync();
}

QRect ControlAdapter::placement() const {
  return QRect(model_.left(), model_.top(), model_.width(), model_.height());
}

void ControlAdapter::sync() {
  if (!widget_) return;
  const QRect place = placement();
  if (widget_->geometry() != place) {
    widget_->setGeometry(place);
    if (parent_) parent_->childPlaced(this);
  }
  widget_->setEnabled(model_.enabled());
  const TFont& font = model_.font();
  widget_->setFont(qtFont(font));
  // Starts from an empty palette each time, so a colour set by an earlier sync does not linger
  // once the font's colour is no longer valid.
  QPalette palette;
  if (const QColor color = qtColor(font.color); color.isValid()) {
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
  }
  adjustPalette(palette);
  widget_->setPalette(palette);
  widget_->setToolTip(model_.showHint() ? toQString(model_.hint()) : QString());
  if (model_.cursor() == TCursor::crHandPoint)
    widget_->setCursor(Qt::PointingHandCursor);
  else
    widget_->unsetCursor();
  // A widget whose own policy lacks Tab focus is left alone, so that tabStop cannot make it
  // focusable.
  if (focusPolicy_ & Qt::TabFocus)
    widget_->setFocusPolicy(model_.tabStop() ? focusPolicy_ : Qt::ClickFocus);
  widget_->setVisible(shown());
}

void ControlAdapter::clickRunsUserClick() {
  if (widget_) widget_->installEventFilter(new ClickFilter(widget_, model_));
}

}  // namespace tolvira
