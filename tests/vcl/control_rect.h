#pragma once
// A control's place and size as one comparable value, for tests of layouts.

#include <ostream>

#include "vcl/control.h"

namespace tolvira::test {

struct Rect {
  int left, top, width, height;
  bool operator==(const Rect&) const = default;
};

/// Failures show the four numbers.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

inline Rect rectOf(const TControl& c) { return {c.left(), c.top(), c.width(), c.height()}; }

}  // namespace tolvira::test
