#pragma once
// Small helpers for the window's construction files.

#include "composer/text_helpers.h"
#include "vcl/control.h"
#include "vcl/image.h"
#include "vcl/picture.h"

namespace tolvira {

/// Puts control into parent at a design place and size.
inline void place(TControl& control, TWinControl& parent, int left, int top, int width,
                  int height) {
  control.setParent(&parent);
  control.setBounds(left, top, width, height);
}

/// A design picture: the front end draws the resource of that name.
inline PictureRef designPicture(const Text& name, int width = 16, int height = 16) {
  return namedPicture(name, width, height);
}

/// The small copy of a tab's icon at the tab's left edge.
inline void tabIcon(TImage& image, TWinControl& tab, int icon) {
  place(image, tab, 4, 4, 16, 16);
  image.setPicture(designPicture(U"ImageList1_" + strs(icon)));
}

}  // namespace tolvira
