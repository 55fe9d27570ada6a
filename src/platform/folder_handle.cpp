#include "platform/folder_handle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/posix.h"

namespace tolvira {

FolderHandle::FolderHandle(const Text& folder) {
  const auto bytes = osPath(folder);
  if (!bytes) {
    openError_ = EINVAL;
    return;
  }
  fd_ = open(bytes->c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) openError_ = errno == ENOENT ? kPathNotFound : errno;
}

FolderHandle::~FolderHandle() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace tolvira
