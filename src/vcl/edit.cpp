/*
 * Holds the text of the field and runs OnChange through one path: userType cuts the typed part to
 * the limit, then hands the result to setText, which stops when the text is unchanged.
 */
#include "vcl/edit.h"

#include <algorithm>

namespace tolvira {

void TEdit::setText(const Text& text) {
  if (!assign(text_, text)) return;
  fire(OnChange, this);
}

void TEdit::userType(const Text& proposed) {
  if (!acceptsInput() || readOnly_) {
    if (proposed != text_) changed();
    return;
  }
  Text result = proposed;
  if (maxLength_ > 0) {
    const Text& old = text_;
    std::size_t prefix = 0;
    const std::size_t shorter = std::min(old.size(), proposed.size());
    while (prefix < shorter && old[prefix] == proposed[prefix]) ++prefix;
    std::size_t suffix = 0;
    // The bound keeps beginning and end from overlapping: from "aa" to "aaa" the prefix is 2, so
    // the suffix stays 0.
    while (suffix < shorter - prefix &&
           old[old.size() - 1 - suffix] == proposed[proposed.size() - 1 - suffix])
      ++suffix;
    const std::size_t kept = prefix + suffix;  // characters of the old text that stay
    const std::size_t limit = static_cast<std::size_t>(maxLength_);
    // With limit 5, "abcd" proposed as "abXYZcd" keeps 4, leaves room for 1 and gives "abXcd".
    const std::size_t room = kept < limit ? limit - kept : 0;
    Text inserted = proposed.substr(prefix, proposed.size() - kept);
    if (inserted.size() > room) inserted.resize(room);
    result = old.substr(0, prefix) + inserted + old.substr(old.size() - suffix);
  }
  if (result == text_) {
    if (proposed != text_) changed();
    return;
  }
  setText(result);
}

}  // namespace tolvira
