#pragma once
// The settings of the save and open dialogs for parameter files, and the default file's path.

#include "platform/text.h"
#include "vcl/dialogs.h"

namespace tolvira {

/// Title "Save", extension "tvq", name "untitled", the parameter-file entry first; asks before
/// replacing a file, wants an existing folder, can be resized.
void configureSaveDialog(TSaveDialog& dialog);
/// Title "Open", extension "tvq", the parameter-file entry first; wants an existing file and
/// folder, does not test the typed name, can be resized, shows the read-only box.
void configureOpenDialog(TOpenDialog& dialog);

/// "default.tvq" in the program's folder: exePath up to and including its last "/".
Text defaultParamsPath(const Text& exePath);

}  // namespace tolvira
