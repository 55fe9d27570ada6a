#pragma once
// The adapter of each control kind, chosen by the model's class.

#include <memory>

#include "ui/control_adapter.h"

namespace tolvira {

/// The adapter for a control, its widget made a child of parent; none for the kinds that
/// another part of the front end draws (TListView, TFileListBox) and for unknown leaf kinds.
/// A TWinControl of no known kind gets a plain container, so its children still show.
std::unique_ptr<ControlAdapter> defaultAdapter(TControl& control, QWidget* parent);

/// Whether the kind is drawn on its parent's surface in the platform (labels, pictures,
/// bevels, speed buttons, splitters): such controls lie below the windowed ones.
bool drawnOnParent(const TControl& control);

}  // namespace tolvira
