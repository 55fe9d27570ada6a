#include "ui/qt_fonts.h"

#include <QFontDatabase>

#include "ui/qt_text.h"

namespace tolvira {

QFont qtFont(const TFont& font) {
  QFont result;
  if (font.name == U"MS Sans Serif") {
    result = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  } else if (font.name == U"Courier") {
    result = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  } else {
    result = QFont(toQString(font.name));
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
