#pragma once
// The user's text order: the collation of the process's LC_COLLATE, which the entry block takes
// from the environment once at start-up.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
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

/// The collation keys of many texts, each in an order-keeping byte form (every code as UTF-8
/// extended to 32 bits): the keys compare byte by byte as their texts compare under the
/// collation, at a third of the memory of wide keys. They are packed into blocks that never
/// move, so no key costs an allocation of its own and no growth copies them all. A text equal
/// to the one added before shares its key.
class CollationKeys {
 public:
  explicit CollationKeys(std::size_t count) { views_.reserve(count); }
  void add(const Text& text);
  /// The keys in the order they were added; valid while this object lives.
  const std::vector<std::string_view>& views() const { return views_; }

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;  // the free bytes of the last block
  std::size_t free_ = 0;
  std::vector<std::string_view> views_;
  std::string scratch_;
  Text last_;
};

/// The places 0 to n-1 of n texts in the collation's order (by their keys), equal texts in the
/// order of their places; text(i, out) writes text i into out, which comes empty. Each text's
/// key is made once and only its first bytes are kept for the sort; texts whose first bytes tie
/// have their keys made again, for that group alone. So the sort needs little memory beside the
/// texts, whatever the length of the collation's keys.
std::vector<std::size_t> collatedPlaces(std::size_t n,
                                        const std::function<void(std::size_t, Text&)>& text);

/// The places 0 to n-1 of the keys in ascending order of character codes, equal keys in the
/// order of their places; with lengthFirst a shorter key comes before a longer one.
std::vector<std::size_t> sortedPlaces(const std::vector<std::u32string_view>& keys,
                                      bool lengthFirst = false);
/// The same for keys in byte form, compared as unsigned bytes.
std::vector<std::size_t> sortedPlaces(const std::vector<std::string_view>& keys,
                                      bool lengthFirst = false);

}  // namespace tolvira
