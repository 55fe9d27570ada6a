#include "mainwindow/file_listing.h"

#include <cstddef>
#include <optional>
#include <string_view>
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

namespace {

// "*", "**", ... and "*.*" match every name (a final ".*" also matches the end of a name), so
// the default mask needs no comparison per name.
bool matchesEveryName(const Text& pattern) {
  return pattern == U"*.*" || (!pattern.empty() && pattern.find_first_not_of(U'*') == Text::npos);
}

}  // namespace

std::vector<FolderEntry> readFolder(const Text& folder, ListingFacts facts) {
  setCurrentFolder(folder);
  return listFolder(folder, facts);
}

std::vector<Text> subfoldersOf(const std::vector<FolderEntry>& entries) {
  std::vector<Text> subfolders;
  for (const FolderEntry& entry : entries)
    if (entry.isFolder && !entry.hidden) subfolders.push_back(entry.name);
  return subfolders;
}

FileListing listFiles(const Text& folder, const Text& mask, ListingFacts facts) {
  return listEntries(readFolder(folder, facts), mask);
}

FileListing listEntries(std::vector<FolderEntry> entries, const Text& mask) {

  // The entries each pattern adds, in the order they are added, and how often each is added.
  std::vector<std::size_t> added;
  std::vector<int> uses(entries.size(), 0);
  for (const Text& pattern : maskPatterns(mask)) {
    if (pattern.empty()) continue;
    const bool every = matchesEveryName(pattern);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const FolderEntry& entry = entries[i];
      if (entry.isFolder || entry.hidden || entry.system) continue;
      if (every || matchesPattern(entry.name, pattern)) {
        added.push_back(i);
        ++uses[i];
      }
    }
  }

  // Sorted once: by the names themselves when the collation is the order of character codes,
  // else by their collation keys, which go when the order is known.
  std::vector<std::size_t> order;
  if (codepointCollation()) {
    std::vector<std::u32string_view> keys;
    keys.reserve(added.size());
    for (std::size_t i : added) keys.push_back(entries[i].name);
    order = sortedPlaces(keys);
  } else {
    CollationKeys keys(added.size());
    for (std::size_t i : added) keys.add(entries[i].name);
    order = sortedPlaces(keys.views());
  }

  FileListing listing;
  listing.subfolders = subfoldersOf(entries);
  listing.names.reserve(added.size());
  listing.facts.reserve(added.size());
  for (std::size_t k : order) {
    FolderEntry& entry = entries[added[k]];
    listing.facts.push_back(factsOf(entry));
    // The last use of a name takes it; a name listed twice is copied before.
    if (--uses[added[k]] == 0)
      listing.names.push_back(std::move(entry.name));
    else
      listing.names.push_back(entry.name);
  }
  return listing;
}

FileFacts factsOf(const FolderEntry& entry) {
  return {true,       entry.isFolder, entry.factsTaken, entry.isFolder ? 0 : entry.size,
          entry.mtime, entry.inode};
}

FileFacts lookupFacts(const Text& path) {
  const std::optional<FolderEntry> entry = lookupEntry(path);
  return entry ? factsOf(*entry) : FileFacts{};
}

}  // namespace tolvira
