#include "ui/control_drag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <utility>

#include "ui/qt_pictures.h"
#include "ui/qt_text.h"
#include "vcl/buttons.h"
#include "vcl/image.h"

namespace tolvira {

namespace {

const QString kMimeType = QStringLiteral("application/x-tolvira-control");

bool isDragEvent(const QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

PictureRef dragPicture(const TControl& control) {
  if (auto* b = dynamic_cast<const TBitBtn*>(&control)) return b->glyph();
  if (auto* b = dynamic_cast<const TSpeedButton*>(&control)) return b->glyph();
  if (auto* i = dynamic_cast<const TImage*>(&control)) return i->picture();
  return nullptr;
}

ControlDrag::ControlDrag(QtFormHost& host) : host_(host) {
  exec = [](QDrag& drag) { drag.exec(Qt::MoveAction); };
  // The window takes every drop that no child takes, so each position reaches the filter.
  host_.window()->setAcceptDrops(true);
  qApp->installEventFilter(this);
}

ControlDrag::~ControlDrag() {
  if (qApp) qApp->removeEventFilter(this);
}

void ControlDrag::begin(TControl& source) {
  source_ = &source;
  droppedOn_ = nullptr;
}

bool ControlDrag::moveOver(QWidget* widget) const {
  if (!source_ || !widget) return false;
  TControl* over = host_.controlFor(widget);
  return over && over->dragOver(*source_);
}

void ControlDrag::finish(QWidget* widget) {
  TControl* source = std::exchange(source_, nullptr);
  if (!source) return;
  TControl* over = widget ? host_.controlFor(widget) : nullptr;
  deliver([source, over] { source->finishDrag(over); });
}

void ControlDrag::run(TControl& source, QWidget* widget) {
  begin(source);
  auto* data = new QMimeData;
  data->setData(kMimeType, toQString(source.name()).toUtf8());
  QDrag drag(widget);
  drag.setMimeData(data);
  const QPixmap picture = pixmapFor(dragPicture(source));
  if (!picture.isNull()) {
    drag.setPixmap(picture);
    drag.setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
  }
  exec(drag);
  // The drag took the mouse: the button never saw its release.
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setDown(false);
  finish(droppedOn_);
}

bool ControlDrag::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != host_.window()) return false;
  if (isDragEvent(event)) return targetEvent(widget, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      break;
    default:
      return false;
  }
  TControl* control = host_.controlFor(widget);
  if (!control || control->dragMode() != TDragMode::dmAutomatic) return false;
  if (host_.widgetFor(*control) != widget) return false;  // a child's event reaches it anew
  return sourceEvent(*control, event);
}

bool ControlDrag::sourceEvent(TControl& control, QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  QWidget* widget = host_.widgetFor(control);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (mouse->button() != Qt::LeftButton || !control.enabled()) return false;
      // A dragged control has no click of its own: the press only arms the drag.
      pressed_ = &control;
      pressAt_ = mouse->position().toPoint();
      return true;
    case QEvent::MouseMove:
      if (pressed_ != &control || !(mouse->buttons() & Qt::LeftButton)) return false;
      if ((mouse->position().toPoint() - pressAt_).manhattanLength() <
          QApplication::startDragDistance())
        return true;
      pressed_ = nullptr;
      run(control, widget);
      return true;
    case QEvent::MouseButtonRelease:
      if (mouse->button() != Qt::LeftButton || pressed_ != &control) return false;
      pressed_ = nullptr;  // pressed and released in place: no drag, nothing changes
      return true;
    default:
      return false;
  }
}

bool ControlDrag::targetEvent(QWidget* watched, QEvent* event) {
  auto* drag = static_cast<QDropEvent*>(event);
  if (!source_ || !drag->mimeData() || !drag->mimeData()->hasFormat(kMimeType)) return false;
  QWidget* under = watched->childAt(drag->position().toPoint());
  if (!under) under = watched;
  const bool accepted = moveOver(under);
  if (event->type() == QEvent::Drop) droppedOn_ = accepted ? under : nullptr;
  drag->setDropAction(Qt::MoveAction);
  // Qt sends the later moves only to a widget that took the enter, so the enter is always
  // taken; each move then says whether the control under the pointer takes the drop (the drag
  // cursor) or not (the no-drop cursor).
  drag->setAccepted(accepted || event->type() == QEvent::DragEnter);
  return true;
}

}  // namespace tolvira
