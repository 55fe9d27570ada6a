#include "platform/folder_handle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/paths.h"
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

void ListedName::assign(const Text& name) {
  text_ = &name;
  assignFsBytes(name, bytes_);
  valid_ = callable(bytes_);
}

void RenameTarget::assign(std::u32string_view composed) {
  // belowFolder, then stripTrailingDotsAndBlanks, on a view: one copy into the kept storage.
  std::size_t start = 0;
  while (start < composed.size() && composed[start] == U'/') ++start;
  std::u32string_view path = composed.substr(start);
  // One pass back over the last component finds where it starts and whether it is a pattern;
  // the stripping keeps the "/" and every "*" and "?", so both hold for the stripped path too.
  lastStart_ = path.size();
  pattern_ = false;
  while (lastStart_ > 0 && path[lastStart_ - 1] != U'/') {
    const char32_t c = path[--lastStart_];
    pattern_ = pattern_ || c == U'*' || c == U'?';
  }
  path = path.substr(0, strippedLength(path, lastStart_));
  text_.assign(path);
  assignFsBytes(path, bytes_);
  valid_ = callable(bytes_);
}

}  // namespace tolvira
