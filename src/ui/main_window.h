#pragma once
// The program's two windows on screen: the main window Form0, hosted with its grid and the
// drags of its element buttons, and the viewer window Form2, hosted hidden until the viewer
// shows it.

#include <QIcon>
#include <QObject>
#include <functional>
#include <memory>

#include "ui/control_drag.h"
#include "ui/form_host.h"
#include "ui/grid_adapter.h"

namespace tolvira {

class TForm0;
class TForm2;

/// The main window's own adapters: the grid over its TListView; none for every other control.
std::unique_ptr<ControlAdapter> mainWindowAdapter(TControl& control, QWidget* parent);

class MainWindowUi : public QObject {
 public:
  /// Must not outlive the two windows.
  MainWindowUi(TForm0& main, TForm2& viewer);
  ~MainWindowUi() override;

  QtFormHost& mainHost() const { return *main_; }
  QtFormHost& viewerHost() const { return *viewer_; }
  ListViewAdapter* grid() const;
  ControlDrag& drags() const { return *drags_; }
  /// Runs when the main window's model hid it (a close it allowed), not when it is minimised.
  std::function<void()> onClosed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm0& form0_;
  std::unique_ptr<QtFormHost> main_;
  std::unique_ptr<ControlDrag> drags_;
  std::unique_ptr<QtFormHost> viewer_;
};

/// The program's window icon.
QIcon windowIcon();

}  // namespace tolvira
