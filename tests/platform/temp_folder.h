#pragma once
// A real temporary folder under /tmp for tests that touch the file system, removed with all it
// holds at the end, and a scoped time zone for tests of local time.

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/text.h"

namespace tolvira::test {

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/tolvira_test_XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
  }
  ~TempFolder() {
    nftw(
        root_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return remove(p); }, 16,
        FTW_DEPTH | FTW_PHYS);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  /// The folder as bytes and as Text; `name` (bytes) below it.
  const std::string& root() const { return root_; }
  std::string bytes(const std::string& name) const { return root_ + "/" + name; }
  Text text() const { return fsText(root_); }
  Text text(const std::string& name) const { return fsText(bytes(name)); }

  void write(const std::string& name, const std::string& contents) const {
    std::ofstream(bytes(name), std::ios::binary) << contents;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(bytes(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  /// The names in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(root_))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }
  bool exists(const std::string& name) const {
    struct stat st;
    return lstat(bytes(name).c_str(), &st) == 0;
  }
  void makeFolder(const std::string& name) const { mkdir(bytes(name).c_str(), 0755); }
  void setTimes(const std::string& name, std::time_t mtime, std::time_t atime) const {
    const timespec times[2] = {{atime, 0}, {mtime, 0}};
    utimensat(AT_FDCWD, bytes(name).c_str(), times, AT_SYMLINK_NOFOLLOW);
  }
  void setMtime(const std::string& name, std::time_t mtime) const { setTimes(name, mtime, mtime); }
  struct stat status(const std::string& name) const {
    struct stat st {};
    lstat(bytes(name).c_str(), &st);
    return st;
  }

 private:
  std::string root_;
};

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

/// Sets TZ for the life of the object. The POSIX form needs no time zone database.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

/// Central European time: UTC+1, summer time UTC+2 from the last Sunday of March to the last
/// Sunday of October.
inline constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

}  // namespace tolvira::test
