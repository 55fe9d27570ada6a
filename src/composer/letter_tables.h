#pragma once
// The four letter tables of the letter replacement: the letter at place r of the source becomes
// the letter at place r of the target.

#include <cstddef>
#include <string_view>

#include "platform/text.h"

namespace tolvira {

struct LetterTable {
  std::u32string_view source;
  std::u32string_view target;
};

/// Russian to Latin by transliteration.
inline constexpr LetterTable kRus2LatTable{
    U"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
    U"abvgdeejziiklmnoprstufhccss_i_ejaABVGDEEJZIIKLMNOPRSTUFHCCSS_I_EJA"};
/// Latin to Russian by transliteration.
inline constexpr LetterTable kLat2RusTable{U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                           U"абцдефгхийклмнопкрстуввкизАБЦДЕФГХИЙКЛМНОПКРСТУВВКИЗ"};
/// Russian letters to the Latin characters on the same keys.
inline constexpr LetterTable kQwertyTable{
    U"йцукенгшщзхъфывапролджэячсмитьбюЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ",
    U"qwertyuiop[]asdfghjkl__zxcvbnm__QWERTYUIOP[]ASDFGHJKL__ZXCVBNM__"};
/// Latin letters to the Russian letters on the same keys.
inline constexpr LetterTable kQwerty2Table{U"qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM",
                                           U"йцукенгшщзфывапролдячсмитьЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ"};

/// True when the pair-by-pair replacement of the table equals a one-to-one mapping of each
/// character: equal lengths, no source letter twice, no target letter among the sources.
constexpr bool mapsOneToOne(const LetterTable& table) {
  if (table.source.size() != table.target.size()) return false;
  for (std::size_t i = 0; i < table.source.size(); ++i) {
    if (table.source.find(table.source[i], i + 1) != std::u32string_view::npos) return false;
    if (table.source.find(table.target[i]) != std::u32string_view::npos) return false;
  }
  return true;
}

static_assert(kRus2LatTable.source.size() == 66 && mapsOneToOne(kRus2LatTable));
static_assert(kLat2RusTable.source.size() == 52 && mapsOneToOne(kLat2RusTable));
static_assert(kQwertyTable.source.size() == 64 && mapsOneToOne(kQwertyTable));
static_assert(kQwerty2Table.source.size() == 52 && mapsOneToOne(kQwerty2Table));

enum class LetterTableId { kRus2Lat, kLat2Rus, kQwerty, kQwerty2 };

const LetterTable& letterTable(LetterTableId id);

/// Rewrites every character of the text that the table's source holds into its target; the
/// same result as replacing pair after pair, since every table maps one to one.
void applyLetterTable(Text& text, LetterTableId id);

}  // namespace tolvira
