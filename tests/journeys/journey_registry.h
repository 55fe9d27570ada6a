#pragma once
// The journey classes of this binary register themselves by name; main runs the one it is
// asked for, so that each class is a test of its own on a display of its own.

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tolvira::journeys {

using JourneyMaker = std::function<std::unique_ptr<QObject>()>;

inline std::map<std::string, JourneyMaker>& journeys() {
  static std::map<std::string, JourneyMaker> all;
  return all;
}

template <class T>
struct RegisterJourney {
  explicit RegisterJourney(const char* name) {
    journeys()[name] = [] { return std::make_unique<T>(); };
  }
};

}  // namespace tolvira::journeys
