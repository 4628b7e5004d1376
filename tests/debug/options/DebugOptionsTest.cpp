// The debug options of the level jump and the level robot: what the console lists, the refusals, the
// jump to a level id over the pack's files, the file-set choice and the robot's start.
#include <gtest/gtest.h>

#include "core/CallTrace.h"
#include "core/CoreTest.h"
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

}  // namespace
}  // namespace yelvo::test
