#include "ui/command_line.h"

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <utility>

#include "mainwindow/entry.h"
#include "vcl/application.h"

namespace tolvira {
namespace {

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

bool displayAvailable() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && std::string_view(platform) == "offscreen") return false;
  return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

int runFromCommandLine(std::vector<Text> arguments) {
  Application().errorBoxHandler = [](const Text& caption, const Text& message) {
    std::cerr << toUtf8(caption) << ": " << toUtf8(message) << std::endl;
  };
  MainWindowEnvironment environment;
  environment.arguments = std::move(arguments);
  const StartupOutcome outcome = createApplicationWindows(std::move(environment));
  destroyApplicationWindows();
  if (outcome.endProcess) return outcome.exitCode;
  // The load or the run failed and its message is out. The main window opens after it where
  // a display exists, once the front end has one; until then both cases end here, not as a
  // success.
  return 1;
}

}  // namespace tolvira
