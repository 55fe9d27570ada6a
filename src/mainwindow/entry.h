#pragma once
// The entry block: the application's title, then the main window (FormCreate runs), then the
// hidden viewer window. The message loop is the front end's.

#include <vector>

#include "mainwindow/form0.h"

namespace tolvira {

/// The arguments after the program's name, decoded as file-system text.
std::vector<Text> commandLineArguments(int argc, const char* const* argv);

/// What start-up leaves to the caller.
struct StartupOutcome {
  /// The command-line run is done: end the process with exitCode, show no window.
  bool endProcess = false;
  int exitCode = 0;
};

/// Sets the title "Tolvira", creates Form0 and runs its FormCreate (an error there goes to the
/// error box and start-up goes on), then creates Form2 hidden; after a command-line run Form2 is
/// not created and the outcome asks to end the process.
StartupOutcome createApplicationWindows(MainWindowEnvironment environment);

/// Ends the process after a command-line run with the exit code: the output is flushed, and
/// the windows and their grid are left to the system rather than freed one row at a time.
[[noreturn]] void endProcess(int exitCode);

/// Destroys Form2 and Form0 and clears the two globals.
void destroyApplicationWindows();

}  // namespace tolvira
