#pragma once
// Shared by the request tests: one stand-in server per test suite and a driver loop.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/app/Application.h"
#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "support/GameServerProcess.h"

namespace nettest {

// Steps the driver as the frame loop would until `done` holds; false after `seconds`.
inline bool StepUntil(const std::function<bool()>& done, double seconds = 10.0) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    engine::net::Net::WaitForActivity(20);
    engine::net::Net::Step();
  }
  return true;
}

inline bool RunToEnd(const engine::net::WebRequest& r, double seconds = 10.0) {
  return StepUntil([&] { return r.IsDone() && engine::net::Net::PendingCount() == 0; }, seconds);
}

class ServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<testsupport::GameServerProcess>();
    testsupport::GameServerProcess::Options o;
    o.extraArgs = {"--test-hooks"};  // /echo, /stall and /bytes
    server_->Start(o);
  }
  static void TearDownTestSuite() { server_.reset(); }
  void SetUp() override {
    ASSERT_TRUE(server_->Running()) << server_->LastError();
    engine::ResetEngine();
  }
  void TearDown() override { engine::ResetEngine(); }

  static std::string Url(const std::string& path) { return server_->Url(path); }

  static inline std::unique_ptr<testsupport::GameServerProcess> server_;
};

}  // namespace nettest
