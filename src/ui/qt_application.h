#pragma once
// The platform's boxes, shell and file dialogs for TApplication, drawn with Qt: installed for
// as long as the object lives (after the QApplication is made).

#include <QUrl>

#include "ui/qt_file_dialog.h"
#include "vcl/application.h"

namespace tolvira {

/// What the shell's "open" hands to the desktop: "mailto:", "http://", "https://" and "file:"
/// targets stay addresses; anything else is a path (relative to the current folder) and
/// becomes a file URL that keeps the name's bytes.
QUrl shellUrl(const Text& target);

class QtApplicationGlue {
 public:
  /// The error box (caption: the application's title), the message box, the shell's "open"
  /// through QDesktopServices and the file dialogs.
  explicit QtApplicationGlue(TApplication& application);
  ~QtApplicationGlue();
  QtApplicationGlue(const QtApplicationGlue&) = delete;
  QtApplicationGlue& operator=(const QtApplicationGlue&) = delete;

 private:
  TApplication& application_;
  QtFileDialogHost dialogs_;
};

}  // namespace tolvira
