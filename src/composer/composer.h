#pragma once
// The composer: one row's new name or new full path from the options, the nine positions and a
// counter; and the row's old full path.

#include <cstdint>

#include "composer/composer_services.h"
#include "composer/positions.h"
#include "composer/rename_options.h"
#include "platform/text.h"

namespace tolvira {

struct ComposerRow {
  Text folder;     // the folder of the folder list
  Text baseName;   // the text before the last dot
  Text extension;  // the trimmed text after the last dot
  Text ownPath;    // the row's file as the folder listing named it: its stamps and size
};

/// name + "." + extension, or with fullpath folder + "/" + that (no double slash at the root).
/// The text is given as composed: dots and blanks at its end are for the platform to strip
/// where the path is used. Raises ConvertError when "pic_ftime" or "pic_fdate" meets a file
/// with no stamp.
Text composeNewName(const RenameOptions& options, const Positions& positions,
                    const ComposerRow& row, std::int32_t counter, bool fullpath,
                    ComposerServices& services);

/// composeNewName without the folder, into name, whose storage is kept for the next row. On
/// an error name holds whatever was composed so far.
void assignNewName(const RenameOptions& options, const Positions& positions, const ComposerRow& row,
                   std::int32_t counter, ComposerServices& services, Text& name);

/// folder + "/" + base name + "." + extension.
Text composeOldName(const ComposerRow& row);

}  // namespace tolvira
