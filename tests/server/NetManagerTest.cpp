// The request queue: one request at a time in the order handed in, the completion before the next one
// leaves, a completion kept when none is given, a failing completion that does not stop the queue.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/net/Net.h"
#include "server/ServerSyncTest.h"

namespace yelvo::test {
namespace {

// A message to a port nothing listens on: every request finishes at once as a transport error.
class ProbeMsg : public MsgBase {
 public:
  explicit ProbeMsg(std::string name) : name_(std::move(name)) {}
  std::string Url() const override { return "http://127.0.0.1:1"; }
  std::string getRequestURI() const override { return "/" + name_; }
  std::string name_;
};

class NetManagerTest : public ServerSyncTest {
 protected:
  static bool RunQueue(double seconds = 10.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    NetManager& net = NetManager::Instance();
    while (net.IsSending() || !net.mRequestCache.empty()) {
      if (std::chrono::steady_clock::now() > until) return false;
      engine::net::Net::WaitForActivity(20);
      engine::net::Net::Step();
    }
    return true;
  }
};

TEST_F(NetManagerTest, MessagesLeaveOneAtATimeInOrderAndEachCompletesBeforeTheNext) {
  NetManager& net = NetManager::Instance();
  std::vector<std::string> log;
  auto a = std::make_shared<ProbeMsg>("a");
  auto b = std::make_shared<ProbeMsg>("b");
  auto c = std::make_shared<ProbeMsg>("c");
  auto note = [&](MsgBase& m, engine::net::WebRequest& r) {
    log.push_back(m.getRequestURI() + (net.IsSending() ? " busy" : " idle") + " waiting " +
                  std::to_string(net.mRequestCache.size()));
    EXPECT_TRUE(r.IsNetworkError());
  };
  net.Send(a, note);
  net.Send(b, note);
  net.Send(c, note);
  // Only the first one is out; the other two wait.
  EXPECT_TRUE(net.IsSending());
  EXPECT_EQ(net.mRequestCache.size(), 2u);
  ASSERT_TRUE(RunQueue());
  EXPECT_EQ(log, (std::vector<std::string>{"/a busy waiting 2", "/b busy waiting 1", "/c busy waiting 0"}));
  EXPECT_FALSE(net.IsSending());
}

TEST_F(NetManagerTest, AMessageHandedInTwiceIsSentTwiceAndANullCompletionKeepsTheOldOne) {
  NetManager& net = NetManager::Instance();
  int calls = 0;
  auto a = std::make_shared<ProbeMsg>("a");
  net.Send(a, [&](MsgBase&, engine::net::WebRequest&) { ++calls; });
  net.Send(a, nullptr);
  net.Send(nullptr, [&](MsgBase&, engine::net::WebRequest&) { calls += 100; });
  ASSERT_TRUE(RunQueue());
  EXPECT_EQ(calls, 2);
}

TEST_F(NetManagerTest, AFailingCompletionDoesNotStopTheQueue) {
  NetManager& net = NetManager::Instance();
  bool second = false;
  net.Send(std::make_shared<ProbeMsg>("a"), [](MsgBase&, engine::net::WebRequest&) { throw std::runtime_error("boom"); });
  net.Send(std::make_shared<ProbeMsg>("b"), [&](MsgBase&, engine::net::WebRequest&) { second = true; });
  ASSERT_TRUE(RunQueue());
  EXPECT_TRUE(second);
  EXPECT_FALSE(net.IsSending());
}

}  // namespace
}  // namespace yelvo::test
