#pragma once
// A position and its button kept in step: the button always shows what the position holds.

#include <array>

#include "composer/positions.h"

namespace tolvira {

class TBitBtn;
class TImage;

/// The pictures a position button takes: the element buttons' glyphs in the order of
/// kElementNames, and the empty picture.
struct PositionLooks {
  std::array<const TBitBtn*, kElementNames.size()> element{};
  const TImage* emptyPic = nullptr;
};

/// Sets position k (1 to 9) to text and puts its button into the state that matches: an
/// element name shows that element's glyph and no caption, an empty text the digit and the
/// empty picture; any other text clears the caption and keeps the glyph. Runs no handler.
void applyPosition(Positions& positions, int k, const Text& text, TBitBtn& button,
                   const PositionLooks& looks);

}  // namespace tolvira
