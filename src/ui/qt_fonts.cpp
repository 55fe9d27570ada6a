#include "ui/qt_fonts.h"


#include "ui/qt_text.h"

namespace tolvira {

namespace {

// The fonts the window definitions name, each with a stand-in of the same widths from Debian's
// fonts-liberation2, so that every caption takes the room it took on the original platform:
// Liberation Sans has Arial's widths, Liberation Mono those of Courier New. Without them the
// desktop's sans-serif and fixed-pitch fonts stand in (the style hint).
void substituteDesignFonts() {
  static const bool done = [] {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    return true;
  }();
  (void)done;
}

// Narrowed at their design heights to the widths the design's rooms were made for. The bitmap
// "MS Sans Serif" of the original is narrower than Arial: "DD/MM/YYYY" and its radio button
// fill the 84 pixels of the date tab's order buttons. The grid's ten-character size and date
// texts show whole in a sixth of the grid's width at the start size: 6 pixels a character
// where Courier New at 13 pixels takes 7.8.
constexpr int kSansStretch = 91;
constexpr int kMonoStretch = 77;

}  // namespace

QFont qtFont(const TFont& font) {
  substituteDesignFonts();
  QFont result(toQString(font.name));
  if (font.name == U"Courier") {
    result.setStyleHint(QFont::TypeWriter);
    result.setFixedPitch(true);
    result.setStretch(kMonoStretch);
  } else {
    result.setStyleHint(QFont::SansSerif);
    if (font.name == U"MS Sans Serif") result.setStretch(kSansStretch);
  }
  if (font.height > 0) result.setPixelSize(font.height);
  result.setBold(font.bold);
  result.setUnderline(font.underline);
  return result;
}

QColor qtColor(TColor color) {
  if (color == clDefault) return {};
  return QColor(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>(color & 0xFF));
}

}  // namespace tolvira
