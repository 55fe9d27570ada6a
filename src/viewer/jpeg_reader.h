#pragma once
// The JPEG reader: libjpeg, decoding to RGBA.

#include "platform/text.h"
#include "vcl/picture.h"

namespace tolvira {

/// Reads a JPEG file: grayscale, colour, CMYK and YCCK (Adobe's inverted form too), baseline or
/// progressive. Raises "Cannot open file %s" when the file cannot be opened, libjpeg's message
/// for a damaged file (a file that ends early among them), and "Picture too large ..." for a
/// picture whose decoding, with libjpeg's own buffers, would pass the picture budget.
PictureRef readJpeg(const Text& path);

}  // namespace tolvira
