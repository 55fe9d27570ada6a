#pragma once
// The QtTest classes of this binary register themselves; main runs each in turn.

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace tolvira::test {

using TestMaker = std::function<std::unique_ptr<QObject>()>;

inline std::vector<TestMaker>& registeredTests() {
  static std::vector<TestMaker> tests;
  return tests;
}

template <class T>
struct RegisterTest {
  RegisterTest() {
    registeredTests().push_back([] { return std::make_unique<T>(); });
  }
};

}  // namespace tolvira::test
