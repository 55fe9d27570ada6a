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

/// How long after an error box closed the window manager's focus changes for it may still arrive
/// (on a busy desktop they were seen to come more than a second late).
inline constexpr int kErrorBoxFocusSettleMs = 2000;
/// The program's own error box has closed. The activation that its closing gives back to one of
/// the program's windows is none of the user's doing, and runs no activation handler: else a
/// recompute that fails on activation would show its box again after every OK.
void noteErrorBoxClosed();
/// Whether a window's activation is the one the closed error box gave back (asked once).
bool takeActivationAfterErrorBox();
/// The user acted: the next activation is the user's again.
void forgetErrorBoxClosed();
/// A window lost the activation: unless the closed box's focus changes are still arriving, the
/// user has left, and the activation that brings them back is theirs.
void windowDeactivated();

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
