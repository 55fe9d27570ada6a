// journey_tests <class> [QtTest options]: runs one journey class on the display the wrapper
// started (tests/journeys/run_on_desktop.sh), with the xcb platform and a window manager.

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <vector>

#include "journeys/journey_registry.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <journey class> [QtTest options]\n", argv[0]);
    return 2;
  }
  const auto& all = tolvira::journeys::journeys();
  const auto found = all.find(argv[1]);
  if (found == all.end()) {
    std::fprintf(stderr, "%s: no journey class named %s\n", argv[0], argv[1]);
    return 2;
  }
  // QtTest reads the options after the class name.
  std::vector<char*> args{argv[0]};
  for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  QApplication app(count, args.data());
  std::unique_ptr<QObject> journey = found->second();
  return QTest::qExec(journey.get(), count, args.data());
}
