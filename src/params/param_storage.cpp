#include "params/param_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/errors.h"
#include "platform/filesys.h"
#include "platform/posix.h"

namespace tolvira {

namespace {

/// Closes the descriptor when the operation ends, also by an error.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int get() const { return fd_; }
  /// Closes now and reports the outcome, as a write's last error can show only here.
  int close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

/// The temporary file: removed unless it was renamed over the target.
class TempFile {
 public:
  explicit TempFile(std::string path) : path_(std::move(path)) {}
  ~TempFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }
  void kept() { path_.clear(); }

 private:
  std::string path_;
};

void writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw InOutError(errno);
    }
    done += static_cast<std::size_t>(n);
  }
}

/// The file a link names, so that saving over a link replaces that file and keeps the link.
std::string resolveLink(const std::string& target) {
  struct stat st;
  if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(target.c_str(), nullptr), std::free);
  return real ? std::string(real.get()) : target;  // a dangling link is itself replaced
}

/// The permission bits of a newly created file: 0666 less the umask (which can only be read by
/// setting it).
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string readParamBytes(const Text& path) {
  FileHandle file(::open(osPathOrThrow(path).c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) throw InOutError(pathErrorCode(errno, path));
  std::string bytes;
  std::size_t lineEnds = 0;  // CRs seen so far
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw InOutError(errno);
    }
    if (n == 0) return bytes;
    // Stops at the end of the text, so a large file that is no parameter file is not read whole.
    for (ssize_t i = 0; i < n; ++i) {
      if (chunk[i] == '\x1A' || (chunk[i] == '\r' && ++lineEnds == kParamLineCount)) {
        bytes.append(chunk, static_cast<std::size_t>(i) + 1);
        return bytes;
      }
    }
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

void writeParamFile(const Text& path, const EncodedParamLines& lines,
                    const AfterLineHook& afterLine) {
  const std::string target = resolveLink(osPathOrThrow(path));

  // The checks the platform makes when it opens the file for writing: rename would replace a
  // read-only file, even one the user could not open, and root passes every access test.
  struct stat st;
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) throw InOutError(pathErrorCode(errno, path));
  if (exists) {
    if (!S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) == 0) throw InOutError(EACCES);
    if (::access(target.c_str(), W_OK) != 0) throw InOutError(errno);
  }

  // In the target's folder, so that the rename cannot cross file systems.
  const std::size_t slash = target.rfind('/');
  std::string pattern = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) +
                        ".tolvira-save-XXXXXX";
  FileHandle file(::mkostemp(pattern.data(), O_CLOEXEC));
  if (file.get() < 0) throw InOutError(pathErrorCode(errno, path));
  TempFile temp(pattern);

  // Keeps the owner when root replaces another user's file; a plain user cannot give a file
  // away, and then the new file is the saver's, as any new file is. Before fchmod, since a
  // change of owner clears the set-id bits.
  if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) {
    [[maybe_unused]] const int ignored = ::fchown(file.get(), st.st_uid, st.st_gid);
  }
  if (::fchmod(file.get(), exists ? st.st_mode & 07777 : newFileMode()) != 0)
    throw InOutError(errno);

  int written = 0;
  for (const std::string& line : lines) {
    writeAll(file.get(), line);
    ++written;
    if (afterLine) afterLine(written);
  }
  if (::fsync(file.get()) != 0) throw InOutError(errno);
  if (file.close() != 0) throw InOutError(errno);
  if (::rename(temp.path().c_str(), target.c_str()) != 0)
    throw InOutError(pathErrorCode(errno, path));
  temp.kept();
}

}  // namespace tolvira
