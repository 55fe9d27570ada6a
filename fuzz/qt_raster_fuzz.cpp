// Fuzzes Qt's readers of GIF, BMP and ICO: the first byte chooses the format, the rest is the
// file.

#include "picture_fuzz.h"
#include "qt_app_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kFormats[] = {"gif", "bmp", "ico"};
  tolvira::fuzz::readPictureBytes(data + 1, size - 1, kFormats[data[0] % 3]);
  return 0;
}
