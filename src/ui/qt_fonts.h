#pragma once
// Fonts and colours of the models as Qt draws them.

#include <QColor>
#include <QFont>

#include "vcl/types.h"

namespace tolvira {

/// The model's font; "MS Sans Serif" becomes the desktop's sans-serif font and "Courier" its
/// fixed-pitch font, as Linux has neither. The height is in pixels.
QFont qtFont(const TFont& font);

/// 0xRRGGBB; invalid for clDefault (the desktop's colour).
QColor qtColor(TColor color);

}  // namespace tolvira
