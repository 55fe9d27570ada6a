#pragma once
// Dragging the controls of a hosted window whose drag mode is automatic. A press and a move
// past the start distance on such a control starts a Qt drag that shows the control's
// picture. While it runs, the control under the pointer takes the drop when its OnDragOver
// accepts (a control without one, the form's own surface with FormDragOver, refuse), and the
// cursor says so; at the end the source's finishDrag runs with the control it was released
// over, or with none. begin, moveOver and finish are the whole logic; the Qt drag only calls
// them, so they can be driven without Qt's modal drag loop.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

#include "ui/form_host.h"
#include "vcl/picture.h"

class QDrag;

namespace tolvira {

class ControlDrag : public QObject {
 public:
  /// Watches the host's drag sources and its window; must not outlive the host.
  explicit ControlDrag(QtFormHost& host);
  ~ControlDrag() override;

  /// The control being dragged; none outside a drag.
  TControl* source() const { return source_; }
  void begin(TControl& source);
  /// The pointer stands over widget (none: outside the window): whether its control takes the
  /// drop of the source.
  bool moveOver(QWidget* widget) const;
  /// The source was released over widget (none: outside the window, refused or cancelled).
  void finish(QWidget* widget);

  /// Runs Qt's drag to its end (modal); a test may run its own moves and drop instead.
  std::function<void(QDrag& drag)> exec;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool sourceEvent(TControl& control, QEvent* event);
  bool targetEvent(QWidget* watched, QEvent* event);
  void run(TControl& source, QWidget* widget);

  QtFormHost& host_;
  TControl* source_ = nullptr;
  TControl* pressed_ = nullptr;  // pressed, not yet moved far enough
  QPoint pressAt_;
  QPointer<QWidget> droppedOn_;
};

/// The picture a control shows (a bitmap or speed button's glyph, an image's picture); none
/// for other kinds.
PictureRef dragPicture(const TControl& control);

}  // namespace tolvira
