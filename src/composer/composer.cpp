/*
 * Builds a row's new name in one pass: the nine positions append their elements in order, the
 * finishing stage rewrites the result, and the dot and extension come last. The extension is
 * masked on its own and meets the name only in finishing. Nothing is kept between calls; the
 * counter comes from the caller, while clock, stamps, sizes and random draws come through the
 * services.
 */
#include "composer/composer.h"

#include <optional>

#include "composer/element_texts.h"
#include "composer/finishing.h"
#include "composer/text_helpers.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace tolvira {
namespace {

DateTime fileStamp(const ComposerRow& row, ComposerServices& services) {
  const std::optional<DateTime> stamp = services.lastWriteStamp(row.ownPath);
  // Without a stamp the throw ends the whole composition, leaving in name the elements already
  // appended.
  if (!stamp) throwDateEncodeError();
  return *stamp;
}

// Appends the text of the element the position names; any other text appends nothing. Every
// occurrence is computed anew (a new clock reading, stamp reading or random draw).
void appendElement(Text& name, const Text& position, const RenameOptions& o, const ComposerRow& row,
                   std::int32_t counter, ComposerServices& services) {
  if (position.empty()) return;
  if (position == kPicName) {
    if (o.mask1) {
      appendMask(name, row.baseName, o.Edit3);
    } else {
      // Here "?" counts only itself: base name "xyz" under mask "a?" gives "ax", whereas the mask
      // by position gives "ay".
      appendMask2(name, row.baseName, o.Edit3);
    }
  } else if (position == kPicNn) {
    appendCounter(name, o, counter);
  } else if (position == kPicTime) {
    appendTimeParts(name, services.now(), o.th, o.tm, o.ts, o.tm_hms);
  } else if (position == kPicDate) {
    appendDateParts(name, services.now(), o.dd, o.dm, o.dy, o.dt_dmy);
  } else if (position == kPicStr) {
    name.append(o.ed_str);
  } else if (position == kPicSize) {
    appendSize(name, o, services.sizeOf(collapseSlashes(row.ownPath)));
  } else if (position == kPicFtime) {
    appendTimeParts(name, fileStamp(row, services), o.fth, o.ftm, o.fts, o.tmf_hms);
  } else if (position == kPicFdate) {
    appendDateParts(name, fileStamp(row, services), o.fdd, o.fdm, o.fdy, o.dtf_dmy);
  } else if (position == kPicRnd) {
    appendRandom(name, o, services);
  }
}

}  // namespace

void assignNewName(const RenameOptions& options, const Positions& positions, const ComposerRow& row,
                   std::int32_t counter, ComposerServices& services, Text& name) {
  Text extension = GetMask(row.extension, options.Edit4);
  name.clear();
  name.reserve(64);  // most names fit, so appending the elements does not reallocate
  for (const Text& position : positions) {
    appendElement(name, position, options, row, counter, services);
  }
  // Runs before the dot is added, so replacement and letter tables see neither the dot nor the
  // extension; only the case step changes both texts.
  finishName(options, name, extension);
  // The dot is added even when the extension is empty, so "a" becomes "a.".
  name.push_back(U'.');
  name.append(extension);
}

Text composeNewName(const RenameOptions& options, const Positions& positions,
                    const ComposerRow& row, std::int32_t counter, bool fullpath,
                    ComposerServices& services) {
  Text name;
  assignNewName(options, positions, row, counter, services, name);
  if (fullpath) return joinPath(row.folder, name);
  return name;  // moved, not copied
}

Text composeOldName(const ComposerRow& row) {
  Text name = row.baseName;
  name.push_back(U'.');
  name.append(row.extension);
  return joinPath(row.folder, name);
}

}  // namespace tolvira
