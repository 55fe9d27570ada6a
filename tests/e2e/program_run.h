#pragma once
// A copy of the built program in a folder of its own, with a default parameter file beside it
// written by the real writer, and a way to run it on a folder of files.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "composer/positions.h"
#include "e2e/own_root.h"
#include "mainwindow/form0.h"
#include "params/param_file.h"
#include "platform/stamps.h"
#include "platform/text.h"

namespace tolvira::e2e {

namespace fs = std::filesystem;

/// What a run of the program left: its exit code and what it wrote to standard error.
struct RunResult {
  int exitCode = -1;
  std::string stderrText;
};

/// The screen a run of the program is given: none at all (Qt told to draw off screen, no
/// display variable), or a DISPLAY that names an X server which is not there.
enum class Screen { none, unreachable };

/// ":N" for a display number that no X server on this machine holds (no socket, no lock).
inline std::string unreachableDisplay() {
  for (int n = 250; n > 100; --n) {
    const std::string number = std::to_string(n);
    if (!fs::exists("/tmp/.X11-unix/X" + number) && !fs::exists("/tmp/.X" + number + "-lock"))
      return ":" + number;
  }
  return ":250";
}

/// Defaults that name each file after itself with a counter: a.txt becomes a001.txt.
inline void nameAndCounter(TForm0&, Positions& positions) {
  positions[0] = U"pic_name";
  positions[1] = U"pic_nn";
}

/// Sets up the window whose options and positions go into the default parameter file.
using DefaultsSetup = std::function<void(TForm0& form, Positions& positions)>;

class ProgramFolder {
 public:
  ProgramFolder() {
    std::string pattern = "/tmp/tolvira-e2e-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    root_ = pattern;
    fs::create_directory(bin());
    fs::create_directory(files());
    fs::copy_file(TOLVIRA_PROGRAM, program());
  }
  ~ProgramFolder() {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root_, ignored))
      if (!entry.is_symlink(ignored))  // a link's target may lie outside the test's folder
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  std::string bin() const { return root_ + "/bin"; }
  std::string program() const { return bin() + "/tolvira"; }
  std::string defaults() const { return bin() + "/default.tvq"; }
  /// The folder of files the runs rename.
  std::string files() const { return root_ + "/files"; }
  std::string file(const std::string& name) const { return files() + "/" + name; }

  /// default.tvq from a fresh window's settings changed by setup. Its folder line is emptied,
  /// so that loading it leaves the folder where the run started (the window that writes it
  /// would name this test's own folder).
  void writeDefaults(const DefaultsSetup& setup) const {
    Positions positions{};
    {
      TForm0 form;
      setup(form, positions);
      save_params(form, positions, fromUtf8(defaults()));
    }
    std::vector<std::string> lines = defaultLines();
    ASSERT_EQ(lines.size(), 85u);
    lines[39].clear();
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    std::ofstream(defaults(), std::ios::binary) << bytes;
  }

  /// The lines of default.tvq without their CR LF.
  std::vector<std::string> defaultLines() const {
    std::ifstream in(defaults(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t end = bytes.find("\r\n", at);
      if (end == std::string::npos) break;
      lines.push_back(bytes.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }

  /// Makes a file in the folder of files, with its last-write stamp in local time when given.
  void makeFile(const std::string& name, std::optional<DateTime> stamp = std::nullopt,
                const std::string& content = "") const {
    std::ofstream(file(name), std::ios::binary) << content;
    if (stamp) setStamp(file(name), *stamp);
  }

  /// The names in the folder of files, sorted.
  std::vector<std::string> names() const { return namesIn(files()); }

  /// A folder that a run can take as its root (see run), made on first use.
  std::string ownRoot() const {
    fs::create_directory(root_ + "/root");
    return root_ + "/root";
  }

  /// Runs the copy with the given arguments in the folder cwd (the folder of files when empty);
  /// with inOwnRoot, ownRoot() is its "/" (exit code kNoOwnRoot where the system allows none).
  static constexpr int kNoOwnRoot = 125;
  RunResult run(const std::vector<std::string>& arguments, std::string cwd = {},
                bool inOwnRoot = false, Screen screen = Screen::none) const {
    if (cwd.empty()) cwd = files();
    const std::string newRoot = inOwnRoot ? ownRoot() : std::string();
    const std::string errPath = root_ + "/stderr.txt";
    const std::string display = screen == Screen::unreachable ? unreachableDisplay() : "";
    const pid_t pid = fork();
    if (pid == 0) {
      const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int null = ::open("/dev/null", O_RDWR);
      if (err < 0 || null < 0) _exit(126);
      if (inOwnRoot && !enterOwnRoot(newRoot)) _exit(kNoOwnRoot);
      if (::chdir(cwd.c_str()) != 0) _exit(126);
      dup2(null, 0);
      dup2(null, 1);
      dup2(err, 2);
      // No display for the program: a failed run must end with its message, not open a window.
      if (screen == Screen::unreachable) {
        ::unsetenv("QT_QPA_PLATFORM");
        ::setenv("DISPLAY", display.c_str(), 1);
      } else {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::unsetenv("DISPLAY");
      }
      ::unsetenv("WAYLAND_DISPLAY");
      const std::string path = program();
      std::vector<char*> argv{const_cast<char*>(path.c_str())};
      for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(path.c_str(), argv.data());
      _exit(127);
    }
    RunResult result;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) {
      ADD_FAILURE() << "could not run " << program();
      return result;
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(errPath, std::ios::binary);
    result.stderrText = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return result;
  }

  static std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }

  static void setStamp(const std::string& path, const DateTime& local) {
    const timespec times[2] = {{0, UTIME_OMIT}, {fromLocalTime(local), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << std::strerror(errno);
  }

  static DateTime stampOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return localTime(st.st_mtime);
  }

 private:
  std::string root_;
};

}  // namespace tolvira::e2e
