// Fuzzes both name masks. Input: one byte that splits the rest into source and mask; every
// byte is one character.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "composer/text_helpers.h"

using tolvira::Text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 1024) return 0;  // names are short; long masks only slow the search
  const std::size_t split = std::min<std::size_t>(data[0], size - 1);
  const Text source(data + 1, data + 1 + split);
  const Text mask(data + 1 + split, data + size);

  const Text byPosition = tolvira::GetMask(source, mask);
  const Text consecutive = tolvira::GetMask2(source, mask);

  // Each literal gives itself, each "?" at most one character, each "*" at most the source.
  const auto questions = static_cast<std::size_t>(std::count(mask.begin(), mask.end(), U'?'));
  const auto stars = static_cast<std::size_t>(std::count(mask.begin(), mask.end(), U'*'));
  const std::size_t literals = mask.size() - questions - stars;
  const std::size_t most = literals + questions + stars * source.size();
  for (const Text* result : {&byPosition, &consecutive}) {
    if (result->size() < literals || result->size() > most) std::abort();
  }
  if (questions == 0 && stars == 0 && (byPosition != mask || consecutive != mask)) std::abort();
  if (tolvira::GetMask(source, U"*") != source) std::abort();
  if (tolvira::GetMask2(source, Text(source.size(), U'?')) != source) std::abort();
  return 0;
}
