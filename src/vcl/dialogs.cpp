/*
 * Turns the filter text into pairs and copies a confirmed choice from the host back into the
 * dialog's fields.
 */
#include "vcl/dialogs.h"

#include "vcl/application.h"

namespace tolvira {

std::vector<std::pair<Text, Text>> TOpenDialog::filterEntries() const {
  std::vector<Text> parts;
  Text part;
  for (char32_t c : filter_) {
    if (c == U'|') {
      parts.push_back(std::move(part));
      part.clear();
    } else {
      part += c;
    }
  }
  // The last part has no bar after it, so it is stored here: "A|*.a|B" gives the pairs (A, *.a)
  // and (B, empty).
  if (!filter_.empty()) parts.push_back(std::move(part));
  std::vector<std::pair<Text, Text>> entries;
  for (std::size_t i = 0; i < parts.size(); i += 2)
    entries.emplace_back(parts[i], i + 1 < parts.size() ? parts[i + 1] : Text{});
  return entries;
}

std::optional<Text> TOpenDialog::Execute() {
  FileDialogHost* host = Application().fileDialogHost;
  if (!host) return std::nullopt;
  std::optional<FileDialogChoice> choice = host->execute(*this);
  if (!choice) return std::nullopt;
  fileName_ = choice->fileName;
  filterIndex_ = choice->filterIndex;
  return fileName_;
}

}  // namespace tolvira
