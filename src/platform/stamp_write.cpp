#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/filesys.h"
#include "platform/folder_handle.h"
#include "platform/posix.h"

namespace tolvira {

namespace {

// The path relative to at (or absolute).
void setStampAt(int at, const Text& path, const DateTime& local) {
  if (local.year < 1980 || local.year > 2099) return;  // the DOS form cannot be written there
  DateTime stamp = local;
  stamp.second -= stamp.second % 2;

  const std::string bytes = osPathOrThrow(path);
  struct stat st;
  if (fstatat(at, bytes.c_str(), &st, 0) != 0) throw InOutError(pathErrorCodeAt(at, errno, path));
  // Decided by the write bit and not by access(), so that it holds for root too.
  if ((st.st_mode & S_IWUSR) == 0) return;

  const timespec times[2] = {{0, UTIME_OMIT}, {fromLocalTime(stamp), 0}};
  if (utimensat(at, bytes.c_str(), times, 0) != 0) throw InOutError(pathErrorCodeAt(at, errno, path));
}

}  // namespace

void setLastWriteStamp(const Text& path, const DateTime& local) {
  setStampAt(AT_FDCWD, path, local);
}

void setLastWriteStampIn(const FolderHandle& folder, const Text& name, const DateTime& local) {
  if (!folder.isOpen()) throw InOutError(folder.openError());
  setStampAt(folder.fd(), name, local);
}

}  // namespace tolvira
