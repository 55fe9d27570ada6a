#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string_view>

#include "platform/errors.h"
#include "platform/filesys.h"
#include "platform/folder_handle.h"
#include "platform/paths.h"
#include "platform/posix.h"

namespace tolvira {
namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

FolderEntry entryFromStat(Text name, const struct stat& st, bool followed) {
  FolderEntry entry;
  entry.name = std::move(name);
  // Kinds come from what a link points to; a link to nothing is neither file nor folder.
  entry.isFolder = followed && S_ISDIR(st.st_mode);
  entry.system = !followed || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
  entry.hidden = !entry.name.empty() && entry.name.front() == U'.';
  entry.readOnly = (st.st_mode & S_IWUSR) == 0;
  entry.size = entry.isFolder ? 0 : static_cast<std::int64_t>(st.st_size);
  entry.mtime = st.st_mtim.tv_sec;
  entry.inode = st.st_ino;
  return entry;
}

// stat, falling back to lstat so that a dangling link still counts as an entry. On failure
// *error holds the errno.
std::optional<FolderEntry> entryAt(int dirFd, const char* bytes, Text name, int* error) {
  struct stat st;
  if (fstatat(dirFd, bytes, &st, 0) == 0) return entryFromStat(std::move(name), st, true);
  if (fstatat(dirFd, bytes, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    return entryFromStat(std::move(name), st, false);
  }
  *error = errno;
  return std::nullopt;
}

// The kinds readdir alone knows, for an entry the folder lists but stat cannot reach (a folder
// that may be read but not searched), or one a listing of kinds only does not look at.
FolderEntry entryFromType(Text name, unsigned char type, ino_t inode) {
  FolderEntry entry;
  entry.name = std::move(name);
  entry.isFolder = type == DT_DIR;
  entry.system = type != DT_DIR && type != DT_REG;
  entry.hidden = !entry.name.empty() && entry.name.front() == U'.';
  entry.factsTaken = false;
  entry.inode = inode;
  return entry;
}

// Calls visit(dirent, dirFd) for every entry but "." and "..", in the order of the folder (a
// path relative to at), until visit gives false. Gives 0 or the errno of the failure.
template <typename Visit>
int scanFolder(int at, const std::string& folder, Visit visit) {
  const int opened = openat(at, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (opened < 0) return errno;
  DirHandle dir(fdopendir(opened));
  if (!dir) {
    const int error = errno;
    close(opened);
    return error;
  }
  const int fd = dirfd(dir.get());
  for (;;) {
    errno = 0;
    const dirent* d = readdir(dir.get());
    if (d == nullptr) return errno;
    const std::string_view n(d->d_name);
    if (n == "." || n == "..") continue;
    if (!visit(*d, fd)) return 0;
  }
}

// The entry a folder listed, with its kinds; nothing when it has gone since.
std::optional<FolderEntry> listedEntry(int dirFd, const dirent& d) {
  int error = 0;
  if (auto entry = entryAt(dirFd, d.d_name, fsText(d.d_name), &error)) return entry;
  if (error == ENOENT) return std::nullopt;
  FolderEntry entry = entryFromType(fsText(d.d_name), d.d_type, d.d_ino);
  entry.factsTaken = true;  // looked at: the look found no size or date
  return entry;
}

}  // namespace

std::vector<FolderEntry> listFolder(const Text& folder, ListingFacts facts) {
  const std::string bytes = osPathOrThrow(folder);
  std::vector<FolderEntry> entries;
  const bool kindsOnly = facts == ListingFacts::kKindsOnly;
  const int error = scanFolder(AT_FDCWD, bytes, [&](const dirent& d, int fd) {
    // A file or a folder is what its type says; a link is what it points to.
    if (kindsOnly && (d.d_type == DT_REG || d.d_type == DT_DIR)) {
      entries.push_back(entryFromType(fsText(d.d_name), d.d_type, d.d_ino));
    } else if (auto entry = listedEntry(fd, d)) {
      entries.push_back(std::move(*entry));
    }
    return true;
  });
  if (error != 0) throw InOutError(pathErrorCode(error, folder));
  return entries;
}

std::vector<Text> listSubfolders(const Text& folder) {
  const std::string bytes = osPathOrThrow(folder);
  std::vector<Text> names;
  const int error = scanFolder(AT_FDCWD, bytes, [&](const dirent& d, int fd) {
    if (d.d_name[0] == '.') return true;  // hidden
    bool isFolder = d.d_type == DT_DIR;
    if (d.d_type == DT_LNK || d.d_type == DT_UNKNOWN) {
      // What a link points to decides; a link to nothing is no folder.
      struct stat st;
      isFolder = fstatat(fd, d.d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
    }
    if (isFolder) names.push_back(fsText(d.d_name));
    return true;
  });
  if (error != 0) throw InOutError(pathErrorCode(error, folder));
  return names;
}

std::optional<FolderEntry> lookupEntry(const Text& path) {
  const auto bytes = osPath(path);
  if (!bytes) return std::nullopt;
  int error = 0;
  return entryAt(AT_FDCWD, bytes->c_str(), lastComponent(path), &error);
}

std::optional<FolderEntry> lookupEntryIn(const FolderHandle& folder, const ListedName& name) {
  if (!folder.isOpen() || !name.bytes()) return std::nullopt;
  int error = 0;
  return entryAt(folder.fd(), name.bytes()->c_str(), name.text(), &error);
}

std::optional<FolderEntry> lookupEntryIn(const FolderHandle& folder, const Text& name) {
  return lookupEntryIn(folder, ListedName(name));
}

namespace {

// The first entry of the folder of path (relative to at) whose name matches the pattern, the
// path's last component.
std::optional<FolderEntry> firstMatch(int at, const Text& path, const Text& pattern) {
  const Text folderPart = folderOf(path);
  const auto folder = osPath(folderPart.empty() ? Text(U".") : folderPart);
  if (!folder) return std::nullopt;
  std::optional<FolderEntry> found;
  scanFolder(at, *folder, [&](const dirent& d, int fd) {
    if (!matchesPattern(fsText(d.d_name), pattern)) return true;
    found = listedEntry(fd, d);
    return !found;
  });
  return found;
}

}  // namespace

std::optional<FolderEntry> findFirst(const Text& path) {
  const Text full = stripTrailingDotsAndBlanks(absolutePath(path));
  const Text pattern = lastComponent(full);
  if (pattern.empty()) return std::nullopt;
  if (!hasWildcards(pattern)) return lookupEntry(full);
  return firstMatch(AT_FDCWD, full, pattern);
}

bool nameTaken(const FolderHandle& folder, const RenameTarget& name) {
  if (!folder.isOpen()) return false;
  const Text& path = name.text();
  if (name.lastStart() == path.size()) return false;  // no last component
  if (name.lastIsPattern())
    return firstMatch(folder.fd(), path, path.substr(name.lastStart())).has_value();
  // lstat finds every kind of entry, a link to nothing too; what a link points to does not
  // matter to the test.
  struct stat st;
  return name.bytes() && fstatat(folder.fd(), name.bytes()->c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool nameTaken(const FolderHandle& folder, const Text& name) {
  return nameTaken(folder, RenameTarget(name));
}

}  // namespace tolvira
