#pragma once
// Helpers shared by the files that call the system: the byte form of a path, the current
// folder without raising, and the error codes of path operations.

#include <optional>
#include <string>

#include "platform/text.h"

namespace tolvira {

/// Whether the bytes can go to a system call: a NUL would cut the name there.
bool callable(const std::string& bytes);
/// fsBytes(path), or nothing when the path holds a NUL: the system calls would cut the path
/// there and reach another name.
std::optional<std::string> osPath(const Text& path);
/// osPath, raising InOutError(EINVAL) for a path that holds a NUL.
std::string osPathOrThrow(const Text& path);

/// pathErrorCode for a path relative to the folder descriptor at (AT_FDCWD: the current one).
int pathErrorCodeAt(int at, int errnoValue, const Text& path);

/// The current folder, or nothing when the system cannot name it (it has been removed).
std::optional<Text> tryCurrentFolder();

}  // namespace tolvira
