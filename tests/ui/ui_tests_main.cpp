// Runs the registered QtTest classes in one application: `ui_tests CLASS [QTest arguments]`
// runs that class alone, `ui_tests [QTest arguments]` runs every class.

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/test_registry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::string only;
  std::vector<char*> args(argv, argv + argc);
  if (args.size() > 1 && args[1][0] != '-') {
    only = args[1];
    args.erase(args.begin() + 1);
  }
  int failed = 0;
  bool found = only.empty();
  for (const auto& test : tolvira::test::registeredTests()) {
    if (!only.empty() && test.name != only) continue;
    found = true;
    std::unique_ptr<QObject> object = test.make();
    if (QTest::qExec(object.get(), static_cast<int>(args.size()), args.data()) != 0) ++failed;
  }
  if (!found) {
    std::fprintf(stderr, "no test class %s; the classes are:\n", only.c_str());
    for (const auto& test : tolvira::test::registeredTests())
      std::fprintf(stderr, "  %s\n", test.name.c_str());
    return 2;
  }
  return failed == 0 ? 0 : 1;
}
