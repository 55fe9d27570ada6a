#pragma once
// Reading a picture file with the reader its extension chooses, letter case ignored:
// jpg and jpeg with libjpeg here; gif, bmp, ico, emf and wmf with readers the front end
// registers at start-up (they need Qt, which the core does not use).

#include <functional>

#include "platform/text.h"
#include "vcl/picture.h"

namespace tolvira {

/// Reads a whole picture; raises TolviraError with the message the user sees.
using PictureReader = std::function<PictureRef(const Text& path)>;

/// Reads the picture at path. Raises "Unknown picture file extension (.%s)" with the
/// extension as written when no reader serves it, "Cannot open file %s" with the path when
/// the file cannot be opened, and the reader's own message for a damaged file.
PictureRef readPicture(const Text& path);

/// Sets the reader of gif, bmp, ico, emf or wmf (any letter case); an empty reader removes it.
/// Other extensions are never looked up here: jpg and jpeg have their reader, and every other
/// extension is unknown.
void registerPictureReader(const Text& extension, PictureReader reader);

/// The extension of the file name in path without its dot, as written; empty when the name has
/// no dot.
Text pictureExtension(const Text& path);

}  // namespace tolvira
