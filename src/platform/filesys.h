#pragma once
// The file system: folder search, path lookups, stamps, renaming that never replaces.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/stamps.h"
#include "platform/text.h"

namespace tolvira {

/// One entry of a folder. Kinds, size and mtime are those of what a link points to; a link
/// to nothing keeps its own (lstat) values and counts as system.
struct FolderEntry {
  Text name;              // decoded with fsText; fsBytes(name) is the name on disk
  bool isFolder = false;  // a folder or a link to one
  bool hidden = false;    // the name starts with "."
  bool system = false;    // not a regular file, a folder or a link to one
  bool readOnly = false;  // the owner's write bit is clear (also when running as root)
  // false: a listing of kinds only read the entry's type from the folder and left size, mtime
  // and readOnly unread (0 and false)
  bool factsTaken = true;
  std::int64_t size = 0;  // 0 for a folder
  std::time_t mtime = 0;
  std::uint64_t inode = 0;  // the entry's file: it keeps its number through a rename
};

/// What a folder listing looks at: every entry's stat, or only the entry types the folder
/// reading gives, with a stat where the type does not tell the kinds (a link, an unknown type).
enum class ListingFacts { kEveryEntry, kKindsOnly };

/// "*" any run, "?" one character; letter case ignored (Latin and Cyrillic).
/// A final ".*" may also match the end of the name, so a pattern ending in ".*" also matches
/// names without a dot: "*.*" matches every name, "readme.*" matches README (and "a.b.*" a.b).
bool matchesPattern(const Text& name, const Text& pattern);
bool hasWildcards(std::u32string_view text);

/// The entries of a folder in the file system's own order, "." and ".." left out; an entry
/// removed between the listing and its stat is left out too. Raises InOutError (pathErrorCode)
/// when the folder cannot be read. With kKindsOnly, a regular file or a folder is not looked
/// at: its kinds come from the reading and factsTaken is false.
std::vector<FolderEntry> listFolder(const Text& folder,
                                    ListingFacts facts = ListingFacts::kEveryEntry);

/// The names of the folders in a folder, links to folders included, hidden ones left out, in
/// the file system's order: the kinds listFolder gives, but the entry type of the reading
/// decides, and only a link or an entry of unknown type is looked up. Raises as listFolder.
std::vector<Text> listSubfolders(const Text& folder);

/// The first entry that matches the path's last component (which may hold wildcards) in the
/// folder the path names, after absolutePath and stripTrailingDotsAndBlanks (the path is a
/// composed one); every kind of entry. A last component without wildcards is one lookupEntry,
/// not a folder scan. Nothing when nothing matches, the last component is empty or the folder
/// cannot be read.
std::optional<FolderEntry> findFirst(const Text& path);

/// The entry at exactly this path (the row's own file, by its listed name): no wildcards, no
/// trailing-dot rule. stat, and lstat for a link to nothing. Nothing when there is none.
std::optional<FolderEntry> lookupEntry(const Text& path);

/// Writes the last-write time (mtime alone) of a file from a local DOS date-time; an odd
/// second goes down. The path is used as it stands (the listed name).
/// Writes nothing (and reports nothing) for a read-only file or a year outside 1980-2099.
/// Raises InOutError when the file cannot be reached.
void setLastWriteStamp(const Text& path, const DateTime& local);

/// Renames from -> to, never replacing an existing entry: renameat2 with RENAME_NOREPLACE,
/// else link + unlink for a file. `from` is used as it stands (the listed name); `to` is a
/// composed path and goes through stripTrailingDotsAndBlanks. Raises InOutError (EEXIST and
/// every other failure; a path that holds U+0000 gives EINVAL).
void renameNoReplace(const Text& from, const Text& to);

/// The error code for a failure on a path: ENOENT becomes kPathNotFound when a folder of the
/// path is missing, as the original platform tells the two apart; other codes stay.
int pathErrorCode(int errnoValue, const Text& path);

/// The process's current folder; setting it raises InOutError when it cannot be entered.
Text currentFolder();
void setCurrentFolder(const Text& folder);

/// The full path of the running program's file (/proc/self/exe).
Text programPath();

}  // namespace tolvira
