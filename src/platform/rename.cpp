/*
 * Renames without replacing an existing target. The kernel's atomic renameat2 is tried first, and
 * renameByLink takes over when the flag or the call is refused. Both paths report failures through
 * throwRenameError, which picks the path to blame.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/errors.h"
#include "platform/filesys.h"
#include "platform/paths.h"
#include "platform/posix.h"
#include "platform/rename_fallback.h"

namespace tolvira {
namespace {

bool exists(const std::string& bytes) {
  struct stat st;
  return lstat(bytes.c_str(), &st) == 0;
}

// ENOENT names the missing part: the source itself, or a folder of either path.
[[noreturn]] void throwRenameError(int error, const Text& from, const Text& to) {
  if (error == ENOENT && exists(fsBytes(from))) throw InOutError(pathErrorCode(error, to));
  throw InOutError(pathErrorCode(error, from));
}

}  // namespace

void renameByLink(const Text& from, const Text& to, int refusal) {
  const std::string source = osPathOrThrow(from);
  const std::string target = osPathOrThrow(to);
  struct stat st;
  // lstat looks at a symbolic link itself, so a link to a folder is not taken for a folder.
  if (lstat(source.c_str(), &st) != 0) throwRenameError(errno, from, to);
  if (S_ISDIR(st.st_mode)) throw InOutError(refusal);
  if (link(source.c_str(), target.c_str()) != 0) throwRenameError(errno, from, to);
  if (unlink(source.c_str()) != 0) {
    // The unlink below may overwrite errno, so the first failure is saved.
    const int error = errno;
    unlink(target.c_str());  // take the new name back, so the file keeps one name
    throw InOutError(error);
  }
}

void renameNoReplace(const Text& from, const Text& to) {
  const Text target = stripTrailingDotsAndBlanks(to);
  const std::string sourceBytes = osPathOrThrow(from);
  const std::string targetBytes = osPathOrThrow(target);
  if (renameat2(AT_FDCWD, sourceBytes.c_str(), AT_FDCWD, targetBytes.c_str(), RENAME_NOREPLACE) ==
      0) {
    return;
  }
  const int error = errno;
  // EINVAL can also mean a folder moved into itself; renameByLink then raises that same code.
  if (error == EINVAL || error == ENOSYS) {
    renameByLink(from, target, error);
    return;
  }
  throwRenameError(error, from, target);
}

}  // namespace tolvira
