/*
 * Drives the Android notice manager against NoticeBridge and checks what reaches the schedule file
 * and what a new run still knows. Requests go in through the manager and come back through
 * NoticeBridge::Read, with the clock held at a fixed second. Permission answers are scripted on
 * the bridge singleton, asked for through SetPushState and visible only after a stepped frame.
 */
#include "platform/NoticeManager.h"

#include <gtest/gtest.h>

#include "engine/base/Singleton.h"
#include "engine/store/Files.h"
#include "platform/NoticeBridge.h"
#include "platform/PlatformTest.h"

namespace yelvo::test {
namespace {

class NoticeManagerTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // The platform is chosen before InitSDK; the first test asserts that the manager is then a
    // NoticeManager_Android.
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    Sdk().InitSDK();
    // Schedule() subtracts this same second, so a notice asked for in 600 s is stored as
    // 1700000600 and printed as 600.
    engine::Clock::SetNowMillis(int64_t{1700000000} * 1000, false);
    std::error_code ec;
    std::filesystem::remove(NoticeBridge::FilePath(), ec);
  }
  static NoticeManager& Notices() { return *Sdk().noticeManager; }
  static std::vector<std::string> Schedule() {
    std::vector<std::string> out;
    for (const auto& e : NoticeBridge::Read()) out.push_back(e.tag + "@" + std::to_string(e.fireAt - 1700000000) + ":" + e.text);
    return out;
  }
};

TEST_F(NoticeManagerTest, TheScheduleFileKeepsOneEntryPerTag) {
  ASSERT_NE(dynamic_cast<NoticeManager_Android*>(&Notices()), nullptr);
  Notices().SetNotification("86400", "101", "A word is waiting");
  Notices().SetNotification("600", "102", "Built");
  Notices().SetNotification("300", "101", "Still waiting");
  // Setting 101 again drops its 86400 entry and appends the new one, so 102 now comes first.
  EXPECT_EQ(Schedule(), (std::vector<std::string>{"102@600:Built", "101@300:Still waiting"}));
  Notices().RemoveNotification("101");
  Notices().RemoveNotification("103");  // nothing pending: nothing changes
  EXPECT_EQ(Schedule(), std::vector<std::string>{"102@600:Built"});
  EXPECT_FALSE(engine::Files::Exists(NoticeBridge::FilePath() + ".tmp~")) << "replaced through a rename";
}

TEST_F(NoticeManagerTest, ABrokenScheduleFileIsLoggedAndCountsAsEmpty) {
  std::filesystem::create_directories(std::filesystem::path(NoticeBridge::FilePath()).parent_path());
  // The JSON stops after a key and cannot be parsed; the next SetNotification must replace this
  // text, not add to it.
  ASSERT_TRUE(engine::Files::WriteAllText(NoticeBridge::FilePath(), "[{\"tag\":\"101\",\"fireAt\":"));
  ExpectErrors errors;
  EXPECT_TRUE(NoticeBridge::Read().empty());
  Notices().SetNotification("60", "102", "Built");
  EXPECT_EQ(Schedule(), std::vector<std::string>{"102@60:Built"});
  EXPECT_GE(errors.Count(), 1);
}

TEST_F(NoticeManagerTest, ThePermissionAnswerIsReadOnTheNextFrame) {
  for (const char* answer : {"granted", "refused"}) {
    SCOPED_TRACE(answer);
    NoticeBridge::Instance().pushAnswer = answer;
    // The singleton outlives each pass, so the grant from the first answer has to be cleared
    // before the refusal.
    NoticeBridge::Instance().pushGranted = false;
    Sdk().SetPushState(true, "default");
    EXPECT_FALSE(Notices().GetPushState()) << "not inside the request";
    Step(1);
    EXPECT_EQ(Notices().GetPushState(), std::string(answer) == "granted");
  }
  Sdk().SetPushState(false, "default");
  EXPECT_FALSE(Notices().GetPushState());
}

// The player's answer is the device's, not the run's: a new run reads what the last one was told, and a
// broken record reads as not allowed, with an error.
TEST_F(NoticeManagerTest, ThePermissionAnswerOutlivesTheRun) {
  // Destroying the singleton drops its memory, the scripted answer included, so the next read can
  // only rely on what was stored.
  const auto newRun = [] { engine::Singleton<NoticeBridge>::Destroy(); };
  for (const char* answer : {"granted", "refused"}) {
    SCOPED_TRACE(answer);
    NoticeBridge::Instance().pushAnswer = answer;
    Sdk().SetPushState(true, "default");
    Step(1);
    newRun();
    EXPECT_EQ(Notices().GetPushState(), std::string(answer) == "granted");
  }
  NoticeBridge::Instance().pushAnswer = "granted";
  Sdk().SetPushState(true, "default");
  Step(1);
  // No frame is stepped after this, so switching off must already be on record when the bridge
  // goes.
  Sdk().SetPushState(false, "default");
  newRun();
  EXPECT_FALSE(Notices().GetPushState()) << "switched off before the quit";

  ASSERT_TRUE(engine::Files::WriteAllText(
      (std::filesystem::path(NoticeBridge::FilePath()).parent_path() / NoticeBridge::kPermissionFileName).string(), "{\"granted\": tr"));
  ExpectErrors errors;
  newRun();
  EXPECT_FALSE(Notices().GetPushState());
  EXPECT_GE(errors.Count(), 1);
}

TEST_F(NoticeManagerTest, TheOpeningNotificationAndTheToken) {
  EXPECT_EQ(Notices().GetPushOpenValue(), "-1");
  Bridge().pushOpenTag = "101";
  EXPECT_EQ(Notices().GetPushOpenValue(), "101");
  EXPECT_EQ(Notices().GetFCMTokenID(), "desktop-no-push-token");
  // The base manager ignores the bridge: the tag is still 101 there, yet it answers -1.
  NoticeManager neutral;
  EXPECT_FALSE(neutral.GetPushState());
  EXPECT_EQ(neutral.GetPushOpenValue(), "-1");
}

}  // namespace
}  // namespace yelvo::test
