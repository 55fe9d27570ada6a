/*
 * Maps errno values and the program's own negative codes to message texts, which the exceptions
 * take on when built.
 */
#include "platform/errors.h"

#include <cerrno>

namespace tolvira {

std::string ioErrorMessage(int e) {
  switch (e) {
    case ENOENT:
      return "File not found";
    case kPathNotFound:
    case ENOTDIR:
      return "Invalid filename";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
      return "File access denied";
    case kReadBeyondEndOfFile:
      return "Read beyond end of file";
    case ENOSPC:
    case EDQUOT:
      return "Disk full";
    case kInvalidNumericInput:
      return "Invalid numeric input";
    default:
      // The number keeps an unlisted error identifiable: 5 gives "I/O error 5".
      return "I/O error " + std::to_string(e);
  }
}

// The base class is built before code_, so the message is made from the argument.
InOutError::InOutError(int errnoValue)
    : TolviraError(ioErrorMessage(errnoValue)), code_(errnoValue) {}

void throwDateEncodeError() { throw ConvertError("Invalid argument to date encode"); }

}  // namespace tolvira
