/*
 * Replaces letters by direct lookup: each table is spread once into an array indexed by character
 * code, and applyLetterTable then reads one element per character.
 */
#include "composer/letter_tables.h"

#include <array>

namespace tolvira {
namespace {

// Every source letter lies below U+0460 (Latin and the basic Cyrillic block).
constexpr char32_t kMapSpan = 0x460;
using CharMap = std::array<char32_t, kMapSpan>;

constexpr bool sourcesBelowSpan(const LetterTable& table) {
  for (char32_t c : table.source) {
    if (c >= kMapSpan) return false;
  }
  return true;
}
// Keeps the writes in buildMap inside the array, since it uses source letters as indexes
// unchecked.
static_assert(sourcesBelowSpan(kRus2LatTable) && sourcesBelowSpan(kLat2RusTable) &&
              sourcesBelowSpan(kQwertyTable) && sourcesBelowSpan(kQwerty2Table));

CharMap buildMap(const LetterTable& table) {
  CharMap map{};
  // Starts as the identity, so a character that the table's source lacks maps to itself.
  for (char32_t c = 0; c < kMapSpan; ++c) map[c] = c;
  for (std::size_t i = 0; i < table.source.size(); ++i) map[table.source[i]] = table.target[i];
  return map;
}

const CharMap& charMap(LetterTableId id) {
  // Built on the first call, then shared. The order must follow LetterTableId, whose value is the
  // index: kQwerty is 2, the third map.
  static const std::array<CharMap, 4> maps = {buildMap(kRus2LatTable), buildMap(kLat2RusTable),
                                              buildMap(kQwertyTable), buildMap(kQwerty2Table)};
  return maps[static_cast<std::size_t>(id)];
}

}  // namespace

const LetterTable& letterTable(LetterTableId id) {
  switch (id) {
    case LetterTableId::kRus2Lat:
      return kRus2LatTable;
    case LetterTableId::kLat2Rus:
      return kLat2RusTable;
    case LetterTableId::kQwerty:
      return kQwertyTable;
    case LetterTableId::kQwerty2:
      break;
  }
  return kQwerty2Table;
}

void applyLetterTable(Text& text, LetterTableId id) {
  const CharMap& map = charMap(id);
  for (char32_t& c : text) {
    if (c < kMapSpan) c = map[c];
  }
}

}  // namespace tolvira
