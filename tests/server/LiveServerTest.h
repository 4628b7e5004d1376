#pragma once
// Fixture for runs against the stand-in game server: one server with its test hooks per suite on a free
// loopback port, checking bindings with the key of the suite's own login stand-in, the sync service
// online on the system clock with the server's address set.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/app/Settings.h"
#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "server/ServerSyncTest.h"
#include "server/ServerWire.h"
#include "support/GameServerProcess.h"
#include "support/LoginStandIn.h"

namespace yelvo::test {

// Steps the requests and the sync tick as frames would (and `frame` after each step, when given),
// until `done` holds; false after `seconds` (sized for a loaded machine: a suite at twice the cores kept a
// reply from the stand-in server past ten; the bound only ends a wait that would never end).
inline bool Until(const std::function<bool()>& done, double seconds = 60.0,
                  const std::function<void(float)>& frame = {}) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    engine::net::Net::WaitForActivity(10);
    engine::net::Net::Step();
    ServerManager::Instance().Update(0.05f);
    if (frame) frame(0.05f);
  }
  return true;
}

class LiveServerTest : public ServerSyncTest {
 protected:
  static void SetUpTestSuite() {
    login_ = std::make_unique<testsupport::GameServerProcess>();
    testsupport::StartLoginStandIn(*login_);
    server_ = std::make_unique<testsupport::GameServerProcess>();
    testsupport::GameServerProcess::Options options;
    options.extraArgs = {"--test-hooks", "--login-public-key", testsupport::LoginPublicKey(*login_)};
    server_->Start(options);
  }
  static void TearDownTestSuite() {
    server_.reset();
    login_.reset();
  }

  void SetUp() override {
    ServerSyncTest::SetUp();
    ASSERT_TRUE(server_->Running()) << server_->LastError();
    ASSERT_TRUE(login_->Running()) << login_->LastError();
    engine::Clock::UseSystemClock();
    engine::Settings::Set("server_url", server_->BaseUrl());
    SetOnline(true);
  }
  void TearDown() override {
    engine::Settings::Reset();
    ServerSyncTest::TearDown();
  }

  // One enciphered call of the game API, as another install makes it: the answer's code and data (code
  // 0, with a failure, for an answer that is not the wire's).
  struct WireReply {
    int code = 0;
    nlohmann::ordered_json data;
  };
  // To this fixture's server, or to `to` (a second server a test started).
  static WireReply WireCall(const std::string& path, const std::string& cookie, const nlohmann::ordered_json& body,
                            std::string* setCookie = nullptr, const testsupport::GameServerProcess* to = nullptr) {
    auto r = engine::net::WebRequest::Post((to ? to : server_.get())->Url(path), ServerWire::Encipher(body.dump()),
                                           "text/plain");
    if (!cookie.empty()) r->SetRequestHeader("Cookie", cookie);
    r->Send();
    Until([&] { return r->IsDone(); });
    WireReply reply;
    const auto text = ServerWire::DecipherBase64(r->Text());
    const nlohmann::ordered_json doc = text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
    if (!doc.is_object()) {
      ADD_FAILURE() << path << " answered " << r->ResponseCode() << " " << r->Text();
      return reply;
    }
    reply.code = doc.value("code", 0);
    reply.data = doc.contains("data") ? doc["data"] : nlohmann::ordered_json();
    if (setCookie) *setCookie = r->GetResponseHeader("Set-Cookie");
    return reply;
  }

  // A token of the login stand-in for the account `name` (its password set at its first login) on `device`.
  static testsupport::ProvedLogin Prove(const std::string& name, const std::string& device) {
    return testsupport::ProveLogin(*login_, name, "pw-" + name, device);
  }

  static inline std::unique_ptr<testsupport::GameServerProcess> server_;
  static inline std::unique_ptr<testsupport::GameServerProcess> login_;
};

}  // namespace yelvo::test
