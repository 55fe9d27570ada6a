#pragma once
// Small value types and event signatures shared by the control models.

#include <cstdint>
#include <functional>

#include "platform/text.h"

namespace tolvira {

class TComponent;
class TControl;

/// The plain event: Sender is the component that raised it.
using TNotifyEvent = std::function<void(TComponent* Sender)>;

/// Docking inside the parent's client area (see TWinControl::realign).
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TCursor { crDefault, crHandPoint };
enum class TDragMode { dmManual, dmAutomatic };

/// Colours as 0xRRGGBB; clDefault leaves the colour to the desktop.
using TColor = std::uint32_t;
inline constexpr TColor clDefault = 0xFF000000u;
inline constexpr TColor clGreen = 0x008000u;

/// A font as the window definitions name it; the front end maps the name to a desktop font.
struct TFont {
  Text name = U"MS Sans Serif";
  int height = 11;  // pixels
  bool bold = false;
  bool underline = false;
  TColor color = clDefault;
  bool operator==(const TFont&) const = default;
};

/// Limits of a control's size; 0 means no limit. SetBounds keeps the size within them.
struct TSizeConstraints {
  int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
  bool operator==(const TSizeConstraints&) const = default;
};

/// Calls a handler through a copy, so that a handler may rebind the event it runs from.
template <class F, class... Args>
void fire(const F& handler, Args&&... args) {
  if (!handler) return;
  F copy = handler;
  copy(std::forward<Args>(args)...);
}

}  // namespace tolvira
