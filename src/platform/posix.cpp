/*
 * Turns Text paths into bytes that system calls can take, and refines the errors those calls
 * report.
 */
#include "platform/posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/errors.h"
#include "platform/filesys.h"
#include "platform/paths.h"

namespace tolvira {

std::optional<std::string> osPath(const Text& path) {
  std::string bytes = fsBytes(path);
  if (!callable(bytes)) return std::nullopt;
  return bytes;
}

bool callable(const std::string& bytes) { return bytes.find('\0') == std::string::npos; }

std::string osPathOrThrow(const Text& path) {
  auto bytes = osPath(path);
  if (!bytes) throw InOutError(EINVAL);
  return std::move(*bytes);
}

std::optional<Text> tryCurrentFolder() {
  std::string buffer(256, '\0');
  // ERANGE means the name did not fit, so the buffer doubles (256, 512 and so on); any other error
  // gives nothing.
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return std::nullopt;
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return fsText(buffer);
}

int pathErrorCode(int errnoValue, const Text& path) {
  return pathErrorCodeAt(AT_FDCWD, errnoValue, path);
}

// Only ENOENT is split: for "a/b" it stays when a is a folder and becomes kPathNotFound otherwise.
// A bare name has an empty folder part, so "." stands in for the folder at.
int pathErrorCodeAt(int at, int errnoValue, const Text& path) {
  if (errnoValue != ENOENT) return errnoValue;
  const Text folder = folderOf(path);
  const auto bytes = osPath(folder.empty() ? Text(U".") : folder);
  struct stat st;
  if (!bytes || fstatat(at, bytes->c_str(), &st, 0) != 0 || !S_ISDIR(st.st_mode)) {
    return kPathNotFound;
  }
  return ENOENT;
}

}  // namespace tolvira
