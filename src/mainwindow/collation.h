#pragma once
// The user's text order: the collation of the process's LC_COLLATE, which the entry block takes
// from the environment once at start-up.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace tolvira {

/// setlocale(LC_COLLATE, ""): the collation the user's environment names.
void useUserCollation();

/// Whether the collation is the order of character codes (the C and POSIX locales and C.UTF-8),
/// where a text is its own key.
bool codepointCollation();

/// The text's collation key (wcsxfrm): two keys compare by character codes as their texts
/// compare under the collation (wcscoll).
Text collationKey(const Text& text);

/// The places 0 to n-1 of the keys in ascending order of character codes, equal keys in the
/// order of their places; with lengthFirst a shorter key comes before a longer one.
std::vector<std::size_t> sortedPlaces(const std::vector<std::u32string_view>& keys,
                                      bool lengthFirst = false);

}  // namespace tolvira
