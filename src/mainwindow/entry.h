#pragma once
// The entry block: the application's title, then the main window (FormCreate runs), then the
// hidden viewer window. The message loop is the front end's.

#include <vector>

#include "mainwindow/form0.h"

namespace tolvira {

/// The arguments after the program's name, decoded as file-system text.
std::vector<Text> commandLineArguments(int argc, const char* const* argv);

/// Sets the title "Tolvira", creates Form0 and runs its FormCreate (an error there goes to the
/// error box and start-up goes on), then creates Form2 hidden and attaches it to Form0.
void createApplicationWindows(MainWindowEnvironment environment);

/// Destroys Form2 and Form0 and clears the two globals.
void destroyApplicationWindows();

}  // namespace tolvira
