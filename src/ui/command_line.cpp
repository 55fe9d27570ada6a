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

std::optional<int> runFromCommandLine(std::vector<Text> arguments, std::vector<Text>& errors) {
  Application().errorBoxHandler = [&errors](const Text& caption, const Text& message) {
    std::cerr << toUtf8(caption) << ": " << toUtf8(message) << std::endl;
    errors.push_back(message);
  };
  MainWindowEnvironment environment;
  environment.arguments = std::move(arguments);
  const StartupOutcome outcome = createApplicationWindows(std::move(environment));
  Application().errorBoxHandler = nullptr;
  if (outcome.endProcess) endProcess(outcome.exitCode);
  // The load or the run failed and its message is out. The main window opens after it where a
  // display exists; elsewhere the process ends, and not as a success.
  if (displayAvailable()) return std::nullopt;
  destroyApplicationWindows();
  return 1;
}

}  // namespace tolvira
