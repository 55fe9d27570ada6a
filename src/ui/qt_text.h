#pragma once
// Text <-> QString. Every character crosses both ways unchanged, the escaped bytes of
// non-UTF-8 file names (U+DC80..U+DCFF) included, so a name shown in a widget can be handed
// back to the core and still name the same file.

#include <QString>

#include "platform/text.h"

namespace tolvira {

QString toQString(const Text& text);
Text fromQString(const QString& text);

}  // namespace tolvira
