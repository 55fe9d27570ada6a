#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/errors.h"
#include "platform/filesys.h"
#include "platform/folder_handle.h"
#include "platform/paths.h"
#include "platform/posix.h"
#include "platform/rename_fallback.h"

namespace tolvira {
namespace {

bool existsAt(int at, const std::string& bytes) {
  struct stat st;
  return fstatat(at, bytes.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// ENOENT names the missing part: the source itself, or a folder of either path.
[[noreturn]] void throwRenameError(int at, int error, const Text& from, const Text& to) {
  if (error == ENOENT && existsAt(at, fsBytes(from))) {
    throw InOutError(pathErrorCodeAt(at, error, to));
  }
  throw InOutError(pathErrorCodeAt(at, error, from));
}

// Both paths relative to at (or absolute); `to` already stripped.
void renameLinkAt(int at, const Text& from, const Text& to, int refusal) {
  const std::string source = osPathOrThrow(from);
  const std::string target = osPathOrThrow(to);
  struct stat st;
  if (fstatat(at, source.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    throwRenameError(at, errno, from, to);
  }
  if (S_ISDIR(st.st_mode)) throw InOutError(refusal);
  if (linkat(at, source.c_str(), at, target.c_str(), 0) != 0) throwRenameError(at, errno, from, to);
  if (unlinkat(at, source.c_str(), 0) != 0) {
    const int error = errno;
    unlinkat(at, target.c_str(), 0);  // take the new name back, so the file keeps one name
    throw InOutError(error);
  }
}

void renameAt(int at, const Text& from, const Text& to) {
  const Text target = stripTrailingDotsAndBlanks(to);
  const std::string sourceBytes = osPathOrThrow(from);
  const std::string targetBytes = osPathOrThrow(target);
  if (renameat2(at, sourceBytes.c_str(), at, targetBytes.c_str(), RENAME_NOREPLACE) == 0) return;
  const int error = errno;
  if (error == EINVAL || error == ENOSYS) {
    renameLinkAt(at, from, target, error);
    return;
  }
  throwRenameError(at, error, from, target);
}

}  // namespace

void renameByLink(const Text& from, const Text& to, int refusal) {
  renameLinkAt(AT_FDCWD, from, to, refusal);
}

void renameNoReplace(const Text& from, const Text& to) { renameAt(AT_FDCWD, from, to); }

void renameNoReplaceIn(const FolderHandle& folder, const Text& from, const Text& to) {
  if (!folder.isOpen()) throw InOutError(folder.openError());
  renameAt(folder.fd(), from, belowFolder(to));
}

}  // namespace tolvira
