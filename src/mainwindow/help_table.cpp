/*
 * Ties the help texts to live controls by name once, so that gethelp can find a text by comparing
 * control pointers alone.
 */
#include "mainwindow/help_table.h"

#include <cstddef>
#include <utility>

#include "mainwindow/help_texts.h"

namespace tolvira {

void fillHelpTable(HelpTable& table,
                   const std::function<const TComponent*(const Text& name)>& findControl,
                   const Text& makerEmail) {
  for (HelpText& text : helpTexts(makerEmail)) {
    Tobjarr& row = table[static_cast<std::size_t>(text.row)];
    row.obj = findControl(text.control);
    // The loop keeps the returned list alive until it ends, so its texts can be moved out instead
    // of copied.
    row.rus = std::move(text.rus);
    row.eng = std::move(text.eng);
  }
}

Text gethelp(const HelpTable& table, const TComponent* control, bool russianChosen) {
  Text result;
  if (control == nullptr) return result;  // an empty row names no control
  // Every row is visited, so the last match wins.
  for (int i = 0; i < kHelpLookupRows; ++i) {
    const Tobjarr& row = table[static_cast<std::size_t>(i)];
    if (row.obj == control) result = russianChosen ? row.rus : row.eng;
  }
  return result;
}

}  // namespace tolvira
