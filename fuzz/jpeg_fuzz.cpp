// Fuzzes the JPEG reader (libjpeg): any bytes as a .jpg file.

#include "picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tolvira::fuzz::readPictureBytes(data, size, "jpg");
  return 0;
}
