/*
 * Sets up the Qt side of the two forms: a host for each, the grid adapter for list views, dragging
 * in the main window and a shared icon. An event filter reports through onClosed when the model
 * hides the main window.
 */
#include "ui/main_window.h"

#include <QEvent>

#include "mainwindow/form0.h"
#include "ui/qt_pictures.h"
#include "viewer/form2.h"

namespace tolvira {

std::unique_ptr<ControlAdapter> mainWindowAdapter(TControl& control, QWidget* parent) {
  if (auto* list = dynamic_cast<TListView*>(&control))
    return std::make_unique<ListViewAdapter>(*list, parent);
  return nullptr;
}

QIcon windowIcon() {
  QIcon icon;
  for (int side : {16, 32, 48, 64})
    icon.addPixmap(pixmapFor(namedPicture(U"tolvira", side, side), QSize(side, side)));
  return icon;
}

MainWindowUi::MainWindowUi(TForm0& main, TForm2& viewer)
    : form0_(main),
      main_(std::make_unique<QtFormHost>(main, mainWindowAdapter)),
      drags_(std::make_unique<ControlDrag>(*main_)),
      viewer_(std::make_unique<QtFormHost>(viewer)) {
  const QIcon icon = windowIcon();
  main_->window()->setWindowIcon(icon);
  viewer_->window()->setWindowIcon(icon);
  main_->window()->installEventFilter(this);
}

MainWindowUi::~MainWindowUi() {
  // Removed first, so that hiding the window during teardown does not run onClosed. The drags
  // refer to the main host and therefore go before it.
  if (main_) main_->window()->removeEventFilter(this);
  viewer_.reset();
  drags_.reset();
  main_.reset();
}

ListViewAdapter* MainWindowUi::grid() const {
  return main_->adapter<ListViewAdapter>(form0_.ListView1);
}

bool MainWindowUi::eventFilter(QObject* watched, QEvent* event) {
  if (watched == main_->window() && event->type() == QEvent::Hide && !event->spontaneous() &&
      !form0_.visible() && onClosed)
    onClosed();
  // False lets the window go on to handle the event itself.
  return false;
}

}  // namespace tolvira
