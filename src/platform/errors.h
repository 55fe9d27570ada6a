#pragma once
// The run-time library's errors. Their message is the text the user sees in the error box.

#include <stdexcept>
#include <string>

namespace tolvira {

/// Base of every error the system raises.
class TolviraError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Input/output error; the message follows from the errno value (ioErrorMessage).
class InOutError : public TolviraError {
 public:
  explicit InOutError(int errnoValue);
  int code() const { return code_; }

 private:
  int code_;
};

/// Conversion error, e.g. "Invalid argument to date encode".
class ConvertError : public TolviraError {
 public:
  using TolviraError::TolviraError;
};

/// Codes for the faults that have no errno value of their own. They are negative, so no errno
/// can take them; InOutError accepts them like an errno.
/// A folder of the path is missing (Linux reports ENOENT for that and for a missing entry
/// alike; pathErrorCode in filesys.h tells them apart).
inline constexpr int kPathNotFound = -3;
/// A text file was read past its end.
inline constexpr int kReadBeyondEndOfFile = -100;
/// A text file's line did not hold the number that was read from it.
inline constexpr int kInvalidNumericInput = -106;

/// "File not found" (ENOENT), "Invalid filename" (kPathNotFound, ENOTDIR),
/// "Too many open files" (EMFILE, ENFILE), "File access denied" (EACCES, EPERM, EROFS),
/// "Read beyond end of file" (kReadBeyondEndOfFile), "Disk full" (ENOSPC, EDQUOT),
/// "Invalid numeric input" (kInvalidNumericInput), else "I/O error %d" with the errno.
std::string ioErrorMessage(int errnoValue);

/// Raised for a missing stamp: "Invalid argument to date encode".
[[noreturn]] void throwDateEncodeError();

}  // namespace tolvira
