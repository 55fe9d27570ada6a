/*
 * Picks a reader by the lowercased extension of a path: JPEG goes straight to readJpeg, five other
 * formats go through a map that registerPictureReader fills. An extension outside that set and one
 * whose reader is not registered end in the same error.
 */
#include "viewer/picture_readers.h"

#include <map>

#include "platform/errors.h"
#include "viewer/jpeg_reader.h"

namespace tolvira {

namespace {

std::map<Text, PictureReader>& registry() {
  static std::map<Text, PictureReader> readers;
  return readers;
}

bool isRegistrable(const Text& lowered) {
  return lowered == U"gif" || lowered == U"bmp" || lowered == U"ico" || lowered == U"emf" ||
         lowered == U"wmf";
}

[[noreturn]] void throwUnknownExtension(const Text& extension) {
  throw TolviraError("Unknown picture file extension (." + toUtf8(extension) + ")");
}

}  // namespace

Text pictureExtension(const Text& path) {
  const std::size_t slash = path.rfind(U'/');
  const std::size_t nameStart = slash == Text::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind(U'.');
  // A dot before the name belongs to a folder: in /a.b/c the name starts at 5 and the last dot is
  // at 2, so the result is empty.
  if (dot == Text::npos || dot < nameStart) return {};
  return path.substr(dot + 1);
}

PictureRef readPicture(const Text& path) {
  const Text extension = pictureExtension(path);
  const Text lowered = lowerLatin(extension);
  if (lowered == U"jpg" || lowered == U"jpeg") return readJpeg(path);
  if (!isRegistrable(lowered)) throwUnknownExtension(extension);
  const auto found = registry().find(lowered);
  if (found == registry().end()) throwUnknownExtension(extension);
  return found->second(path);
}

void registerPictureReader(const Text& extension, PictureReader reader) {
  const Text lowered = lowerLatin(extension);
  // A second reader for the same extension replaces the first.
  if (reader)
    registry()[lowered] = std::move(reader);
  else
    registry().erase(lowered);
}

}  // namespace tolvira
