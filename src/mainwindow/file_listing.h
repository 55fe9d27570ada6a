#pragma once
// The real file system behind the folder list and the file list.

#include <cstdint>
#include <ctime>
#include <vector>

#include "mainwindow/file_facts.h"
#include "platform/filesys.h"
#include "platform/text.h"

namespace tolvira {

/// The names of a reading, sorted, with what the listing saw of each (same order), in the
/// rows' form.
/// The reading also keeps the folder's subfolders, hidden ones left out, in the folder's order.
struct FileListing {
  std::vector<Text> names;
  std::vector<RowFacts> facts;
  std::vector<Text> subfolders;
};

/// Makes folder the process's current folder and gives it as the current folder now reads
/// (absolute). Raises InOutError when it cannot be entered.
Text enterFolder(const Text& folder);

/// The file list's reading: enters the folder (InOutError when it cannot), then every pattern
/// of the mask in order adds each entry it matches that is neither a folder nor hidden nor
/// system. The mask splits at every ";" with blanks kept; an empty piece matches nothing, and a
/// name two patterns match stands twice. The names come sorted in the user's collation; equal
/// names keep the order they were added in. With kKindsOnly the files are not looked at: their
/// facts are not taken.
FileListing listFiles(const Text& folder, const Text& mask,
                      ListingFacts facts = ListingFacts::kEveryEntry);

/// The first half of listFiles: enters the folder and reads its entries, as they stand.
std::vector<FolderEntry> readFolder(const Text& folder,
                                    ListingFacts facts = ListingFacts::kEveryEntry);
/// The second half of listFiles: the listing of entries that readFolder gave, under the mask.
FileListing listEntries(std::vector<FolderEntry> entries, const Text& mask);
/// The subfolders among the entries, hidden ones left out, in the entries' order.
std::vector<Text> subfoldersOf(const std::vector<FolderEntry>& entries);

/// The mask's patterns: the pieces between the ";", blanks kept, empty pieces included.
std::vector<Text> maskPatterns(const Text& mask);

/// What the listing saw of an entry.
FileFacts factsOf(const FolderEntry& entry);

/// The file at exactly this path (a listed name: no wildcards); not found when it has gone.
FileFacts lookupFacts(const Text& path);

}  // namespace tolvira
