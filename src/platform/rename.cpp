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

// The two names of a rename with their bytes, relative to at (or absolute); `to` already
// stripped.
struct RenamePaths {
  const Text& from;
  const std::string& source;
  const Text& to;
  const std::string& target;
};

// Bytes for the system calls, or EINVAL for a name that holds a NUL.
const std::string& callableOrThrow(const std::string* bytes) {
  if (!bytes) throw InOutError(EINVAL);
  return *bytes;
}

// ENOENT names the missing part: the source itself, or a folder of either path.
[[noreturn]] void throwRenameError(int at, int error, const RenamePaths& p) {
  if (error == ENOENT && existsAt(at, p.source)) {
    throw InOutError(pathErrorCodeAt(at, error, p.to));
  }
  throw InOutError(pathErrorCodeAt(at, error, p.from));
}

void renameLinkAt(int at, const RenamePaths& p, int refusal) {
  struct stat st;
  if (fstatat(at, p.source.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    throwRenameError(at, errno, p);
  }
  if (S_ISDIR(st.st_mode)) throw InOutError(refusal);
  if (linkat(at, p.source.c_str(), at, p.target.c_str(), 0) != 0) throwRenameError(at, errno, p);
  if (unlinkat(at, p.source.c_str(), 0) != 0) {
    const int error = errno;
    unlinkat(at, p.target.c_str(), 0);  // take the new name back, so the file keeps one name
    throw InOutError(error);
  }
}

void renameAt(int at, const RenamePaths& p) {
  if (renameat2(at, p.source.c_str(), at, p.target.c_str(), RENAME_NOREPLACE) == 0) return;
  const int error = errno;
  if (error == EINVAL || error == ENOSYS) {
    renameLinkAt(at, p, error);
    return;
  }
  throwRenameError(at, error, p);
}

}  // namespace

void renameByLink(const Text& from, const Text& to, int refusal) {
  const std::string source = osPathOrThrow(from);
  const std::string target = osPathOrThrow(to);
  renameLinkAt(AT_FDCWD, {from, source, to, target}, refusal);
}

void renameNoReplace(const Text& from, const Text& to) {
  const Text stripped = stripTrailingDotsAndBlanks(to);
  const std::string source = osPathOrThrow(from);
  const std::string target = osPathOrThrow(stripped);
  renameAt(AT_FDCWD, {from, source, stripped, target});
}

void renameNoReplaceIn(const FolderHandle& folder, const ListedName& from, const RenameTarget& to) {
  if (!folder.isOpen()) throw InOutError(folder.openError());
  const std::string& source = callableOrThrow(from.bytes());
  const std::string& target = callableOrThrow(to.bytes());
  renameAt(folder.fd(), {from.text(), source, to.text(), target});
}

void renameNoReplaceIn(const FolderHandle& folder, const Text& from, const Text& to) {
  renameNoReplaceIn(folder, ListedName(from), RenameTarget(to));
}

}  // namespace tolvira
