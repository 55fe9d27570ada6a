#include "composer/finishing.h"

#include <optional>

#include "composer/letter_tables.h"
#include "composer/text_helpers.h"

namespace tolvira {
namespace {

void toLower(Text& text) {
  for (char32_t& c : text) c = lowerLatin(c);
}

void toUpper(Text& text) {
  for (char32_t& c : text) c = upperLatin(c);
}

void swapCase(Text& text) {
  for (char32_t& c : text) c = c == lowerLatin(c) ? upperLatin(c) : lowerLatin(c);
}

// The five modes are tried in order; the fifth applies when none of the first four is chosen.
void applyLetterCase(const RenameOptions& options, Text& name, Text& extension) {
  if (options.RadioButton1) {
    toLower(name);
    toLower(extension);
  } else if (options.RadioButton2) {
    toUpper(name);
    toUpper(extension);
  } else if (options.RadioButton3) {
    swapCase(name);
    swapCase(extension);
  } else if (options.RadioButton4) {
    toLower(name);
    if (!name.empty()) name[0] = upperLatin(name[0]);
    toLower(extension);
  } else {
    toUpper(name);
    if (!name.empty()) name[0] = lowerLatin(name[0]);
    toUpper(extension);
  }
}

// Each button is tested by itself in table order, so a later chosen one wins.
std::optional<LetterTableId> chosenTable(const RenameOptions& options) {
  std::optional<LetterTableId> table;
  if (options.rus2lat) table = LetterTableId::kRus2Lat;
  if (options.lat2rus) table = LetterTableId::kLat2Rus;
  if (options.qwerty) table = LetterTableId::kQwerty;
  if (options.qwerty2) table = LetterTableId::kQwerty2;
  return table;
}

}  // namespace

Text Capital(const Text& text) {
  Text result = text;
  swapCase(result);
  return result;
}

void finishName(const RenameOptions& options, Text& name, Text& extension) {
  if (options.isrepl) name = strtran(name, options.Edit6, options.Edit7);
  if (options.iscaps) applyLetterCase(options, name, extension);
  if (options.repllit) {
    if (const std::optional<LetterTableId> table = chosenTable(options)) {
      applyLetterTable(name, *table);
    }
  }
}

}  // namespace tolvira
