#pragma once
// The help table: each row pairs a control of the main window with its Russian and English help
// text. Filled once while the window is created, read on every pointer move.

#include <array>
#include <functional>

#include "platform/text.h"

namespace tolvira {

class TComponent;

/// One row of the help table. An empty row has no control and two empty texts.
struct Tobjarr {
  const TComponent* obj = nullptr;  ///< not owned: the window owns its controls
  Text rus;
  Text eng;
};

constexpr int kHelpTableSize = 200;
/// The lookup reads rows 0 to 149 only; the rows above are never read.
constexpr int kHelpLookupRows = 150;

using HelpTable = std::array<Tobjarr, kHelpTableSize>;

/// Fills the used rows in ascending order: the control that findControl gives for the row's
/// control name, then the Russian text, then the English text. Other rows stay as they are.
void fillHelpTable(HelpTable& table,
                   const std::function<const TComponent*(const Text& name)>& findControl,
                   const Text& makerEmail);

/// The help text of control in the chosen language, English whenever Russian is not chosen; of
/// several rows for one control the highest-numbered wins; empty when no row holds it.
Text gethelp(const HelpTable& table, const TComponent* control, bool russianChosen);

}  // namespace tolvira
