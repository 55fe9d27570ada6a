#pragma once
// A main window built without a display: a fresh application object with a recording error
// box, a fixed clock and a made-up program path. What a window sets process-wide (the
// application and the formats) is put back afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "composer/composer_services.h"
#include "mainwindow/form0.h"
#include "platform/format_settings.h"
#include "vcl/application.h"

namespace tolvira::test {

/// 6 May 1975, 09:05:03.
inline const DateTime kClock{1975, 5, 6, 9, 5, 3};
inline const Text kProgram = U"/opt/tolvira/bin/tolvira";

/// The process-wide state a window touches, saved and restored.
class ProcessState {
 public:
  ProcessState() { reset(); }
  ~ProcessState() {
    reset();
    ShortTimeFormat = shortTime_;
    LongTimeFormat = longTime_;
    ShortDateFormat = shortDate_;
    LongDateFormat = longDate_;
  }

 private:
  static void reset() { Application() = TApplication{}; }
  Text shortTime_ = ShortTimeFormat, longTime_ = LongTimeFormat;
  Text shortDate_ = ShortDateFormat, longDate_ = LongDateFormat;
};

/// Sets all nine positions of the window, each through its button.
inline void setPositions(TForm0& form, const Positions& positions) {
  for (int k = 1; k <= 9; ++k) form.setPosition(k, positions[static_cast<std::size_t>(k - 1)]);
}

class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    Application().setTitle(U"Tolvira");
    Application().errorBoxHandler = [this](const Text& caption, const Text& message) {
      errors.push_back({caption, message, MB_OK});
    };
  }

  MainWindowEnvironment environment() {
    MainWindowEnvironment env;
    env.programPath = [this] { return programPath; };
    env.now = [this] { return clock; };
    env.services = services;
    return env;
  }
  /// A window whose FormCreate has run, counting its recomputes.
  TForm0& createdForm() {
    TForm0& f = builtForm();
    f.DoCreate();
    return f;
  }
  /// A window whose FormCreate has not run yet.
  TForm0& builtForm() {
    form = std::make_unique<TForm0>(environment());
    setPositions(*form, startPositions);
    form->onLoadList = [this] { ++loadLists; };
    form->onRefreshGrid = [this](bool keeprows) { refreshes.push_back(keeprows); };
    return *form;
  }

  ProcessState state;
  std::vector<BoxRecord> errors;
  Text programPath = kProgram;
  DateTime clock = kClock;
  /// The new names' services; none: the system's.
  std::shared_ptr<ComposerServices> services;
  /// The positions each window built here starts with, as a user left them before.
  Positions startPositions;
  std::unique_ptr<TForm0> form;
  int loadLists = 0;
  std::vector<bool> refreshes;
};

}  // namespace tolvira::test
