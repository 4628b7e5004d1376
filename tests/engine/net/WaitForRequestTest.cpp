/*
 * Checks that a component's routine can wait on a web request with co_await and go on with the
 * finished request. Fetcher logs on both sides of its wait, so the log shows how far the routine
 * has come. The fixture keeps one local server for the suite and resets the engine around each
 * test, registering the network driver again after the reset. TickUntil runs whole application
 * frames, which move both the driver and the waiting routines.
 */
#include "engine/net/WaitForRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/app/Application.h"
#include "engine/net/Net.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "support/GameServerProcess.h"

namespace {

using engine::net::Net;
using engine::net::WaitForRequest;
using engine::net::WebRequest;

class Fetcher : public engine::Component {
 public:
  std::shared_ptr<WebRequest> request;
  std::vector<std::string> log;

  engine::Routine Fetch() {
    log.push_back("before");
    WebRequest& done = co_await WaitForRequest(request);
    log.push_back("after " + std::to_string(done.ResponseCode()) + " " + done.Text());
  }
};

class WaitForRequestTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<testsupport::GameServerProcess>();
    testsupport::GameServerProcess::Options o;
    o.extraArgs = {"--test-hooks"};  // /echo and /stall
    server_->Start(o);
  }
  static void TearDownTestSuite() { server_.reset(); }
  void SetUp() override {
    ASSERT_TRUE(server_->Running()) << server_->LastError();
    engine::ResetEngine();
    Net::Register();
  }
  void TearDown() override { engine::ResetEngine(); }

  // Runs frames until `done` or 10 s of real time; frame time is fixed.
  template <class F>
  static bool TickUntil(F done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Net::WaitForActivity(20);
      // The engine is told 1/60 s per frame however long the wait above took; only the deadline
      // follows the real clock.
      engine::Application::Get().Tick(1.0f / 60.0f);
    }
    return true;
  }

  static inline std::unique_ptr<testsupport::GameServerProcess> server_;
};

TEST_F(WaitForRequestTest, RoutineSendsWaitsAndReadsTheFinishedRequest) {
  auto& fetcher = engine::GameObject::Create("Fetcher").AddComponent<Fetcher>();
  fetcher.request = WebRequest::Post(server_->Url("/echo"), std::string_view("pong"));
  fetcher.StartRoutine(fetcher.Fetch());
  // The routine runs up to its first wait inside StartRoutine, with no frame needed.
  EXPECT_EQ(fetcher.log, std::vector<std::string>{"before"});
  EXPECT_TRUE(fetcher.request->IsSent());  // the wait sent it
  ASSERT_TRUE(TickUntil([&] { return fetcher.log.size() == 2; }));
  EXPECT_EQ(fetcher.log[1], "after 200 pong");
}

TEST_F(WaitForRequestTest, DestroyedHostLeavesTheRequestToFinishAlone) {
  auto& go = engine::GameObject::Create("Fetcher");
  auto& fetcher = go.AddComponent<Fetcher>();
  std::shared_ptr<WebRequest> request = WebRequest::Get(server_->Url("/stall?seconds=0.2"));
  std::weak_ptr<WebRequest> watch = request;
  // Moved, not copied: a strong pointer left in the test would keep watch from ever expiring.
  fetcher.request = std::move(request);
  fetcher.StartRoutine(fetcher.Fetch());
  engine::Application::Get().Tick(1.0f / 60.0f);
  // This ends the component and its pointer to the request, so fetcher must not be used below.
  engine::DestroyImmediate(&go);
  // Only the driver holds it now; it is released once the answer is in.
  ASSERT_TRUE(TickUntil([&] { return watch.expired(); }));
  EXPECT_EQ(Net::PendingCount(), 0);
}

}  // namespace
