#pragma once
// A picture shared between controls: a glyph, an icon, an image's content.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"

namespace tolvira {

/// Immutable once made; controls share it through PictureRef, so a copy of a control's
/// picture is the same pointer. A design picture names a resource that the front end draws
/// (pixels empty); a picture read from a file carries its pixels.
struct Picture {
  Text name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

using PictureRef = std::shared_ptr<const Picture>;

inline PictureRef namedPicture(Text name, int width, int height) {
  return std::make_shared<const Picture>(Picture{std::move(name), width, height, {}});
}

}  // namespace tolvira
