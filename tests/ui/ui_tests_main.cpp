// Runs every registered QtTest class in one application.

#include <QApplication>
#include <QTest>

#include "ui/test_registry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failed = 0;
  for (const auto& make : tolvira::test::registeredTests()) {
    std::unique_ptr<QObject> test = make();
    if (QTest::qExec(test.get(), argc, argv) != 0) ++failed;
  }
  return failed == 0 ? 0 : 1;
}
