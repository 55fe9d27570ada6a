#pragma once
// The QtTest classes of this binary register themselves under their class names; main runs one
// of them, or each in turn.

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tolvira::test {

struct RegisteredTest {
  std::string name;  // the class name without its namespaces
  std::function<std::unique_ptr<QObject>()> make;
};

inline std::vector<RegisteredTest>& registeredTests() {
  static std::vector<RegisteredTest> tests;
  return tests;
}

template <class T>
struct RegisterTest {
  RegisterTest() {
    std::string name = T::staticMetaObject.className();
    name.erase(0, name.rfind(':') + 1);  // npos + 1 is 0: nothing to erase
    registeredTests().push_back({name, [] { return std::make_unique<T>(); }});
  }
};

}  // namespace tolvira::test
