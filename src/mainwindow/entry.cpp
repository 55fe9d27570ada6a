/*
 * Owns both windows here; Form0 and Form2 merely point at them. Collation is set before either
 * window exists. A command-line run finishes within DoCreate, so no viewer is made for it.
 */
#include "mainwindow/entry.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <utility>

#include "mainwindow/collation.h"
#include "vcl/application.h"
#include "viewer/form2.h"

namespace tolvira {

namespace {

std::unique_ptr<TForm0> mainWindow;
std::unique_ptr<TForm2> viewerWindow;

}  // namespace

std::vector<Text> commandLineArguments(int argc, const char* const* argv) {
  std::vector<Text> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(fsText(argv[i]));
  return arguments;
}

StartupOutcome createApplicationWindows(MainWindowEnvironment environment) {
  useUserCollation();  // the file list and the grid sort in the user's order
  Application().setTitle(U"Tolvira");
  mainWindow = std::make_unique<TForm0>(std::move(environment));
  Form0 = mainWindow.get();
  Form0->DoCreate();
  if (Form0->commandLineRunDone()) return {true, 0};
  viewerWindow = std::make_unique<TForm2>();
  Form2 = viewerWindow.get();
  Form0->attachViewer(*Form2);
  return {};
}

void endProcess(int exitCode) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  // _Exit runs no destructors or exit handlers and need not flush streams, hence the flushes
  // above.
  std::_Exit(exitCode);
}

void destroyApplicationWindows() {
  // Each global is cleared before its window is destroyed, so neither dangles during destruction.
  Form2 = nullptr;
  viewerWindow.reset();
  Form0 = nullptr;
  mainWindow.reset();
}

}  // namespace tolvira
