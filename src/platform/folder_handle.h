#pragma once
// A descriptor of a listed folder, opened once: the run's lookups and renames go through it, so
// a folder moved, or another folder put under its path, while the run goes on cannot send them
// anywhere else.

#include <optional>
#include <string>
#include <string_view>

#include "platform/filesys.h"
#include "platform/text.h"

namespace tolvira {

class FolderHandle {
 public:
  /// Opens the folder (O_PATH, so a folder that may be searched but not read opens too). A
  /// folder that cannot be opened raises nothing here: the lookups through the handle then find
  /// nothing and its changes fail with the error of the opening, as they would by path.
  explicit FolderHandle(const Text& folder);
  ~FolderHandle();
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  /// The descriptor, -1 when the opening failed.
  int fd() const { return fd_; }
  /// The error to raise for a change through a handle that is not open: a missing folder
  /// gives kPathNotFound, as a path through it would.
  int openError() const { return openError_; }

 private:
  int fd_ = -1;
  int openError_ = 0;
};

/// A listed name with its bytes, made once for the lookups, the re-stamp and the rename of a
/// row. Assigning a new name keeps the storage. The name must outlive the value.
class ListedName {
 public:
  ListedName() = default;
  explicit ListedName(const Text& name) { assign(name); }
  void assign(const Text& name);

  const Text& text() const { return *text_; }
  /// The bytes for the system calls; null when the name holds a NUL, which would cut it.
  const std::string* bytes() const { return valid_ ? &bytes_ : nullptr; }

 private:
  const Text* text_ = nullptr;
  std::string bytes_;
  bool valid_ = false;
};

/// A composed name below the folder made ready once for the existence test and the rename:
/// the "/" that begin it and the dots and blanks that end it are no part of it. Assigning a
/// new name keeps the storage.
class RenameTarget {
 public:
  RenameTarget() = default;
  explicit RenameTarget(std::u32string_view composed) { assign(composed); }
  void assign(std::u32string_view composed);

  /// The path relative to the folder, stripped.
  const Text& text() const { return text_; }
  /// The bytes for the system calls; null when the path holds a NUL.
  const std::string* bytes() const { return valid_ ? &bytes_ : nullptr; }
  /// Where the last component starts in text().
  std::size_t lastStart() const { return lastStart_; }
  /// Whether the last component holds "*" or "?": a pattern for the existence test.
  bool lastIsPattern() const { return pattern_; }

 private:
  Text text_;
  std::string bytes_;
  std::size_t lastStart_ = 0;
  bool valid_ = false;
  bool pattern_ = false;
};

/// Whether anything, of any kind, is under the composed name below the folder: the run's
/// existence test, getsize(folder + "/" + name) >= 0. Dots and blanks ending the name are no
/// part of it; a last component with "*" or "?" is a pattern that any entry of its folder may
/// match. A name without wildcards costs one lstat.
bool nameTaken(const FolderHandle& folder, const RenameTarget& name);
bool nameTaken(const FolderHandle& folder, const Text& name);

/// lookupEntry of the listed name in the folder.
std::optional<FolderEntry> lookupEntryIn(const FolderHandle& folder, const ListedName& name);
std::optional<FolderEntry> lookupEntryIn(const FolderHandle& folder, const Text& name);

/// setLastWriteStamp of the listed name in the folder.
void setLastWriteStampIn(const FolderHandle& folder, const ListedName& name, const DateTime& local);
void setLastWriteStampIn(const FolderHandle& folder, const Text& name, const DateTime& local);

/// renameNoReplace within the folder: `from` is a listed name, `to` a composed name below the
/// folder (dots and blanks ending it stripped).
void renameNoReplaceIn(const FolderHandle& folder, const ListedName& from, const RenameTarget& to);
void renameNoReplaceIn(const FolderHandle& folder, const Text& from, const Text& to);

}  // namespace tolvira
