#pragma once
// Gives each test a fresh application object: no handlers, nothing recorded.

#include <gtest/gtest.h>

#include "vcl/application.h"

namespace tolvira {

class FreshApplication : public ::testing::Test {
 protected:
  FreshApplication() { Application() = TApplication{}; }
  ~FreshApplication() override { Application() = TApplication{}; }
};

}  // namespace tolvira
