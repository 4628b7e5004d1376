/*
 * Checks third-party sign-in from the bridge call to the stored callback, the account binding and
 * the events. A login stores one callback and calls the bridge; the answer returns later as a
 * message, and a success runs the callback and clears it. Facebook and Apple answers share that
 * one callback. The last tests cover the user managers, which keep a login callback of their own.
 */
#include "platform/ThirdAccountManager.h"

#include <gtest/gtest.h>

#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/net/Net.h"
#include "platform/IUserManager.h"
#include "platform/PlatformTest.h"
#include "server/FacebookModel.h"

namespace yelvo::test {
namespace {

using Answer = Orv::NativeBridge::LoginScript::Answer;

class ThirdAccountManagerTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // Logins are refused without a network, so the reachability is fixed here rather than taken
    // from the machine that runs the tests.
    engine::net::Net::SetReachabilityOverride(engine::net::NetworkReachability::ReachableViaLocalAreaNetwork);
    Sdk().InitSDK();
    listener_ = engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  }
  void TearDown() override {
    // The listener captures this fixture, so it is removed before the rest is torn down; a later
    // log line would otherwise reach a destroyed object.
    engine::Debug::RemoveListener(listener_);
    PlatformTest::TearDown();
  }
  ThirdAccountManager& Accounts() { return *Sdk().thridAccountManager; }
  // The returned callback holds a reference to n and the pointer id, so both must outlive it,
  // including the time it sits stored in the account manager.
  FacebookLoginCallback Count(int& n, std::string* id = nullptr) {
    return FacebookLoginCallback::Forever([&n, id](const FacebookLoginData& d) {
      ++n;
      if (id) *id = d.id;
    });
  }
  FacebookModel& Binding() { return *ObjectManager::GetInstance().facebookModel; }

  std::vector<std::string> lines;
  uint64_t listener_ = 0;
};

TEST_F(ThirdAccountManagerTest, TheTestLoginAnswersAsScripted) {
  struct Case {
    Answer answer;
    int called;
    int events;
    int errors;
    bool failView;
  };
  // A cancel raises the event like a failure but opens no failure view. An empty answer is logged
  // as an error and raises no event. In each case but the success, the callback stays stored.
  const Case cases[] = {
      {Answer::Success, 1, 1, 0, false},
      {Answer::Failure, 0, 1, 0, true},
      // The player left the provider's window: no login, and nothing failed either.
      {Answer::Cancelled, 0, 1, 0, false},
      {Answer::Empty, 0, 0, 1, false},
      {Answer::None, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    Orv::CallTrace::Clear();
    Bridge().login.answer = c.answer;
    EventCounter events(Orv::EventManager::EVENT_FACEBOOK_LOGIN_CALLBACK);
    int called = 0;
    std::string id;
    ExpectErrors errors;
    Accounts().FacebookLogin(Count(called, &id));
    // The bridge is told which object and method take the answer, so these two names must match
    // the receiver or the login would never complete.
    EXPECT_EQ(Bridge().calls.back().Text(), "loginFacebook(SDKMessenger,OnFacebookLoginComplete)");
    Step(10);
    EXPECT_EQ(called, c.called);
    EXPECT_EQ(events.count, c.events);
    EXPECT_EQ(errors.Count(), c.errors);
    EXPECT_EQ(Calls("ThirdAccountManager.OpenFacebookLoginFailView").size(), c.failView ? 1u : 0u);
    EXPECT_EQ(static_cast<bool>(Accounts().facebookLoginCallback), c.called == 0) << "only a success ends the login";
    if (c.called) {
      EXPECT_EQ(id, "test-account-1");
      EXPECT_EQ(Binding().GetFBLoginID(), "test-account-1");
      EXPECT_EQ(Binding().facebookVO.thirdLoginType, ThirdLoginType::Facebook);
      EXPECT_TRUE(Orv::NativeBridge::CallBool(Orv::NativeBridge::kFacebookManager, "isLogin"));
    }
    // The cases share one manager, and an unanswered login still holds references to this pass's
    // called and id. Clearing it here keeps a later answer from writing to variables that are
    // gone.
    Accounts().facebookLoginCallback = {};
  }
}

// Answers carry no link to the login that asked for them; whichever callback is stored at that
// moment gets them. The first login's success arrives after 0.5 s, or 10 frames, when the second
// login has already replaced the callback.
TEST_F(ThirdAccountManagerTest, TheLastOfTwoLoginsIsAnsweredAndARetryAfterAFailureSucceeds) {
  Bridge().login.answer = Answer::Success;
  Bridge().login.delay = 0.5f;
  int first = 0, second = 0;
  Accounts().FacebookLogin(Count(first));
  Bridge().login.answer = Answer::None;
  Accounts().FacebookLogin(Count(second));
  Step(20);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  Bridge().login.delay = 0;
  Bridge().login.answer = Answer::Failure;
  int failedOnce = 0, retry = 0;
  Accounts().FacebookLogin(Count(failedOnce));
  Step(10);
  Bridge().login.answer = Answer::Success;
  // The failure left the first callback stored. The retry overwrites it, so the success counts
  // once for the retry and never for the failed attempt.
  Accounts().FacebookLogin(Count(retry));
  Step(10);
  EXPECT_EQ(failedOnce, 0);
  EXPECT_EQ(retry, 1);
}

TEST_F(ThirdAccountManagerTest, WithoutANetworkNoLoginStartsAndThePendingOneStays) {
  Bridge().login.answer = Answer::None;
  int pending = 0, offline = 0;
  Accounts().FacebookLogin(Count(pending));
  Bridge().offline = true;
  const size_t calls = Bridge().CallsOf(Orv::NativeBridge::kFacebookManager, "loginFacebook").size();
  // The network check comes before the callback is stored. In the other order, a refused login
  // would push out the pending one and its answer would go to the wrong caller.
  Accounts().FacebookLogin(Count(offline));
  EXPECT_EQ(Bridge().CallsOf(Orv::NativeBridge::kFacebookManager, "loginFacebook").size(), calls);
  Bridge().offline = false;
  Accounts().FacebookLoginComplete(R"({"id":"x","isLoginSuccess":true})");
  EXPECT_EQ(pending, 1) << "the earlier login's callback was kept";
  EXPECT_EQ(offline, 0);
}

// The raw Apple id is replaced by its MD5 digest in lower-case hex, 32 characters, both for the
// caller and in the binding.
TEST_F(ThirdAccountManagerTest, AnAppleAccountIsKnownByTheDigestOfItsId) {
  int called = 0;
  std::string id;
  Accounts().FacebookLogin(Count(called, &id));  // the stored callback serves both providers
  Post("OnIOSLoginComplete", R"({"id":"001234.apple.id","token":"apple-secret-token","isLoginSuccess":true})");
  Step(10);
  ASSERT_EQ(called, 1);
  EXPECT_EQ(id, engine::Md5::Hex("001234.apple.id"));
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(Binding().GetFBLoginID(), id);
  EXPECT_EQ(Binding().facebookVO.thirdLoginType, ThirdLoginType::AppleId);
}

TEST_F(ThirdAccountManagerTest, TokensNeverReachTheLog) {
  Bridge().login = {Answer::Success, "fb-77", "https://photo.example/77", "EAAB-secret-token-77", 0, "", ""};
  int called = 0;
  Accounts().FacebookLogin(Count(called));
  Post("OnIOSLoginComplete", R"({"id":"a","token":"apple-secret-token","isLoginSuccess":true})");
  Step(10);
  Orv::UserManager_Android::Instance().LoginFacebookOnComplete(R"({"isLoginSuccess":true,"token":"fb-user-token"})");
  // This proves that a login really ran, since the search below would also pass if no answer had
  // been handled.
  ASSERT_GE(called, 1);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
    // The Facebook and Apple tokens share the text searched for above; this one does not contain
    // it and needs its own search.
    EXPECT_EQ(line.find("fb-user-token"), std::string::npos) << line;
  }
}

TEST_F(ThirdAccountManagerTest, TheDefaultUserManagerLogsInWithTheSampleAccountOnlyInDevelopmentBuilds) {
  // The mode is a static shared with other tests, so it is saved and put back after the loop.
  const GameConstMode saved = GameConst::GAME_MODE;
  for (GameConstMode mode : {GameConstMode::DEBUG, GameConstMode::PREPARE, GameConstMode::RELEASE}) {
    SCOPED_TRACE(static_cast<int>(mode));
    GameConst::GAME_MODE = mode;
    LoginCompletData got;
    int called = 0;
    Orv::UserManager::Instance().LoginFirebase(Orv::LoginFirebaseAction::Forever([&](const LoginCompletData& d) {
      got = d;
      ++called;
    }));
    // The default manager answers inside the call, so no Step is needed. DEBUG and PREPARE give a
    // success with a value, RELEASE a failure with an empty one.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(got.isLoginSuccess, mode != GameConstMode::RELEASE);
    EXPECT_EQ(got.value.empty(), mode == GameConstMode::RELEASE);
  }
  GameConst::GAME_MODE = saved;
}

// The second login replaces the first one's callback. A broken answer reports a failure to it but
// keeps it stored, so the readable answer that follows runs it again and brings second to 2.
TEST_F(ThirdAccountManagerTest, TheAndroidUserManagerKeepsItsLoginUntilAReadableAnswer) {
  auto& users = Orv::UserManager_Android::Instance();
  EXPECT_EQ(&users, &Orv::UserManager_Android::Instance());
  // Messages are addressed by object name, so the manager needs a global object of exactly this
  // name to receive its answers.
  EXPECT_TRUE(engine::GameObject::FindGlobal("UserManager_Android"));
  int first = 0, second = 0;
  LoginCompletData last;
  users.LoginFirebase(Orv::LoginFirebaseAction::Forever([&](const LoginCompletData&) { ++first; }));
  users.LoginFirebase(Orv::LoginFirebaseAction::Forever([&](const LoginCompletData& d) {
    ++second;
    last = d;
  }));
  EXPECT_TRUE(users.isInFirebaseLoginProcess);
  {
    ExpectErrors errors;
    Bridge().PostMessage("UserManager_Android", "LoginFirebaseOnComplete", "not json");
    Step(1);
    EXPECT_EQ(errors.Count(), 1);
  }
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(last.isLoginSuccess);
  EXPECT_TRUE(users.isInFirebaseLoginProcess) << "an unreadable answer leaves the login in process";
  Bridge().PostMessage("UserManager_Android", "LoginFirebaseOnComplete", R"({"isLoginSuccess":true,"value":{"k":1}})");
  Step(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);
  // A value that is a JSON object is handed over as its text, not as an empty string.
  EXPECT_EQ(last.value, R"({"k":1})");
  EXPECT_FALSE(users.isInFirebaseLoginProcess);
  EXPECT_TRUE(users.isFirebaseLogin());
}

}  // namespace
}  // namespace yelvo::test
