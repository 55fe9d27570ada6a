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

namespace {

// What osPath refuses: a NUL would cut the name short in the system call.
bool callable(const std::string& bytes) { return bytes.find('\0') == std::string::npos; }

}  // namespace

void ListedName::assign(const Text& name) {
  text_ = &name;
  assignFsBytes(name, bytes_);
  valid_ = callable(bytes_);
}

void RenameTarget::assign(std::u32string_view composed) {
  // belowFolder, then stripTrailingDotsAndBlanks, on a view: one copy into the kept storage.
  const std::size_t start = composed.find_first_not_of(U'/');
  std::u32string_view path =
      start == std::u32string_view::npos ? std::u32string_view() : composed.substr(start);
  path = path.substr(0, strippedLength(path));
  text_.assign(path);
  const std::size_t slash = path.rfind(U'/');
  lastStart_ = slash == std::u32string_view::npos ? 0 : slash + 1;
  pattern_ = hasWildcards(path.substr(lastStart_));
  assignFsBytes(path, bytes_);
  valid_ = callable(bytes_);
}

}  // namespace tolvira
