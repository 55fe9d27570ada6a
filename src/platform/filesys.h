#pragma once
// The file system: folder search, path lookups, stamps, renaming that never replaces.

#include <cstdint>
#include <ctime>
#include <optional>
#include <vector>

#include "platform/stamps.h"
#include "platform/text.h"

namespace tolvira {

struct FolderEntry {
  Text name;                 // decoded with fsText; fsBytes(name) is the name on disk
  bool isFolder = false;     // a folder or a link to one
  bool hidden = false;       // the name starts with "."
  bool system = false;       // not a regular file, a folder or a link to one
  bool readOnly = false;     // the owner's write bit is clear
  std::int64_t size = 0;     // 0 for a folder
  std::time_t mtime = 0;
};

/// "*" any run, "?" one character; letter case ignored (Latin and Cyrillic).
/// A pattern ending in ".*" also matches names without a dot, so "*.*" matches every name.
bool matchesPattern(const Text& name, const Text& pattern);
bool hasWildcards(const Text& text);

/// The entries of a folder in the file system's own order, "." and ".." left out.
/// Raises InOutError when the folder cannot be read.
std::vector<FolderEntry> listFolder(const Text& folder);

/// The first entry that matches the path's last component (which may hold wildcards) in the
/// folder the path names, after absolutePath; every kind of entry. A last component without
/// wildcards is one lstat, not a folder scan. Nothing when nothing matches or the folder
/// cannot be read.
std::optional<FolderEntry> findFirst(const Text& path);

/// Writes the last-write time (mtime alone) of a file from a local DOS date-time.
/// Writes nothing (and reports nothing) for a read-only file or a year outside 1980-2099.
/// Raises InOutError when the file cannot be reached.
void setLastWriteStamp(const Text& path, const DateTime& local);

/// Renames from -> to, never replacing an existing entry: renameat2 with RENAME_NOREPLACE,
/// else link + unlink for a file. Raises InOutError (EEXIST and every other failure).
void renameNoReplace(const Text& from, const Text& to);

/// The process's current folder; setting it raises InOutError when it cannot be entered.
Text currentFolder();
void setCurrentFolder(const Text& folder);

/// The full path of the running program's file (/proc/self/exe).
Text programPath();

}  // namespace tolvira
