// What an account carries to a second home through the stand-in server: the synchronised experiment
// groups (kept in the account's prefs) and the player tags (the "labels" of the save).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/net/Net.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/ABTestManager.h"
#include "platform/ABTestModel.h"
#include "platform/SDKManager.h"
#include "platform/UserTagModel.h"
#include "platform/UserTagVO.h"
#include "platform/ThirdLoginType.h"
#include "server/FacebookModel.h"
#include "server/LiveServerTest.h"

namespace yelvo::test {
namespace {

class AccountRunTest : public LiveServerTest {
 protected:
  void SetUp() override {
    LiveServerTest::SetUp();
    if (HasFatalFailure()) return;
    static int run = 0;
    prefix_ = "account-" + std::to_string(::getpid()) + "-" + std::to_string(++run);
    account_ = prefix_ + "-X";
    Home(prefix_ + "-A", "2");
  }
  // A fresh install on a device whose remote configuration names the challenge group.
  static void Home(const std::string& device, const char* remoteChallenge) {
    engine::Singleton<ServerManager>::Destroy();
    engine::Singleton<NetManager>::Destroy();
    engine::PlayerPrefs::Reset();
    ObjectManager::GetInstance().facebookModel->facebookVO = FacebookVO{};
    SetDeviceId(device);
    NetManager::Instance().Timeout = 2;
    S().InitModelOver();
    SDKManager::Instance().gameConfig = {{"ChallengeTestConfig", remoteChallenge}};
    ExpectErrors absentConstantsAreLogged;
    ObjectManager::GetInstance().abTestModel->InitModel();
    ObjectManager::GetInstance().userTagModel->InitModel();
  }
  // The rebuild of an adopted save runs over frames.
  static bool Until(const std::function<bool()>& done, double seconds = 10.0) {
    return test::Until(done, seconds, [](float dt) {
      Orv::TimeManager::Instance().Update(dt);
      engine::Application::Get().Tick(dt);
    });
  }
  // Logs in, plays on to level 30 (ahead of any new home) and binds the test account.
  void LogInAndBind() {
    S().LoginGameGetServerData();
    ASSERT_TRUE(Until([] { return S().isLoginSuccess && Queue().empty() && !NetManager::Instance().IsSending(); }));
    S().SaveServerItem("levelid", "30");
    S().UpdateDataToServer("items", R"({"1001":500})");
    S().SendServerVoToServer();
    ASSERT_TRUE(Until([] { return Queue().empty() && !NetManager::Instance().IsSending(); }));
    BindAccount();
    ASSERT_TRUE(Until([] { return !S().rebuild && !S().IsSyncServerData && Queue().empty() && !NetManager::Instance().IsSending(); }));
  }
  // The login stand-in's token for the test account on this home's device, bound.
  void BindAccount() {
    const testsupport::ProvedLogin proved = Prove(account_, SDKManager::Instance().nativeManager->GetDeviceID());
    ASSERT_EQ(proved.status, 200);
    FacebookModel& fb = *ObjectManager::GetInstance().facebookModel;
    fb.OnLoginSucceeded(ThirdLoginType::Facebook, proved.id, proved.token);
    S().FacebookBinding();
    ASSERT_TRUE(Until([&] { return !NetManager::Instance().IsSending() && !fb.IsBindingFacebook(); }));
    EXPECT_EQ(fb.GetFBindingID(), proved.id);
  }
  std::string prefix_, account_;  // this test's devices and test account
};

TEST_F(AccountRunTest, AGroupDrawnOnOneHomeIsTakenByTheSecondHomeOfTheAccount) {
  ABTestManager& ab = ABTestManager::Instance();
  EXPECT_EQ(ab.GetChallengeABTestValue(), "2") << "drawn at start-up from the remote configuration";
  LogInAndBind();
  EXPECT_EQ(ab.GetChallengeABTestFromServer(), "2") << "the login uploads the group to the account's prefs";

  // The second home draws a group of its own, then binds the account: the account's save is rebuilt on
  // it and the server's group wins.
  Home(prefix_ + "-B", "1");
  EXPECT_EQ(ab.GetChallengeABTestValue(), "1");
  S().LoginGameGetServerData();
  ASSERT_TRUE(Until([] { return S().isLoginSuccess && Queue().empty() && !NetManager::Instance().IsSending(); }));
  BindAccount();
  ASSERT_TRUE(Until([] { return !S().rebuild && !S().IsSyncServerData; }));
  EXPECT_EQ(ab.GetChallengeABTestValue(), "2");
  EXPECT_EQ(ABTestManager::ChallengeABTestTag(), 2);
  EXPECT_EQ(ObjectManager::GetInstance().abTestModel->GetItem("CHALLENGE_ABTEST_KEY"), "2") << "kept on the device";
}

TEST_F(AccountRunTest, AFreshHomeTakesTheAccountsLabelsAtItsLogin) {
  UserTagModel& tags = *ObjectManager::GetInstance().userTagModel;
  tags.userTagVO->sourceTag = "potential";
  tags.userTagVO->passStageTag = "midCompetence";
  LogInAndBind();
  tags.UploadUserTagToServer(false);
  ASSERT_TRUE(Until([] { return Queue().empty() && !NetManager::Instance().IsSending(); }));

  Home(prefix_ + "-C", "1");
  EXPECT_EQ(tags.userTagVO->sourceTag, "natural");
  S().LoginGameGetServerData();
  ASSERT_TRUE(Until([] { return S().isLoginSuccess && Queue().empty() && !NetManager::Instance().IsSending(); }));
  BindAccount();
  EXPECT_EQ(tags.userTagVO->sourceTag, "potential");
  EXPECT_EQ(tags.userTagVO->passStageTag, "midCompetence");
  EXPECT_EQ(tags.userTagVO->switchTag, "natural");
}

}  // namespace
}  // namespace yelvo::test
