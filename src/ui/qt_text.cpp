/*
 * Converts between 32-bit characters and UTF-16 units, splitting characters above U+FFFF into
 * surrogate pairs and joining them again.
 */
#include "ui/qt_text.h"

namespace tolvira {

QString toQString(const Text& text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (char32_t c : text) {
    if (c >= 0x10000 && c <= 0x10FFFF) {
      // U+1F600 becomes the two units D83D and DE00.
      result += QChar(QChar::highSurrogate(c));
      result += QChar(QChar::lowSurrogate(c));
    } else if (c < 0x10000) {
      // A lone surrogate stays one UTF-16 unit, so it comes back as it went.
      result += QChar(static_cast<char16_t>(c));
    } else {
      // Values above U+10FFFF have no UTF-16 form, so this replacement cannot be undone.
      result += QChar(QChar::ReplacementCharacter);
    }
  }
  return result;
}

Text fromQString(const QString& text) {
  Text result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    // Only a complete pair is joined; a high surrogate at the end of the string is copied alone.
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text[i + 1].unicode())) {
      result += QChar::surrogateToUcs4(unit, text[i + 1].unicode());
      ++i;
    } else {
      result += static_cast<char32_t>(unit);
    }
  }
  return result;
}

}  // namespace tolvira
