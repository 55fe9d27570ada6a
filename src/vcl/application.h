#pragma once
// TApplication: the title and the platform's boxes and shell, which the front end (or a test)
// supplies as handlers. Without a handler each box records what it would have shown.

#include <exception>
#include <functional>
#include <vector>

#include "platform/text.h"

namespace tolvira {

class FileDialogHost;

/// Flags and answers of the message box, as the platform numbers them.
inline constexpr unsigned MB_OK = 0;
inline constexpr int IDOK = 1;

/// What a box showed when no handler was installed.
struct BoxRecord {
  Text caption;
  Text text;
  unsigned flags = 0;
  bool operator==(const BoxRecord&) const = default;
};

class TApplication {
 public:
  const Text& title() const { return title_; }
  void setTitle(Text title) { title_ = std::move(title); }

  /// The error box: shows the error's message (UTF-8 what()) with the title as caption.
  std::function<void(const Text& caption, const Text& message)> errorBoxHandler;
  void showException(const std::exception& error);
  const std::vector<BoxRecord>& shownErrors() const { return shownErrors_; }

  /// The modal message box; gives the button the user pressed (IDOK without a handler).
  std::function<int(const Text& text, const Text& caption, unsigned flags)> messageBoxHandler;
  int MessageBox(const Text& text, const Text& caption, unsigned flags = MB_OK);
  const std::vector<BoxRecord>& shownMessages() const { return shownMessages_; }

  /// The shell's "open": a document or a link with the program the desktop associates with
  /// it. Its result is not reported.
  std::function<void(const Text& target)> shellOpenHandler;
  void ShellOpen(const Text& target);
  const std::vector<Text>& openedTargets() const { return openedTargets_; }

  /// The file dialogs (TOpenDialog::Execute); none: every dialog is cancelled.
  FileDialogHost* fileDialogHost = nullptr;

  /// Runs a handler as the platform dispatches an event: an error it raises leaves the
  /// handler and goes to the error box, and the caller goes on.
  void dispatch(const std::function<void()>& handler);

 private:
  Text title_;
  std::vector<BoxRecord> shownErrors_;
  std::vector<BoxRecord> shownMessages_;
  std::vector<Text> openedTargets_;
};

/// The one application object of the process.
TApplication& Application();

}  // namespace tolvira
