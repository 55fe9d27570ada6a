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

// Puts items[order[k]] at place k for every k, in place (no second array of a big folder):
// each cycle of the permutation is walked once.
template <typename T>
void permute(std::vector<T>& items, const std::vector<std::size_t>& order) {
  std::vector<bool> done(items.size());
  for (std::size_t start = 0; start < items.size(); ++start) {
    if (done[start]) continue;
    T held = std::move(items[start]);
    for (std::size_t k = start;;) {
      done[k] = true;
      const std::size_t from = order[k];
      if (from == start) {
        items[k] = std::move(held);
        break;
      }
      items[k] = std::move(items[from]);
      k = from;
    }
  }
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

  // What the listing keeps of the added entries, in the order added; the entries go before
  // the sort, which then has their memory. The last use of a name takes it; a name listed
  // twice is copied before.
  FileListing listing;
  listing.subfolders = subfoldersOf(entries);
  std::vector<Text> names;
  std::vector<RowFacts> facts;
  names.reserve(added.size());
  facts.reserve(added.size());
  for (std::size_t i : added) {
    FolderEntry& entry = entries[i];
    facts.push_back(rowFacts(factsOf(entry)));
    if (--uses[i] == 0)
      names.push_back(std::move(entry.name));
    else
      names.push_back(entry.name);
  }
  std::vector<FolderEntry>().swap(entries);
  std::vector<std::size_t>().swap(added);
  std::vector<int>().swap(uses);

  // Sorted once: by the names themselves when the collation is the order of character codes,
  // else by their collation keys.
  const std::vector<std::size_t> order =
      codepointCollation()
          ? sortedPlaces(std::vector<std::u32string_view>(names.begin(), names.end()))
          : collatedPlaces(names.size(), [&names](std::size_t i, Text& out) { out = names[i]; });

  permute(names, order);
  permute(facts, order);
  listing.names = std::move(names);
  listing.facts = std::move(facts);
  return listing;
}

FileFacts factsOf(const FolderEntry& entry) {
  return {true,        entry.isFolder,   entry.isFolder ? 0 : entry.size,
          entry.mtime, entry.factsTaken, entry.inode};
}

FileFacts lookupFacts(const Text& path) {
  const std::optional<FolderEntry> entry = lookupEntry(path);
  return entry ? factsOf(*entry) : FileFacts{};
}

}  // namespace tolvira
