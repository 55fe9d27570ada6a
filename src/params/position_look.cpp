/*
 * Stores a position's text, then derives its button's caption and glyph from it.
 */
#include "params/position_look.h"

#include <cstddef>

#include "vcl/buttons.h"
#include "vcl/image.h"

namespace tolvira {

void applyPosition(Positions& positions, int k, const Text& text, TBitBtn& button,
                   const PositionLooks& looks) {
  positions[static_cast<std::size_t>(k - 1)] = text;
  if (text.empty()) {
    // Adding k to U'0' gives a single digit only up to 9: 3 gives "3", 10 would give ":".
    button.setCaption(Text(1, static_cast<char32_t>(U'0' + k)));
    button.setGlyph(looks.emptyPic->picture());
    return;
  }
  button.setCaption({});
  for (std::size_t e = 0; e < kElementNames.size(); ++e)
    if (text == kElementNames[e]) button.setGlyph(looks.element[e]->glyph());
}

}  // namespace tolvira
