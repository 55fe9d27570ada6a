#pragma once
// What every picture reader's fuzz target does with an input: the bytes as a file of the given
// extension, read through readPicture. A refusal is any TolviraError; a picture that is read
// has exactly the pixels of its size, within the picture budget.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/errors.h"
#include "platform/text.h"
#include "viewer/picture_budget.h"
#include "viewer/picture_readers.h"

namespace tolvira::fuzz {

inline void readPictureBytes(const std::uint8_t* data, std::size_t size, const char* extension) {
  // One file per process, rewritten for every input; in memory where the system has it.
  struct TempFile {
    std::string path;
    ~TempFile() { unlink(path.c_str()); }
  };
  static const TempFile temp{[extension] {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(folder) + "/tolvira_fuzz_" + std::to_string(getpid()) + "." + extension;
  }()};
  const std::string& path = temp.path;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) std::abort();
  if (size && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
  try {
    const PictureRef picture = readPicture(fromUtf8(path));
    if (!picture || picture->width <= 0 || picture->height <= 0) std::abort();
    if (picture->rgba.size() != std::size_t(picture->width) * std::size_t(picture->height) * 4)
      std::abort();
    if (pictureReadingBytes(picture->width, picture->height) > kPictureBudgetBytes) std::abort();
  } catch (const TolviraError&) {
    // a damaged file, refused
  }
}

}  // namespace tolvira::fuzz
