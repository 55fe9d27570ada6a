#pragma once
// The help line's texts: for each described control of the main window, its row of the help
// table and its Russian and English text. Keyed by control name, so the table stands apart from
// the window that owns the controls.

#include <vector>

#include "platform/text.h"

namespace tolvira {

struct HelpText {
  int row;
  Text control;  ///< the control's name
  Text rus;
  Text eng;
};

/// The 106 used rows of the help table, in ascending row order. The Russian text of the mail
/// link's row names makerEmail.
std::vector<HelpText> helpTexts(const Text& makerEmail);

}  // namespace tolvira
