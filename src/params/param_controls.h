#pragma once
// The 85 lines against the controls of a window: reading their values out and putting lines
// back in, by the rule of each line's kind. The controls are found by their names among the
// components the window owns.

#include "composer/positions.h"
#include "params/param_text.h"
#include "vcl/component.h"

namespace tolvira {

/// The value of every line as the controls and the positions hold them now; runs no handler.
/// Raises TolviraError when the window lacks a control of the layout.
ParamLines collectParamLines(const TComponent& form, const Positions& positions);

/// Applies the lines in file order through the controls' setters, so every handler a line sets
/// off has run before the next line is applied. An error ends it at that line, and what came
/// before stays applied. The controls are all found before the first line is applied.
void applyParamLines(TComponent& form, Positions& positions, const ParamLines& lines);

}  // namespace tolvira
