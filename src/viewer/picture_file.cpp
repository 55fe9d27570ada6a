#include "viewer/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/posix.h"

namespace tolvira {

void throwCannotOpen(const Text& path) { throw TolviraError("Cannot open file " + toUtf8(path)); }

PictureFile openPictureFile(const Text& path) {
  const auto bytes = osPath(path);
  if (!bytes) throwCannotOpen(path);
  // Non-blocking, so that opening a pipe does not wait for a writer; cleared once it is known
  // to be a regular file.
  const int fd = ::open(bytes->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throwCannotOpen(path);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    throwCannotOpen(path);
  }
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file) {
    ::close(fd);
    throwCannotOpen(path);
  }
  return PictureFile(file);
}

}  // namespace tolvira
