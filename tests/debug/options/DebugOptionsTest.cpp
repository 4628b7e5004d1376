// The debug options of the level jump and the level robot: what the console lists, the refusals, the
// jump to a level id over the pack's files, the file-set choice and the robot's start.
#include <gtest/gtest.h>

#include "core/CallTrace.h"
#include "core/CoreTest.h"
#include "core/StaticDataManager.h"
#include "engine/base/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "results/IStarBoxVO.h"
#include "seasonevents/PuzzlePassModel.h"
#include "server/ServerManager.h"
#include "shop/PiggyBankModel.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "debug/options/DebugConsole.h"
#include "debug/options/DebugOptions.h"
#include "shop/UserADDataModel.h"
#include "debug/robot/RobotPassLevelController.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "story/tutorial/GuideManager.h"
#include "support/WordGameModels.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

using Robot = RobotPassLevelController;

class DebugOptionsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    StartWordGameModels();
    Orv::CallTrace::Clear();
  }
  void TearDown() override {
    Robot::ResetStatics();
    DebugOptions::Reset();
    CoreTest::TearDown();
  }
  static DebugOptions& Options() { return DebugOptions::Current(); }
  static GameDataModel& Progress() { return *ObjectManager::GetInstance().gameDataModel; }
  static const Orv::GameDataVO& Line() { return *Progress().GetGameDataVO(GameCSVType::MainLine); }
};

TEST_F(DebugOptionsTest, TheRobotsGroupListsItsFiveOptionsInOrder) {
  std::vector<std::string> robot;
  for (const auto& o : Options().Options())
    if (o.category == "自动关卡测试") robot.push_back(o.member + "|" + o.displayName);
  EXPECT_EQ(robot, (std::vector<std::string>{"AutoPassStartLevel|开始关卡", "AutoPassEndLevel|结束关卡",
                                             "ChallengeStageFileName|关卡类型", "StageFileName|主线关卡文件",
                                             "IsAutoPassLevel|是否自动跑关"}));
  const auto* line = Options().Find("ChallengeStageFileName");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->kind, DebugOptions::Kind::Choice);
  EXPECT_EQ(line->get(), "MainLine");
  line->set("Challenge");
  EXPECT_EQ(Robot::LevelType, GameCSVType::Challenge);
  EXPECT_EQ(Options().Find("IsAutoPassLevel")->get(), "False");
}

// The advert switch only sets the advert record's debug flag, which counts outside release builds.
TEST_F(DebugOptionsTest, TheInterstitialSwitchSetsTheAdvertRecordsDebugFlag) {
  const auto* ban = Options().Find("BanInterstitial");
  ASSERT_NE(ban, nullptr);
  EXPECT_EQ(ban->kind, DebugOptions::Kind::Switch);
  EXPECT_EQ(ban->get(), "False");
  ban->set("True");
  UserADDataModel& ads = *ObjectManager::GetInstance().userADDataModel;
  EXPECT_TRUE(ads.userADDataVO.isDebugADRemoved);
  EXPECT_NE(ads.GetItem(std::string(UserADDataModel::userKey)).value_or("").find("\"isDebugADRemoved\":true"), std::string::npos);
  EXPECT_EQ(ban->get(), "True");
  EXPECT_EQ(ads.GetRemovedTimestamp(), 0) << "the ad-free time is the server's alone";
}

TEST_F(DebugOptionsTest, TheWindowRefusesTheFirstLevelAndAnEndBeforeTheStart) {
  Options().set_AutoPassStartLevel(5);
  Options().set_AutoPassStartLevel(1);
  EXPECT_EQ(Options().AutoPassStartLevel(), 5) << "the first level is played by hand";
  Options().set_AutoPassEndLevel(4);
  EXPECT_EQ(Options().AutoPassEndLevel(), 0) << "an end before the start is refused";
  Options().set_AutoPassEndLevel(5);
  EXPECT_EQ(Options().AutoPassEndLevel(), 5) << "one level is a window";
  Options().Find("AutoPassEndLevel")->set("12");
  EXPECT_EQ(Robot::EndLevelID, 12);
}

TEST_F(DebugOptionsTest, TheJumpFindsALevelIdOverTheFilesAndAnUnknownOneChangesNothing) {
  struct Case {
    int32_t levelId;
    int32_t stage;  // 0: not found
  };
  // From stage 51 on level ids run six behind the stages: three levels of three boards before them.
  for (const Case c : {Case{12, 12}, Case{43, 45}, Case{57, 63}, Case{344, 350}, Case{9999, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.levelId);
    const int32_t before = Line().stage;
    GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
    Options().set_SetStage(c.levelId);
    EXPECT_EQ(GameViewLogicData::m_Instance().m_gameCsvType, GameCSVType::Challenge) << "the line type comes back";
    if (c.stage == 0) {
      EXPECT_EQ(Line().stage, before);
      continue;
    }
    EXPECT_EQ(Line().stage, c.stage);
    EXPECT_EQ(Options().SetStage(), c.levelId);
  }
}

TEST_F(DebugOptionsTest, TheFileChoiceSetsTheDifficultyOfTheMainLineOrTheChallenge) {
  Options().set_StageFileName(StageNameEnum::stage_easy);
  EXPECT_EQ(Progress().StageDifficulty(), "easy");
  EXPECT_EQ(Progress().stageFileName(), "stage_easy");
  EXPECT_EQ(Options().StageFileName(), StageNameEnum::stage_easy);
  Options().set_StageFileName(StageNameEnum::stage);
  EXPECT_EQ(Progress().StageDifficulty(), "");
  Options().set_StageFileName(StageNameEnum::stage_challenge_hard_1);
  EXPECT_EQ(Progress().ChallengeDifficulty(), "hard");
  EXPECT_EQ(Progress().StageDifficulty(), "") << "the main line is left alone";
}

TEST_F(DebugOptionsTest, SwitchingTheRobotOnJumpsToItsFirstLevelAndPlaysIt) {
  int played = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::FROM_MAINUI_TO_STAGE,
      Orv::EventListener::Forever([&](int, const engine::EventData&) { ++played; }, "DebugOptionsTest.Play"));
  Options().set_AutoPassStartLevel(9999);
  Options().Find("IsAutoPassLevel")->set("True");
  EXPECT_FALSE(Robot::IsAutoPassLevel) << "a first level no file holds";
  EXPECT_EQ(played, 0);

  GuideManager& guides = GuideManager::Instance();
  GuideData guide;
  guide.id = 1;
  guide.FileName = "Guide_Robot";
  guides.mGuideList.list = {guide};
  Options().set_AutoPassStartLevel(20);
  Options().set_AutoPassEndLevel(25);
  DebugConsole::ShowPanel();
  Options().set_IsAutoPassLevel(true);
  EXPECT_TRUE(guides.mGuideModel.IsFinish("Guide_Robot")) << "no guide waits for taps the robot never makes";
  EXPECT_TRUE(Robot::IsAutoPassLevel);
  EXPECT_EQ(Line().level_id, 20);
  EXPECT_EQ(played, 1);
  EXPECT_FALSE(DebugConsole::IsPanelShown()) << "the console steps aside for the robot's level";
  Options().set_IsAutoPassLevel(false);
  EXPECT_FALSE(Robot::IsAutoPassLevel);
  EXPECT_EQ(Robot::EndLevelID, 25) << "switching off keeps the window";
}

// Every member the console lists: its kind, category and label, in listing order by category.
TEST_F(DebugOptionsTest, EveryMemberIsListedWithItsKindCategoryAndLabel) {
  using K = DebugOptions::Kind;
  struct Row {
    const char *member, *category, *label;
    K kind;
  };
  const std::vector<Row> expected = {
      {"ErrorPopSwitch", "", "报错弹板", K::Switch},
      {"ClearCache", "", "清楚缓存", K::Action},
      {"SetLang", "", "多语言切换", K::Action},
      {"FinishGuide", "", "一键完成所有指引", K::Action},
      {"ResetLogin", "", "重新连接服务器", K::Action},
      {"UploadData", "", "上传数据", K::Action},
      {"SetLocalFBLogin", "", "设置本地FaceBook登录信息", K::Action},
      {"ChangeId", "", "修改存档ID", K::Action},
      {"PutFood", "", "一键放菜", K::Action},
      {"PullServerActivity", "", "拉取服务器活动数据", K::Action},
      {"ResetFiveStar", "", "重置评分状态", K::Action},
      {"SetCoin", "基础数据修改", "设置金币数", K::Number},
      {"SetMoney", "基础数据修改", "设置充值币数", K::Number},
      {"SetLightning", "基础数据修改", "设置闪电数", K::Number},
      {"SetFinger", "基础数据修改", "设置手指数", K::Number},
      {"SetHint", "基础数据修改", "设置提示数", K::Number},
      {"SetStar", "基础数据修改", "设置贝壳数", K::Number},
      {"SetADStar", "基础数据修改", "设置ADStar数", K::Number},
      {"SetChallengeTicket", "基础数据修改", "设置挑战券", K::Number},
      {"EnergyItemNum", "基础数据修改", "精力值数量", K::Number},
      {"ExchangeItemNum", "基础数据修改", "兑换币数量", K::Number},
      {"EnableFPS", "基础数据修改", "设置FPS", K::Switch},
      {"LevelLanguage", "基础数据修改", "设置主线关卡语言", K::ReadOnly},
      {"SetStage", "基础数据修改", "设置主线关卡数", K::Number},
      {"PiggyBankCoin", "基础数据修改", "设置小猪银行金币数", K::Number},
      {"IsOpenDynamicLevel", "基础数据修改", "开启动态难度", K::Switch},
      {"ExchangeItem", "基础数据修改", "兑换币ID", K::ReadOnly},
      {"SetPuzzlePassLevel", "战令相关修改", "设置战令等级", K::Number},
      {"SetPuzzlePassExp", "战令相关修改", "设置战令经验值", K::Number},
      {"DeviceID", "设备号", "DeviceID", K::Text},
      {"OsSDK_INT", "系统SDK版本", "OsSDK_INT", K::Number},
      {"GameSpeed", "调整倍速", "倍速", K::Decimal},
      {"SetSpeed", "调整倍速", "设置倍速", K::Action},
      {"IsVideoReady", "广告", "视频是否填充", K::ReadOnly},
      {"BanInterstitial", "广告", "\b屏蔽插屏广告", K::Switch},
      {"PlayVideo", "广告", "\b播放", K::Action},
      {"ItemId", "道具", "道具Id", K::Number},
      {"AddItemCount", "道具", "道具个数", K::Number},
      {"UpdateItemCount", "道具", "添加", K::Action},
      {"CookBookId", "<color=#00ff00>食谱</color>", "食谱Id", K::Number},
      {"UpdateCookBook", "<color=#00ff00>食谱</color>", "添加", K::Action},
      {"ResetCookBookData", "重置数据", "重置菜谱数据", K::Action},
      {"StarBoxID", "设置关卡宝箱", "宝箱ID", K::Number},
      {"SetStarBox", "设置关卡宝箱", "设置关卡宝箱", K::Action},
  };
  const std::vector<DebugOptions::Option> listed = Options().Options();
  ASSERT_GE(listed.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].member);
    EXPECT_EQ(listed[i].member, expected[i].member);
    EXPECT_EQ(listed[i].category, expected[i].category);
    EXPECT_EQ(listed[i].displayName, expected[i].label);
    EXPECT_EQ(listed[i].kind, expected[i].kind);
    if (listed[i].kind == K::Action) EXPECT_TRUE(static_cast<bool>(listed[i].run));
    else EXPECT_TRUE(static_cast<bool>(listed[i].get));
  }
  EXPECT_EQ(listed[expected.size()].category, "自动关卡测试") << "the robot's group follows";
}

// A count typed into an item option becomes the count through the inventory; the success line is
// written only when the inventory took the change.
TEST_F(DebugOptionsTest, ItemCountsApplyTheDifferenceAndLogSuccessOnlyWhenTaken) {
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  const auto* coins = Options().Find("SetCoin");
  ASSERT_NE(coins, nullptr);
  const int start = items.GetItemNum(static_cast<int>(EItemID::Coin));
  EXPECT_EQ(coins->get(), std::to_string(start));
  struct Case {
    std::string typed;
    int expected;
    std::string warning;  // the line logged, "" for none
  } cases[] = {
      {std::to_string(start + 250), start + 250, "命令设置添加金币成功:250"},
      {"40", 40, "命令设置添加金币成功:" + std::to_string(40 - start - 250)},
      {"40", 40, ""},
      {"-5", 40, "SetCoin: -5 refused"},
      {"many", 40, "'many' is not a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::vector<std::string> warnings;
    const uint64_t id = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Warning) warnings.push_back(m);
    });
    coins->set(c.typed);
    engine::Debug::RemoveListener(id);
    EXPECT_EQ(items.GetItemNum(static_cast<int>(EItemID::Coin)), c.expected);
    if (c.warning.empty()) {
      EXPECT_TRUE(warnings.empty());
    } else {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
    }
  }
  Options().ItemId = static_cast<int>(EItemID::Hint);
  Options().AddItemCount = 4;
  const int hints = items.GetItemNum(static_cast<int>(EItemID::Hint));
  Options().Find("UpdateItemCount")->run();
  EXPECT_EQ(items.GetItemNum(static_cast<int>(EItemID::Hint)), hints + 4);
}

TEST_F(DebugOptionsTest, ThePiggyBankOnlyFillsAndThePassLevelIsClamped) {
  ObjectManager& models = ObjectManager::GetInstance();
  PiggyBankModel& piggy = *models.piggyBankModel;
  piggy.FullCoinNum = 5000;  // a bank of the shop's size
  const int before = piggy.userPiggyBankVO.CurPiggyBankCoin;
  Options().Find("PiggyBankCoin")->set(std::to_string(before + 30));
  const int filled = piggy.userPiggyBankVO.CurPiggyBankCoin;
  EXPECT_GT(filled, before);
  Options().Find("PiggyBankCoin")->set("0");
  EXPECT_EQ(piggy.userPiggyBankVO.CurPiggyBankCoin, filled) << "a lower value is ignored";

  PuzzlePassModel& pass = *models.puzzlePassModel;
  const int levels = static_cast<int>(pass.GetPuzzlePassVOList().size());
  for (const auto& [typed, level] : std::vector<std::pair<std::string, int>>{{"-3", 0}, {"100000", levels}, {"0", 0}}) {
    SCOPED_TRACE(typed);
    Options().Find("SetPuzzlePassLevel")->set(typed);
    EXPECT_EQ(pass.GetUserCurPuzzlePassLevel(), level);
  }
  const int coins = models.itemDataModel->GetItemNum(static_cast<int>(EItemID::Coin));
  if (pass.GetPuzzlePassCollectItem().id < 1) {
    Options().Find("SetPuzzlePassExp")->set("12");
    EXPECT_EQ(Options().Find("SetPuzzlePassExp")->get(), "0") << "without a pass item there is nothing to count";
  }
  EXPECT_EQ(models.itemDataModel->GetItemNum(static_cast<int>(EItemID::Coin)), coins);
}

TEST_F(DebugOptionsTest, SpeedStarBoxArchiveIdAndTheCacheReachTheirOwners) {
  Options().Find("SetSpeed")->run();
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the held speed starts at 0 and stops scaled time";
  Options().Find("GameSpeed")->set("2.5");
  Options().Find("SetSpeed")->run();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.5f);
  Options().Find("GameSpeed")->set("1");
  Options().Find("SetSpeed")->run();

  GameDataModel& progress = Progress();
  const int32_t box = progress.CurSuccessViewBoxId;
  Options().Find("StarBoxID")->set("987654");
  Options().Find("SetStarBox")->run();
  EXPECT_EQ(progress.CurSuccessViewBoxId, box) << "a box the table lacks changes nothing";
  auto& boxes = StaticDataManager::GetInstance().StarBoxMap;
  if (!boxes.list.empty()) {
    const int32_t id = boxes.list.back().id;
    progress.SaveSuccessViewBox(box, 3);
    Options().StarBoxID = id;
    Options().Find("SetStarBox")->run();
    EXPECT_EQ(progress.CurSuccessViewBoxId, id);
    EXPECT_EQ(progress.CurSuccessViewBoxProgress, 0);
  }

  ServerManager& server = ServerManager::Instance();
  server.serverModel.SetArchiveID(40);
  const int32_t stage = Line().stage;
  server.UploadQueue().emplace_back();
  Options().Find("ChangeId")->run();
  EXPECT_EQ(Line().stage, stage - 1);
  EXPECT_TRUE(server.UploadQueue().empty()) << "the queue is emptied after the progress is saved";
  EXPECT_EQ(server.serverModel.ArchiveID(), 39);

  engine::PlayerPrefs::SetString("some_key", "v");
  Options().Find("ClearCache")->run();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("some_key"));
}

}  // namespace
}  // namespace yelvo::test
