#pragma once
// The texts of the elements that take more than one step: counter, clock parts, size, random.
// Each appends to the new name under construction.

#include <cstdint>

#include "composer/composer_services.h"
#include "composer/rename_options.h"
#include "platform/stamps.h"
#include "platform/text.h"

namespace tolvira {

/// "pic_nn": the last UpDown1 characters of the kind's fillers followed by the counter's
/// numeral. The custom kind over an empty Edit8 gives the fillers alone (W underscores) for
/// every counter. No kind chosen: nothing.
void appendCounter(Text& out, const RenameOptions& options, std::int32_t counter);

/// Hour, minute, second as two digits each, those switched on, in the order h-m-s or s-m-h.
void appendTimeParts(Text& out, const DateTime& t, bool hour, bool minute, bool second, bool hms);
/// Day and month as two digits, the year as its number; in the order d-m-y or y-m-d.
void appendDateParts(Text& out, const DateTime& t, bool day, bool month, bool year, bool dmy);

/// "pic_size": the size (-1 for a missing file) in bytes, 1024s or 1048576s, truncated toward
/// zero. No unit chosen: nothing.
void appendSize(Text& out, const RenameOptions& options, std::int64_t size);

/// "pic_rnd": rnd_lenn symbols drawn independently from the chosen alphabet; the empty
/// alphabet appends nothing and draws nothing.
void appendRandom(Text& out, const RenameOptions& options, ComposerServices& services);

}  // namespace tolvira
