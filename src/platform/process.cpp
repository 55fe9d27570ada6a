/*
 * Reads and changes the current folder and finds the running program's path, raising InOutError
 * when the system refuses.
 */
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/filesys.h"
#include "platform/posix.h"

namespace tolvira {

Text currentFolder() {
  if (auto folder = tryCurrentFolder()) return *folder;
  throw InOutError(errno);
}

void setCurrentFolder(const Text& folder) {
  if (chdir(osPathOrThrow(folder).c_str()) != 0) throw InOutError(pathErrorCode(errno, folder));
}

Text programPath() {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) throw InOutError(errno);
    // readlink adds no NUL and does not report a cut, so 256 bytes in a 256-byte buffer are not
    // accepted.
    if (static_cast<std::size_t>(n) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(n));
      return fsText(buffer);
    }
    buffer.resize(buffer.size() * 2);  // may have been cut: try again with more room
  }
}

}  // namespace tolvira
