// Fuzzes the WMF reader (the metafile library, then Qt's SVG renderer): any bytes as a .wmf file.

#include "picture_fuzz.h"
#include "qt_app_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tolvira::fuzz::readPictureBytes(data, size, "wmf");
  return 0;
}
