#include "mainwindow/file_listing.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "mainwindow/collation.h"
#include "platform/filesys.h"

namespace tolvira {

Text enterFolder(const Text& folder) {
  setCurrentFolder(folder);
  return currentFolder();
}

std::vector<Text> maskPatterns(const Text& mask) {
  std::vector<Text> patterns;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = mask.find(U';', start);
    patterns.push_back(mask.substr(start, end == Text::npos ? Text::npos : end - start));
    if (end == Text::npos) return patterns;
    start = end + 1;
  }
}

std::vector<Text> listedNames(const Text& folder, const Text& mask) {
  setCurrentFolder(folder);
  const std::vector<FolderEntry> entries = listFolder(folder);

  // Each name with its collation key, in the order the patterns add them.
  std::vector<std::pair<Text, const Text*>> keyed;
  for (const Text& pattern : maskPatterns(mask)) {
    if (pattern.empty()) continue;
    for (const FolderEntry& entry : entries) {
      if (entry.isFolder || entry.hidden || entry.system) continue;
      if (matchesPattern(entry.name, pattern)) keyed.emplace_back(Text(), &entry.name);
    }
  }
  for (auto& [key, name] : keyed) key = collationKey(*name);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<Text> names;
  names.reserve(keyed.size());
  for (const auto& [key, name] : keyed) names.push_back(*name);
  return names;
}

}  // namespace tolvira
