#pragma once
// Saving and loading the parameter file of a window: its 85 lines, written by one table.

#include "composer/positions.h"
#include "params/param_text.h"
#include "platform/text.h"
#include "vcl/component.h"

namespace tolvira {

/// Writes the positions and the option controls of `form` (found among its components by
/// name) to the file at path, replacing it whole or not at all. A value the file cannot hold is
/// refused with a TolviraError that names the control (through `name` where it knows it),
/// before anything is written; a file that cannot be written raises InOutError and leaves the
/// earlier file as it was.
void save_params(const TComponent& form, const Positions& positions, const Text& path,
                 const ControlNamer& name = {});

/// Reads the file at path into the positions and the controls, line by line, each through its
/// control's setter so its handlers run as for the user's change. A file that cannot be opened
/// or read raises InOutError before anything changes; an error at a line ends the load there,
/// with every earlier line applied.
void load_params(TComponent& form, Positions& positions, const Text& path);

}  // namespace tolvira
