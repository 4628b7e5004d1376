#pragma once
// Base fixture: a clean engine before and after each test, and frame stepping at a fixed dt.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/base/Log.h"

namespace yelvo::test {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetEngine(); }
  void TearDown() override { engine::ResetEngine(); }

  // Steps `n` frames of `dt` seconds each.
  static void Step(int n = 1, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine::Application::Get().Tick(dt);
  }
};

// Quietens the console for a test that expects errors, and counts them.
class ExpectErrors {
 public:
  ExpectErrors() : before_(engine::Debug::ErrorCount()) { engine::Debug::SetConsoleEcho(false); }
  ~ExpectErrors() { engine::Debug::SetConsoleEcho(true); }
  int Count() const { return engine::Debug::ErrorCount() - before_; }

 private:
  int before_;
};

}  // namespace yelvo::test
