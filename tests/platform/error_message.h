#pragma once
// The message a failing call shows the user, for tests of the error texts.

#include <string>

#include "platform/errors.h"

namespace tolvira::test {

/// Runs action and gives the message of the Error it raised, or "" when it raised none; any
/// other exception passes through and fails the test.
template <class Error = TolviraError, class Action>
std::string messageOf(Action&& action) {
  try {
    action();
  } catch (const Error& e) {
    return e.what();
  }
  return "";
}

}  // namespace tolvira::test
