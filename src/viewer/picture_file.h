#pragma once
// Opening a picture file for its reader, with the one message every reader gives when it cannot.

#include <cstdio>
#include <memory>

#include "platform/text.h"

namespace tolvira {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using PictureFile = std::unique_ptr<std::FILE, FileCloser>;

/// Opens path for reading. Raises "Cannot open file %s" with the path when it cannot be opened
/// or is not a regular file (a folder or a pipe of a picture's name would fail later or hang).
PictureFile openPictureFile(const Text& path);

/// Raises "Cannot open file %s" with the path.
[[noreturn]] void throwCannotOpen(const Text& path);

}  // namespace tolvira
