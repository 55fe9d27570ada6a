#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/filesys.h"
#include "platform/folder_handle.h"
#include "platform/posix.h"

namespace tolvira {

namespace {

// The path relative to at (or absolute), with its bytes (null when it holds a NUL).
void setStampAt(int at, const Text& path, const std::string* pathBytes, const DateTime& local) {
  if (local.year < 1980 || local.year > 2099) return;  // the DOS form cannot be written there
  DateTime stamp = local;
  stamp.second -= stamp.second % 2;

  if (!pathBytes) throw InOutError(EINVAL);
  const std::string& bytes = *pathBytes;
  struct stat st;
  if (fstatat(at, bytes.c_str(), &st, 0) != 0) throw InOutError(pathErrorCodeAt(at, errno, path));
  // Decided by the write bit and not by access(), so that it holds for root too.
  if ((st.st_mode & S_IWUSR) == 0) return;

  const timespec times[2] = {{0, UTIME_OMIT}, {fromLocalTime(stamp), 0}};
  if (utimensat(at, bytes.c_str(), times, 0) != 0) throw InOutError(pathErrorCodeAt(at, errno, path));
}

}  // namespace

void setLastWriteStamp(const Text& path, const DateTime& local) {
  const ListedName name(path);
  setStampAt(AT_FDCWD, path, name.bytes(), local);
}

void setLastWriteStampIn(const FolderHandle& folder, const ListedName& name,
                         const DateTime& local) {
  if (!folder.isOpen()) throw InOutError(folder.openError());
  setStampAt(folder.fd(), name.text(), name.bytes(), local);
}

void setLastWriteStampIn(const FolderHandle& folder, const Text& name, const DateTime& local) {
  setLastWriteStampIn(folder, ListedName(name), local);
}

}  // namespace tolvira
