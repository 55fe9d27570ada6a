#include "ui/command_line.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <iostream>
#include <string_view>
#include <utility>

#include "mainwindow/entry.h"
#include "vcl/application.h"

namespace tolvira {
namespace {

std::string_view platformName() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return platform != nullptr ? std::string_view(platform) : std::string_view();
}

// A connection to the X server that DISPLAY names, opened and closed again.
bool xDisplayOpens() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return false;
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opened;
}

// The compositor's socket that WAYLAND_DISPLAY names (a path, or a name in XDG_RUNTIME_DIR).
bool waylandDisplayOpens() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr || *name == '\0') return false;
  std::string path = name;
  if (path.front() != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    path = std::string(runtime) + "/" + path;
  }
  sockaddr_un address{};
  if (path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool opened = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return opened;
}

}  // namespace

bool drawsOffscreen() {
  const std::string_view platform = platformName();
  return platform == "offscreen" || platform == "minimal";
}

bool displayAvailable() {
  const std::string_view platform = platformName();
  if (drawsOffscreen()) return false;
  if (platform.starts_with("xcb")) return xDisplayOpens();
  if (platform.starts_with("wayland")) return waylandDisplayOpens();
  if (!platform.empty()) return true;  // a platform of its own: Qt opens it or says why not
  return xDisplayOpens() || waylandDisplayOpens();
}

std::string noDisplayMessage() {
  const char* display = std::getenv("DISPLAY");
  if (display != nullptr && *display != '\0')
    return std::string("Tolvira: cannot open the display \"") + display +
           "\"; the window needs a display";
  return "Tolvira: no display is set (DISPLAY); the window needs a display";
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
