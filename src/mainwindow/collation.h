#pragma once
// The user's text order: the collation of the process's LC_COLLATE, which the entry block takes
// from the environment once at start-up.

#include "platform/text.h"

namespace tolvira {

/// setlocale(LC_COLLATE, ""): the collation the user's environment names.
void useUserCollation();

/// The text's collation key (wcsxfrm): two keys compare by character codes as their texts
/// compare under the collation (wcscoll).
Text collationKey(const Text& text);

/// Below 0, 0 or above 0 as a comes before, with or after b in the collation (wcscoll).
int collate(const Text& a, const Text& b);

}  // namespace tolvira
