/*
 * Checks the texts and codes that errors carry. InOutError takes an errno value or one of the
 * program's own codes and turns it into a message, while the date error has a fixed text.
 */
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tolvira {
namespace {

TEST(InOutError, MessageFollowsTheErrorCode) {
  struct Case {
    int code;
    const char* message;
  };
  // Codes without a text of their own show their number, as EEXIST does with 17; the numbers are
  // those of Linux.
  const Case cases[] = {
      {ENOENT, "File not found"},
      {kPathNotFound, "Invalid filename"},
      {ENOTDIR, "Invalid filename"},
      {EMFILE, "Too many open files"},
      {ENFILE, "Too many open files"},
      {EACCES, "File access denied"},
      {EPERM, "File access denied"},
      {EROFS, "File access denied"},
      {kReadBeyondEndOfFile, "Read beyond end of file"},
      {ENOSPC, "Disk full"},
      {EDQUOT, "Disk full"},
      {kInvalidNumericInput, "Invalid numeric input"},
      {EEXIST, "I/O error 17"},
      {EBUSY, "I/O error 16"},
      {EINVAL, "I/O error 22"},
      {ENAMETOOLONG, "I/O error 36"},
  };
  for (const auto& c : cases) {
    const InOutError error(c.code);
    EXPECT_STREQ(error.what(), c.message) << c.code;
    EXPECT_EQ(error.code(), c.code);
  }
}

// Errno values are positive, so negative own codes can share one int with them.
TEST(InOutError, OwnCodesCannotMeetAnErrno) {
  for (int code : {kPathNotFound, kReadBeyondEndOfFile, kInvalidNumericInput}) EXPECT_LT(code, 0);
}

TEST(ConvertError, DateEncodeMessage) {
  try {
    throwDateEncodeError();
    FAIL() << "no error raised";
  } catch (const TolviraError& e) {
    // Caught by reference, the error keeps its real type, which the cast checks.
    EXPECT_NE(dynamic_cast<const ConvertError*>(&e), nullptr);
    EXPECT_STREQ(e.what(), "Invalid argument to date encode");
  }
}

}  // namespace
}  // namespace tolvira
