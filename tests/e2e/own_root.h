#pragma once
// A root folder of a child process's own, so that a test can see what a run lists and renames
// in "/" without touching the machine's root.

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace tolvira::e2e {

namespace detail {

inline bool writeProcFile(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
  ::close(fd);
  return written;
}

}  // namespace detail

/// In a child after fork: makes `folder` the process's root. The child enters a user and mount
/// namespace of its own, where `folder` gets the machine's top-level folders bound in place
/// and copies of its top-level links, so programs and libraries are found as usual, and no
/// file of the machine's root: "/" lists the files the test put into `folder` and nothing
/// else. The mounts end with the child. False when the system allows no such namespace.
inline bool enterOwnRoot(const std::string& folder) {
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  detail::writeProcFile("/proc/self/setgroups", "deny");  // absent on old kernels
  if (!detail::writeProcFile("/proc/self/uid_map",
                             std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
      !detail::writeProcFile("/proc/self/gid_map",
                             std::to_string(gid) + " " + std::to_string(gid) + " 1"))
    return false;
  // Nothing mounted here reaches the machine's namespace.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;

  DIR* root = ::opendir("/");
  if (root == nullptr) return false;
  bool ok = true;
  while (const dirent* entry = ::readdir(root)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string from = "/" + name, to = folder + "/" + name;
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) {
      char target[4096];
      const ssize_t n = ::readlink(from.c_str(), target, sizeof target);
      ok = ok && n > 0 && ::symlink(std::string(target, std::size_t(n)).c_str(), to.c_str()) == 0;
    } else if (S_ISDIR(st.st_mode)) {
      ok = ok && ::mkdir(to.c_str(), 0755) == 0 &&
           ::mount(from.c_str(), to.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0;
    }
  }
  ::closedir(root);
  return ok && ::chroot(folder.c_str()) == 0 && ::chdir("/") == 0;
}

}  // namespace tolvira::e2e
