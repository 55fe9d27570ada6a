/*
 * Passes errors, message boxes and shell requests to the installed handlers, or appends them to
 * lists in memory when there is none; dispatch() turns what a handler throws into a
 * showException() call.
 */
#include "vcl/application.h"

#include "vcl/types.h"

namespace tolvira {

void TApplication::showException(const std::exception& error) {
  const Text message = fromUtf8(error.what());
  if (errorBoxHandler)
    fire(errorBoxHandler, title_, message);
  else
    shownErrors_.push_back({title_, message, MB_OK});
}

int TApplication::MessageBox(const Text& text, const Text& caption, unsigned flags) {
  if (!messageBoxHandler) {
    shownMessages_.push_back({caption, text, flags});
    return IDOK;
  }
  // The copy keeps the callable alive if the handler replaces messageBoxHandler while it runs.
  auto handler = messageBoxHandler;
  return handler(text, caption, flags);
}

void TApplication::ShellOpen(const Text& target) {
  if (shellOpenHandler)
    fire(shellOpenHandler, target);
  else
    openedTargets_.push_back(target);
}

void TApplication::dispatch(const std::function<void()>& handler) {
  try {
    fire(handler);
  } catch (const std::exception& error) {
    showException(error);
  }
}

TApplication& Application() {
  static TApplication application;
  return application;
}

}  // namespace tolvira
