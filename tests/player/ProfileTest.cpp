#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "engine/app/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/NativeBridge.h"
#include "platform/SDKManager.h"
#include "player/PlayerTest.h"

namespace yelvo::test {
namespace {

class ProfileTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    LoadTables();
    Items().InitModel();
  }
  void Reload() {
    LoadTables();
    Items().InitModel();
  }
  static NativeManager& Native() { return *SDKManager::Instance().nativeManager; }
  static void Day(int64_t days) { engine::Clock::SetNowMillis((kNowSeconds + days * 86400) * 1000, false); }
};

TEST_F(ProfileTest, ANewPlayerStartsWithTheFirstRunFlags) {
  Profile().InitModel();
  const UserDataVO& p = Profile().userDataVo;
  EXPECT_TRUE(p.isFirstEnterGame);
  EXPECT_TRUE(p.isPlayFirstStory);
  EXPECT_TRUE(p.isFirstEnterMain);
  EXPECT_FALSE(p.isFinishEnterGame);
  EXPECT_EQ(p.lastRegisterTime, kNowSeconds);
  EXPECT_EQ(p.gameInstallVersion, Native().GetVersionCode());
  EXPECT_EQ(p.LaunchDayCount, 1);
  UserDataVO stored;
  ASSERT_TRUE(stored.FromJsonOverwrite(engine::PlayerPrefs::GetString("USER_DATA")));
  EXPECT_EQ(stored.lastRegisterTime, kNowSeconds);

  Profile().InitUserData();
  EXPECT_EQ(Items().GetItemNum(1001), 300);
  EXPECT_EQ(Items().GetItemNum(2002), 3);
  EXPECT_FALSE(Profile().IsFirstEnterGame());
  EXPECT_NE(Profile().GetEnergyRecoverySign(), 0);
  Profile().InitUserData();
  EXPECT_EQ(Items().GetItemNum(1001), 300) << "granted once";
}

TEST_F(ProfileTest, AStoredTownMapIsMovedToTheCurrentOne) {
  UserDataVO old;
  old.curTownMapID = 1;
  old.lastRegisterTime = 5;
  engine::PlayerPrefs::SetString("USER_DATA", old.ToJson());
  Profile().InitModel();
  EXPECT_EQ(Profile().userDataVo.curTownMapID, 2);
  EXPECT_NE(engine::PlayerPrefs::GetString("USER_DATA").find("\"curTownMapID\":2"), std::string::npos);
  EXPECT_FALSE(Profile().userDataVo.isFirstEnterGame) << "a known player";
}

TEST_F(ProfileTest, AppUpdatesAreFoundPartByPart) {
  Profile().InitModel();
  struct Case {
    const char* saved;
    const char* current;
    bool update;
  } cases[] = {
      {"1.2.9", "1.2.10", true}, {"1.3", "1.2.9", false}, {"1.2", "1.2.0", false},
      {"1.2.x", "1.2.1", true},  {"2.0", "2.0", false},    {"1.9", "1.10", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saved) + " -> " + c.current);
    Profile().userDataVo.gameInstallVersion = c.saved;
    Profile().userDataVo.gameNoticeVersion.clear();
    Orv::NativeBridge::Instance().ScriptAnswer(Orv::NativeBridge::kNativeManager, "getVersionCode", std::string(c.current));
    EXPECT_EQ(Profile().CheckGameInstallVersionUpdate(c.saved), c.update ? c.current : "");
    EXPECT_EQ(Profile().userDataVo.gameInstallVersion, c.update ? c.current : c.saved);
    EXPECT_EQ(Profile().IsPopNotice(), c.update);
  }
}

TEST_F(ProfileTest, LaunchDaysAndLevelsPassedToday) {
  Profile().InitModel();
  Profile().SetLaunch();
  EXPECT_EQ(Profile().userDataVo.LaunchDayCount, 1) << "two starts on one day";
  Profile().AddTodayPassLevelNum();
  Profile().AddTodayPassLevelNum();
  EXPECT_EQ(Profile().GetTodayPassLevelNum(), 2);
  Day(1);
  Profile().SetLaunch();
  EXPECT_EQ(Profile().userDataVo.LaunchDayCount, 2);
  EXPECT_EQ(Profile().GetTodayPassLevelNum(), 0);
  Profile().AddTodayPassLevelNum();
  EXPECT_EQ(Profile().GetTodayPassLevelNum(), 1) << "a new day restarts the count";
}

TEST_F(ProfileTest, TheDailyEnergyResetRunsEvenWithoutInitialItems) {
  Constants({{"EnergyConfig", "1|2"}});  // no "InitialItem"
  Reload();
  Profile().InitModel();
  ExpectErrors errors;
  Profile().InitUserData();
  EXPECT_EQ(errors.Count(), 2) << "the missing constant: its lookup and the grant";
  EXPECT_TRUE(Profile().IsFirstEnterGame()) << "tried again at the next start";
  const int64_t sign = Profile().GetEnergyRecoverySign();
  EXPECT_EQ(sign, kNowSeconds * 1000);
  Profile().SetEnergyBuyNum(2, false);
  Day(0);
  Profile().CheckEnergyReset();
  EXPECT_EQ(Profile().GetEnergyBuyNum(), 2) << "the same day keeps the counters";
  Day(1);
  Profile().CheckEnergyReset();
  EXPECT_EQ(Profile().GetEnergyBuyNum(), 0);
  EXPECT_EQ(Profile().GetEnergyConfig(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(ProfileTest, NamesAndAvatarsAreQueuedOnlyWhenTheyChange) {
  Profile().InitModel();
  Profile().set_UserName("Mira");
  Profile().set_UserName("Mira");
  EXPECT_EQ(Queued("name"), std::vector<std::string>{"\"Mira\""});
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnUserSet(g_user_name").size(), 2u);
  Profile().set_CharacterID(4);
  Profile().set_CharacterID(4);
  EXPECT_EQ(Queued("avatar"), std::vector<std::string>{"4"});
  Profile().SyncHeadServerData("7");
  Profile().SyncNickNameServerData("\"Rin\"");
  EXPECT_EQ(Profile().CharacterID(), 7);
  EXPECT_EQ(Profile().UserName(), "Rin");
  Profile().DataConflictChangeNick("\"Server\"");
  EXPECT_EQ(Queued("name").back(), "\"Rin\"");
  Profile().set_UserId("u-42");
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticManager.SetAccount"),
            std::vector<std::string>{"AnalyticManager.SetAccount(u-42)"});
}

TEST_F(ProfileTest, TheRatingIsOfferedOnlyOnMatchingDevices) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> constants;
    bool shielded;
  } cases[] = {
      {{{"NoRatingSwitch", "0"}}, false},
      {{{"NoRatingSwitch", "1"}, {"NoRatingAppVersion", "1.0.0;2.0.0"}}, false},
      {{{"NoRatingSwitch", "1"}, {"NoRatingAppVersion", "2.0.0"}}, true},
      {{{"NoRatingSwitch", "1"}, {"NoRatingCountry", "de;fr"}, {"NoRatingAppVersion", "1.0.0"}}, true},
      {{{"NoRatingSwitch", "1"}, {"NoRatingCountry", "us"}, {"NoRatingLanguage", "en"}, {"NoRatingVersion", "30;33"}, {"NoRatingAppVersion", "1.0.0"}}, false},
      {{{"NoRatingSwitch", "1"}, {"NoRatingVersion", "30"}, {"NoRatingAppVersion", "1.0.0"}}, true},
  };
  engine::Device::SetCountry("US");
  engine::Device::SetLanguage("English");
  Orv::NativeBridge::Instance().ScriptAnswer(Orv::NativeBridge::kNativeManager, "getVersionCode", std::string("1.0.0"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.constants.back().first + "=" + c.constants.back().second);
    Constants(c.constants);
    LoadTables();
    ExpectErrors quiet;  // unset lists are misses of the constants table
    EXPECT_EQ(Profile().GetRateIsShield(), c.shielded);
  }
}

TEST_F(ProfileTest, TheDebugErrorPopUpShowsOneErrorAtATime) {
  Profile().InitModel();
  SetUpViews();
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_SHOW_ERROR_POP, std::string("boom"));
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("GameNoticeViewLogic").empty()) << "the switch is off";
  Profile().errorPopTipSwitch = true;
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_SHOW_ERROR_POP, std::string("boom"));
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_SHOW_ERROR_POP, std::string("again"));
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_SHOW_ERROR_POP, std::string());
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("GameNoticeViewLogic"),
            std::vector<std::string>{"GameNoticeViewLogic.OnEnter(Error Debug,boom)"});
}

}  // namespace
}  // namespace yelvo::test
