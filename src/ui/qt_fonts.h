#pragma once
// Fonts and colours of the models as Qt draws them.

#include <QColor>
#include <QFont>

#include "vcl/types.h"

namespace tolvira {

/// The model's font. Linux has neither "MS Sans Serif" nor "Courier": they stand for Liberation
/// Sans and Liberation Mono, which have the widths of their originals (or, where those are
/// missing, for the desktop's sans-serif and fixed-pitch fonts). The height is in pixels.
QFont qtFont(const TFont& font);

/// 0xRRGGBB; invalid for clDefault (the desktop's colour).
QColor qtColor(TColor color);

}  // namespace tolvira
