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

/// "File not found" (ENOENT), "Invalid filename" (a folder of the path is missing: ENOTDIR),
/// "Too many open files" (EMFILE, ENFILE), "File access denied" (EACCES, EPERM, EROFS),
/// "Read beyond end of file", "Disk full" (ENOSPC, EDQUOT), "Invalid numeric input",
/// else "I/O error %d" with the errno.
std::string ioErrorMessage(int errnoValue);

/// Raised for a missing stamp: "Invalid argument to date encode".
[[noreturn]] void throwDateEncodeError();

}  // namespace tolvira
