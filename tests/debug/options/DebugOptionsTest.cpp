// The debug options of the level jump and the level robot: what the console lists, the refusals, the
// jump to a level id over the pack's files, the file-set choice and the robot's start.
#include <gtest/gtest.h>

#include <map>

#include "boot/BootTest.h"
#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"
#include "minigames/wheel/WheelModel.h"
#include <functional>
#include "minigames/diceboard/RichManGiftModel.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "challenge/ChallengeLevelModel.h"
#include "engine/app/Screen.h"
#include "platform/UserTagModel.h"
#include "platform/UserTagVO.h"
#include "activities/MailModel.h"
#include "activities/IMailVO.h"
#include "core/StoryDataManager.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NpcManager.h"
#include "restaurant/NpcModel.h"
#include "skins/ChangeClothViewLogic.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "core/IStoryItem.h"
#include "story/VxStoryManager.h"
#include <algorithm>
#include "ui/ViewManager.h"
#include "core/CoreTest.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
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

// Runs debug options against live game models and checks the result in the model that owns the
// value. Options are mostly reached as the console reaches them, by member name through Find, with
// typed text going into set, actions started by run and the shown text coming from get; some tests
// use the typed setters or fields directly. Several options only hold a value until a separate
// action applies it, so the order of set and run matters. Robot settings and held option values
// are shared between tests, which is why the teardown resets both.
class DebugOptionsTest : public CoreTest {
 protected:
  // The base set-up has to come first because the models are started on top of it. The call trace
  // is cleared last, so nothing recorded while the models were starting is left in it.
  void SetUp() override {
    CoreTest::SetUp();
    StartWordGameModels();
    Orv::CallTrace::Clear();
  }
  // The robot's window, line type and running flag are statics and the options are one shared
  // object, so without these resets a value typed in one test would be the starting value of the
  // next. The base teardown runs last, in reverse of the set-up.
  void TearDown() override {
    Robot::ResetStatics();
    DebugOptions::Reset();
    CoreTest::TearDown();
  }
  static DebugOptions& Options() { return DebugOptions::Current(); }
  static GameDataModel& Progress() { return *ObjectManager::GetInstance().gameDataModel; }
  // The record is looked up again on each call, so a read after a jump sees the new progress. A
  // test that needs the old value copies the number out before it acts. The main line's record
  // must exist, because the result is dereferenced unchecked.
  static const Orv::GameDataVO& Line() { return *Progress().GetGameDataVO(GameCSVType::MainLine); }

  // One expected line of the console's list. The texts are plain pointers, so a category built as
  // a std::string must be a named local that outlives the rows.
  struct Row {
    const char *member, *category, *label;
    DebugOptions::Kind kind;
  };
  // The listed options from index `first` on are `expected`, in order, each with its getter or action.
  static void ExpectListedFrom(size_t first, const std::vector<Row>& expected) {
    // Positions are compared, not just membership: an option inserted in the middle of a group
    // shifts the ones after it and fails from that row on.
    const std::vector<DebugOptions::Option> listed = Options().Options();
    // A fatal assertion in a helper returns from the helper only; the calling test goes on with
    // its next line.
    ASSERT_GE(listed.size(), first + expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      const DebugOptions::Option& o = listed[first + i];
      SCOPED_TRACE(expected[i].member);
      EXPECT_EQ(o.member, expected[i].member);
      EXPECT_EQ(o.category, expected[i].category);
      EXPECT_EQ(o.displayName, expected[i].label);
      EXPECT_EQ(o.kind, expected[i].kind);
      // An action has something to run and nothing to show, while the other kinds must have a
      // getter, since the console displays their value. Setters are not checked here, as read-only
      // options share this branch.
      if (o.kind == DebugOptions::Kind::Action) EXPECT_TRUE(static_cast<bool>(o.run));
      else EXPECT_TRUE(static_cast<bool>(o.get));
    }
  }
};

// The group is gathered by category from the whole list, so this test holds wherever the group
// stands, while the order inside it still counts.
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
  // A choice is set by the enumerator's name as text, the same text its getter returns. The setter
  // writes the robot's static line type at once, with no action needed.
  line->set("Challenge");
  EXPECT_EQ(Robot::LevelType, GameCSVType::Challenge);
  EXPECT_EQ(Options().Find("IsAutoPassLevel")->get(), "False");
}

// The notification is a plain callback slot that may be empty. It fires only for an explicit
// OnPropertyChanged call and passes the options object itself as sender.
TEST_F(DebugOptionsTest, PropertyChangedReachesAnAttachedListenerOnly) {
  DebugOptions& options = Options();
  options.PropertyChanged = nullptr;
  options.OnPropertyChanged("SetCoin");  // nobody listens: nothing happens
  std::vector<std::string> names;
  const void* from = nullptr;
  options.PropertyChanged = [&](const void* sender, const std::string& name) {
    from = sender;
    names.push_back(name);
  };
  options.OnPropertyChanged("SetCoin");
  // The listener is still attached here, so the single name expected below proves that setting an
  // option through its entry stays silent.
  Options().Find("SetCoin")->set("5");  // no option raises it
  options.PropertyChanged = nullptr;
  EXPECT_EQ(names, std::vector<std::string>{"SetCoin"});
  EXPECT_EQ(from, &options);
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
  // Looks into the stored text as well as the live record: the switch has to save the flag, not
  // merely change it in memory.
  EXPECT_NE(ads.GetItem(std::string(UserADDataModel::userKey)).value_or("").find("\"isDebugADRemoved\":true"), std::string::npos);
  EXPECT_EQ(ban->get(), "True");
  EXPECT_EQ(ads.GetRemovedTimestamp(), 0) << "the ad-free time is the server's alone";
}

// The setters refuse a bad value silently and keep the old one. With the start at 5, a new start
// of 1 leaves 5, an end of 4 leaves the initial 0, and an end of 5 is taken because the bounds may
// be equal.
TEST_F(DebugOptionsTest, TheWindowRefusesTheFirstLevelAndAnEndBeforeTheStart) {
  Options().set_AutoPassStartLevel(5);
  Options().set_AutoPassStartLevel(1);
  EXPECT_EQ(Options().AutoPassStartLevel(), 5) << "the first level is played by hand";
  Options().set_AutoPassEndLevel(4);
  EXPECT_EQ(Options().AutoPassEndLevel(), 0) << "an end before the start is refused";
  Options().set_AutoPassEndLevel(5);
  EXPECT_EQ(Options().AutoPassEndLevel(), 5) << "one level is a window";
  // The same setting through the console's text path, read from the robot's own static to show
  // that the option keeps no separate copy.
  Options().Find("AutoPassEndLevel")->set("12");
  EXPECT_EQ(Robot::EndLevelID, 12);
}

// The typed number is a level id, while the progress record advances by stage, and the two drift
// apart where a level has several boards. Level 12 is stage 12, level 43 is already stage 45, and
// level 57 is stage 63. Ids 9999 and 0 match no level.
TEST_F(DebugOptionsTest, TheJumpFindsALevelIdOverTheFilesAndAnUnknownOneChangesNothing) {
  struct Case {
    int32_t levelId;
    int32_t stage;  // 0: not found
  };
  // From stage 51 on level ids run six behind the stages: three levels of three boards before them.
  for (const Case c : {Case{12, 12}, Case{43, 45}, Case{57, 63}, Case{344, 350}, Case{9999, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.levelId);
    const int32_t before = Line().stage;
    // The current line type is set to the challenge on purpose: the jump works on the main line,
    // so a jump that left its own line type behind would show up in the check after it.
    GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
    Options().set_SetStage(c.levelId);
    EXPECT_EQ(GameViewLogicData::m_Instance().m_gameCsvType, GameCSVType::Challenge) << "the line type comes back";
    if (c.stage == 0) {
      EXPECT_EQ(Line().stage, before);
      continue;
    }
    EXPECT_EQ(Line().stage, c.stage);
    // The getter answers in level ids too: after the jump to 57 the record holds stage 63, but the
    // option reads 57.
    EXPECT_EQ(Options().SetStage(), c.levelId);
  }
  // A jump counts as a won level for the in-level wheel: its level count starts again.
  WheelModel& wheel = *ObjectManager::GetInstance().wheelModel;
  // Starts from 3 so that the 0 read after the jump can only be the jump's doing.
  wheel.wheelSaveData.LevelSpinTime = 3;
  Options().set_SetStage(12);
  EXPECT_EQ(wheel.GetLevelWheelData().LevelSpinTime, 0);
}

// One choice serves two lines and the chosen name decides which: stage_easy and stage set the main
// line's difficulty to "easy" and "", while stage_challenge_hard_1 sets the challenge's to "hard".
TEST_F(DebugOptionsTest, TheFileChoiceSetsTheDifficultyOfTheMainLineOrTheChallenge) {
  Options().set_StageFileName(StageNameEnum::stage_easy);
  EXPECT_EQ(Progress().StageDifficulty(), "easy");
  EXPECT_EQ(Progress().stageFileName(), "stage_easy");
  EXPECT_EQ(Options().StageFileName(), StageNameEnum::stage_easy);
  Options().set_StageFileName(StageNameEnum::stage);
  EXPECT_EQ(Progress().StageDifficulty(), "");
  // The main line was put back to "" just before, so a challenge choice that also wrote there
  // would leave "hard" in the check below.
  Options().set_StageFileName(StageNameEnum::stage_challenge_hard_1);
  EXPECT_EQ(Progress().ChallengeDifficulty(), "hard");
  EXPECT_EQ(Progress().StageDifficulty(), "") << "the main line is left alone";
}

// Switching on is a sequence that can be refused: the first level must be found before the guides
// are finished, the progress jumps, the play event is raised and the console hides. A refusal
// leaves the running flag off and raises no event.
TEST_F(DebugOptionsTest, SwitchingTheRobotOnJumpsToItsFirstLevelAndPlaysIt) {
  int played = 0;
  // Counts the event that takes the player from the main screen into a level. The count tells a
  // real start from a mere change of the flag.
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::FROM_MAINUI_TO_STAGE,
      Orv::EventListener::Forever([&](int, const engine::EventData&) { ++played; }, "DebugOptionsTest.Play"));
  // The setter takes 9999 because it only compares against the window's rules; whether a file
  // holds the level is found out when the robot is switched on.
  Options().set_AutoPassStartLevel(9999);
  Options().Find("IsAutoPassLevel")->set("True");
  EXPECT_FALSE(Robot::IsAutoPassLevel) << "a first level no file holds";
  EXPECT_EQ(played, 0);

  GuideManager& guides = GuideManager::Instance();
  GuideData guide;
  guide.id = 1;
  guide.FileName = "Guide_Robot";
  // The guide list is replaced by one unfinished guide, so the check for it after the start does
  // not depend on which guides the game's tables hold.
  guides.mGuideList.list = {guide};
  Options().set_AutoPassStartLevel(20);
  Options().set_AutoPassEndLevel(25);
  // The panel is opened first, otherwise finding it hidden after the start would prove nothing.
  DebugConsole::ShowPanel();
  Options().set_IsAutoPassLevel(true);
  EXPECT_TRUE(guides.mGuideModel.IsFinish("Guide_Robot")) << "no guide waits for taps the robot never makes";
  EXPECT_TRUE(Robot::IsAutoPassLevel);
  // Compares the level id and not the stage, since the robot's window is given in level ids.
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
  // The list is the console's contract from index 0 on, so a new option needs its row at the same
  // place here. Labels are compared byte for byte: the two that begin with \b carry a real
  // backspace character, which must stay in both places.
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
  ExpectListedFrom(0, expected);
  // Pins the end of the group as well. An option added after the last row would pass the
  // comparison by position but push StoryID one place further.
  EXPECT_EQ(Options().Options()[expected.size()].member, "StoryID") << "the story and town groups follow";
}

TEST_F(DebugOptionsTest, TheStoryTownAndRestaurantGroupsAreListedWithTheirKindsCategoriesAndLabels) {
  using K = DebugOptions::Kind;
  // These category texts are named locals because the rows below keep only pointers into them. The
  // colour tags and dashes belong to the category's key and are compared as they stand.
  const std::string npcStory = "<color=#00ff00>NPC故事</color>", employ = "<color=#00ff00>NPC雇佣</color>";
  const std::string mask = "<color=#00ff00>当前屏蔽层</color>", cloth = "----------换装----------";
  const std::string mail = "----------邮件----------";
  // A value and the action that applies it sit next to each other, as with StoryID and
  // PlayNewStory or RefeshInterval and SetNpcInterval. Odd spellings such as RefeshInterval are
  // the lookup keys, so changing one here means changing it in the option list and in the tests
  // that find it.
  const std::vector<Row> expected = {
      {"StoryID", "播放剧情", "剧情ID", K::Number},
      {"StoryTest", "播放剧情", "解析剧情测试", K::Action},
      {"PlayNewStory", "播放剧情", "播放新剧情", K::Action},
      {"StoryStory", "播放剧情", "跳过剧情", K::Action},
      {"IsTaskDebug", "任务", "状态", K::ReadOnly},
      {"SetTaskDebug", "任务", "任务debug", K::Action},
      {"TaskDay", "任务天数", "任务天数", K::Number},
      {"TaskIndex", "任务天数", "第几个任务", K::Number},
      {"SetTaskDay", "任务天数", "设置", K::Action},
      {"DialogType", "自动跑任务", "对话方式", K::Choice},
      {"IsRunAutoRunTask", "自动跑任务", "状态", K::ReadOnly},
      {"TimerScale", "自动跑任务", "速度倍率", K::Number},
      {"mCosPlayType", "自动跑任务", "装扮类型", K::Choice},
      {"StartAutoTask", "自动跑任务", "开启", K::Action},
      {"StopAutoTask", "自动跑任务", "停止", K::Action},
      {"GuideID", "-指引-", "开启ID", K::Number},
      {"OpenGuide", "-指引-", "开启指引", K::Action},
      {"RemoveGuideId", "-指引-", "重置ID", K::Number},
      {"ResetGuideData", "-指引-", "重置指引", K::Action},
      {"CharacterId", "人物", "人物ID", K::Number},
      {"CreateCharacter", "人物", "添加", K::Action},
      {"SlotId", "插槽", "插槽Id", K::Number},
      {"UnlockSlot", "插槽", "解锁", K::Action},
      {"UnlockAllSlot", "解锁所有插槽", "解锁所有", K::Action},
      {"OpenMapPart", "开启地图", "开启区域", K::Choice},
      {"TownMapUnLock", "开启地图", "R1解锁", K::Action},
      {"TownMapCanOpen", "开启地图", "R1可开启", K::Action},
      {"NpcStoryTestValue", npcStory.c_str(), "TEST:", K::Number},
      {"ClearNPCStoryData", npcStory.c_str(), "清除对话", K::Action},
      {"ClearNPCStoryAnswerNum", npcStory.c_str(), "清除答题数", K::Action},
      {"NpcSlotID", employ.c_str(), "npc插槽:插槽ID", K::Number},
      {"NpcSlotNpcID", employ.c_str(), "npc插槽:npcID", K::Number},
      {"UnlockNpcSlot", employ.c_str(), "npc插槽:只解锁", K::Action},
      {"SetNpcSlotNpc", employ.c_str(), "npc插槽:解锁并使用npc", K::Action},
      {"ClearNpcEmployData", employ.c_str(), "清除雇佣数据", K::Action},
      {"ClearSceneEvent", "<color=#00ff00>事件系统</color>", "清数据", K::Action},
      {"RefeshInterval", "Npc刷新", "刷新间隔", K::Number},
      {"SpecialMax", "Npc刷新", "特殊NPC最大数量", K::Number},
      {"NormalMax", "Npc刷新", "普通NPC最大数量", K::Number},
      {"SetNpcInterval", "Npc刷新", "设置刷新间隔", K::Action},
      {"SetSpecialMax", "Npc刷新", "设置特殊NPC", K::Action},
      {"SetNormalMax", "Npc刷新", "设置普通NPC", K::Action},
      {"ViewName", "打开指定界面", "界面名字", K::Text},
      {"OpenView", "打开指定界面", "打开", K::Action},
      {"CloseView", "打开指定界面", "关闭", K::Action},
      {"GetMaskLayerState", mask.c_str(), "显示状态", K::ReadOnly},
      {"SetMaskLayerHide", mask.c_str(), "设置隐藏", K::Action},
      {"DownLoadFinish", "<color=#00ff00>下载状态</color>", "是否完成", K::ReadOnly},
      {"DebugChangeClothCharacterID", cloth.c_str(), "CharacterID", K::Choice},
      {"ChangeClothUnlock_npcID", cloth.c_str(), "解锁:npcID", K::ReadOnly},
      {"ChangeClothUnlock_characterID", cloth.c_str(), "解锁:characterID", K::ReadOnly},
      {"ShowChangeClothView", cloth.c_str(), "打开换装界面", K::Action},
      {"DebugRemoveChangeClothData", cloth.c_str(), "删除换装数据", K::Action},
      {"SendActivityMailReward", mail.c_str(), "奖励配置", K::Text},
      {"SendActivityMailShowView", mail.c_str(), "奖励配置", K::Switch},
      {"MailReplacementOrder", mail.c_str(), "补单邮件", K::Switch},
      {"SendActivityMail", mail.c_str(), "发活动邮件", K::Action},
      {"LanguageCheckView", "----------多语言字母----------", "多语言字母检测", K::Action},
      {"OpenLastView", "多语言UI测试", "打开上次关闭面板", K::Switch},
  };
  const std::vector<DebugOptions::Option> listed = Options().Options();
  // The group is located by its first member instead of a fixed index, so a longer group before it
  // does not break this test. If StoryID were missing, the index would end at the list's size and
  // the size check in the helper would fail.
  size_t first = 0;
  while (first < listed.size() && listed[first].member != "StoryID") ++first;
  ExpectListedFrom(first, expected);
  // The neighbour is read by index on the next line, so the list must be known to go on past this
  // group.
  ASSERT_LT(first + expected.size(), listed.size());
  EXPECT_EQ(listed[first + expected.size()].member, "SignInLevel") << "the experiment groups follow";
}

// A count typed into an item option becomes the count through the inventory; the success line is
// written only when the inventory took the change.
TEST_F(DebugOptionsTest, ItemCountsApplyTheDifferenceAndLogSuccessOnlyWhenTaken) {
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  const auto* coins = Options().Find("SetCoin");
  ASSERT_NE(coins, nullptr);
  const int start = items.GetItemNum(static_cast<int>(EItemID::Coin));
  EXPECT_EQ(coins->get(), std::to_string(start));
  // The cases run in order on one inventory and build on each other. The first raises the count by
  // 250, the second lowers it to 40 and logs a negative difference, the third finds nothing to
  // change, and the last two are refused with the count still at 40.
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
    // Successes and refusals both arrive as warnings, so other log types are ignored. The listener
    // is attached only around the set call, which keeps warnings from elsewhere out of the count.
    const uint64_t id = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Warning) warnings.push_back(m);
    });
    coins->set(c.typed);
    // The listener writes into a vector that lives for one pass of the loop, so it has to be
    // removed before that pass ends.
    engine::Debug::RemoveListener(id);
    EXPECT_EQ(items.GetItemNum(static_cast<int>(EItemID::Coin)), c.expected);
    if (c.warning.empty()) {
      EXPECT_TRUE(warnings.empty());
    } else {
      ASSERT_EQ(warnings.size(), 1u);
      // The expected text is searched for inside the message, so the logged line may carry more
      // around it.
      EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
    }
  }
  // This pair of values works differently from the count fields: the action adds AddItemCount to
  // what is there, so 4 means four more hints and not a count of four.
  Options().ItemId = static_cast<int>(EItemID::Hint);
  Options().AddItemCount = 4;
  const int hints = items.GetItemNum(static_cast<int>(EItemID::Hint));
  Options().Find("UpdateItemCount")->run();
  EXPECT_EQ(items.GetItemNum(static_cast<int>(EItemID::Hint)), hints + 4);
}

// Each count field sets its own item and logs its own line; the other items stay.
TEST_F(DebugOptionsTest, EachCountFieldSetsItsOwnItem) {
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  // The item ids are written as numbers rather than taken from the enumeration, so the test also
  // notices if a field is tied to another id.
  struct Case {
    const char* member;
    int item;
    const char* log;
  } cases[] = {
      {"SetCoin", 1001, "命令设置添加金币成功:"},         {"SetMoney", 1004, "命令设置添加充值币成功:"},
      {"SetLightning", 2001, "命令设置添加闪电成功:"},    {"SetFinger", 2003, "命令设置添加手指成功:"},
      {"SetHint", 2002, "命令设置添加提示成功:"},         {"SetStar", 1002, "命令设置添加贝壳成功:"},
      {"SetADStar", 1050, "命令设置ADStar成功:"},         {"SetChallengeTicket", 1017, "命令设置添加挑战券成功:"},
      {"EnergyItemNum", 1012, "命令设置精力值数量成功:"},
  };
  int step = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    const auto* field = Options().Find(c.member);
    ASSERT_NE(field, nullptr);
    std::map<int, int> before;
    // The snapshot is taken anew for each field, because the fields before it have already changed
    // their own items.
    for (const Case& o : cases) before[o.item] = items.GetItemNum(o.item);
    // Each field gets its own difference, from 3 for the first to 11 for the ninth, so a log line
    // or count that belongs to another field cannot match by chance.
    const int delta = 3 + step++;
    std::vector<std::string> warnings;
    const uint64_t id = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Warning) warnings.push_back(m);
    });
    field->set(std::to_string(before[c.item] + delta));
    engine::Debug::RemoveListener(id);
    // Goes over all nine items, the target included: only the field's own item may move, by
    // exactly the difference.
    for (const Case& o : cases)
      EXPECT_EQ(items.GetItemNum(o.item), before[o.item] + (o.item == c.item ? delta : 0)) << "item " << o.item;
    EXPECT_EQ(field->get(), std::to_string(before[c.item] + delta));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(std::string(c.log) + std::to_string(delta)), std::string::npos) << warnings[0];
  }
}

// Two setters with limits of their own. The bank takes increases only, while the pass level can
// move both ways but stays between 0 and the number of levels in the table.
TEST_F(DebugOptionsTest, ThePiggyBankOnlyFillsAndThePassLevelIsClamped) {
  ObjectManager& models = ObjectManager::GetInstance();
  PiggyBankModel& piggy = *models.piggyBankModel;
  piggy.FullCoinNum = 5000;  // a bank of the shop's size
  const int before = piggy.userPiggyBankVO.CurPiggyBankCoin;
  Options().Find("PiggyBankCoin")->set(std::to_string(before + 30));
  // Only a rise is required, not exactly 30, and the value reached is kept as the reference for
  // the refused lower one.
  const int filled = piggy.userPiggyBankVO.CurPiggyBankCoin;
  EXPECT_GT(filled, before);
  Options().Find("PiggyBankCoin")->set("0");
  EXPECT_EQ(piggy.userPiggyBankVO.CurPiggyBankCoin, filled) << "a lower value is ignored";

  PuzzlePassModel& pass = *models.puzzlePassModel;
  const int levels = static_cast<int>(pass.GetPuzzlePassVOList().size());
  // Ordered so that each result differs from the one before where it matters: -3 gives 0, 100000
  // gives the last level, and the final 0 shows that the level can be lowered again from the top.
  for (const auto& [typed, level] : std::vector<std::pair<std::string, int>>{{"-3", 0}, {"100000", levels}, {"0", 0}}) {
    SCOPED_TRACE(typed);
    Options().Find("SetPuzzlePassLevel")->set(typed);
    EXPECT_EQ(pass.GetUserCurPuzzlePassLevel(), level);
  }
  const int coins = models.itemDataModel->GetItemNum(static_cast<int>(EItemID::Coin));
  // Applies only while the pass has no item to collect. The experience is counted in that item, so
  // with an id below 1 the typed 12 has nowhere to go and the getter stays at 0.
  if (pass.GetPuzzlePassCollectItem().id < 1) {
    Options().Find("SetPuzzlePassExp")->set("12");
    EXPECT_EQ(Options().Find("SetPuzzlePassExp")->get(), "0") << "without a pass item there is nothing to count";
  }
  // Neither the level changes nor the experience attempt may spill over into the coins.
  EXPECT_EQ(models.itemDataModel->GetItemNum(static_cast<int>(EItemID::Coin)), coins);
}

// Several small actions, each checked at the object it changes. Speed and box id are held values,
// so typing them does nothing until SetSpeed or SetStarBox runs.
TEST_F(DebugOptionsTest, SpeedStarBoxArchiveIdAndTheCacheReachTheirOwners) {
  Options().Find("SetSpeed")->run();
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the held speed starts at 0 and stops scaled time";
  Options().Find("GameSpeed")->set("2.5");
  Options().Find("SetSpeed")->run();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.5f);
  // The time scale belongs to the engine and not to the options, so it is brought back to 1
  // through the same two steps before the test goes on.
  Options().Find("GameSpeed")->set("1");
  Options().Find("SetSpeed")->run();

  GameDataModel& progress = Progress();
  const int32_t box = progress.CurSuccessViewBoxId;
  Options().Find("StarBoxID")->set("987654");
  Options().Find("SetStarBox")->run();
  EXPECT_EQ(progress.CurSuccessViewBoxId, box) << "a box the table lacks changes nothing";
  auto& boxes = StaticDataManager::GetInstance().StarBoxMap;
  // The known-box half depends on the table having rows; with an empty table only the refusal
  // above is checked.
  if (!boxes.list.empty()) {
    const int32_t id = boxes.list.back().id;
    // Gives the old box a progress of 3 first, so the 0 after the change shows that choosing a box
    // restarts its progress.
    progress.SaveSuccessViewBox(box, 3);
    Options().StarBoxID = id;
    Options().Find("SetStarBox")->run();
    EXPECT_EQ(progress.CurSuccessViewBoxId, id);
    EXPECT_EQ(progress.CurSuccessViewBoxProgress, 0);
  }

  ServerManager& server = ServerManager::Instance();
  // Changing the archive id moves two numbers down by one: the main line's stage and the archive
  // id, here from 40 to 39.
  server.serverModel.SetArchiveID(40);
  const int32_t stage = Line().stage;
  // Puts an entry into the upload queue so that emptying it is visible. The clearing must come
  // after the progress is saved, otherwise what the save queues would remain.
  server.UploadQueue().emplace_back();
  Options().Find("ChangeId")->run();
  EXPECT_EQ(Line().stage, stage - 1);
  EXPECT_TRUE(server.UploadQueue().empty()) << "the queue is emptied after the progress is saved";
  EXPECT_EQ(server.serverModel.ArchiveID(), 39);

  // Any stored preference will do as a probe, because clearing the cache wipes keys the options
  // know nothing about.
  engine::PlayerPrefs::SetString("some_key", "v");
  Options().Find("ClearCache")->run();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("some_key"));
}


// The held values of the story and town groups reach their owners only through the group's action.
TEST_F(DebugOptionsTest, HeldValuesReachTheRestaurantAndTaskOwnersThroughTheirActions) {
  NpcManager& npcs = NpcManager::Instance();
  // The manager's value is copied before anything is typed, which lets the check below tell a held
  // value from an applied one.
  const float interval = npcs.timeInterval;
  Options().Find("RefeshInterval")->set("7");
  Options().Find("SpecialMax")->set("3");
  // A word typed into a number field is dropped, so the held value keeps its starting 0.
  // SetNormalMax is not run in this test.
  Options().Find("NormalMax")->set("five");
  EXPECT_EQ(npcs.timeInterval, interval) << "a held value alone changes nothing";
  // Each action applies one held value: after these two runs the interval is 7 and the special
  // limit 3.
  Options().Find("SetNpcInterval")->run();
  Options().Find("SetSpecialMax")->run();
  EXPECT_EQ(npcs.timeInterval, 7.0f);
  EXPECT_EQ(npcs.m_SpecialMax, 3);
  EXPECT_EQ(Options().Find("NormalMax")->get(), "0") << "a word is not a count";
  // The same rule from a value other than 0: the 3 typed earlier survives, so bad input is ignored
  // and not read as zero.
  Options().Find("SpecialMax")->set("three");
  EXPECT_EQ(Options().SpecialMax, 3) << "a word leaves the held value as it was";

  const auto* state = Options().Find("IsTaskDebug");
  const bool before = ObjectManager::GetInstance().townTaskModel->debug_GetIsDebug();
  EXPECT_EQ(state->get(), before ? "开启" : "关闭");
  // The action flips the state instead of setting it, and the expectations are built from the
  // state read before, so the test works whichever way the flag starts.
  Options().Find("SetTaskDebug")->run();
  EXPECT_EQ(ObjectManager::GetInstance().townTaskModel->debug_GetIsDebug(), !before);
  EXPECT_EQ(Options().Find("IsTaskDebug")->get(), before ? "关闭" : "开启");
}

TEST_F(DebugOptionsTest, TheMapPartChoiceStoresNoneAndNamesEveryPart) {
  const auto* part = Options().Find("OpenMapPart");
  // Nineteen map parts plus None, which stands first and doubles as the starting value. The first
  // and last names fix both ends of the list.
  ASSERT_EQ(part->choices.size(), 20u);
  EXPECT_EQ(part->choices.front(), "None");
  EXPECT_EQ(part->choices.back(), "R2_Beach4");
  EXPECT_EQ(part->get(), "None");
  part->set("R2_KTV");
  EXPECT_EQ(Options().OpenMapPart, MapPartName::R2_KTV);
  // None can be chosen like the others, so a part picked by mistake can be taken back.
  part->set("None");
  EXPECT_EQ(Options().OpenMapPart, MapPartName::None);
  // Tried while None is held: an unknown name must not fall back to some listed part.
  part->set("Atlantis");
  EXPECT_EQ(Options().OpenMapPart, MapPartName::None) << "a name outside the list is ignored";
}

// Each mail carries the held reward and order flag into the mail box's activity list, which keeps 10.
TEST_F(DebugOptionsTest, ActivityMailsPastTheLocalLimitKeepTen) {
  MailModel& mails = *ObjectManager::GetInstance().mailModel;
  std::vector<IMailVO>& local = mails.userMailVO.iMailVOList_Activity;
  // The list is emptied first, so the size and the oldest entry below depend only on the mails
  // sent here.
  local.clear();
  // The order flag is typed once and stays held, so it goes into each of the mails that follow.
  Options().Find("MailReplacementOrder")->set("True");
  for (int i = 1; i <= 11; ++i) {
    // The last number of the reward numbers the mails. Eleven are sent to a list of ten, so the
    // one ending in 1 is pushed out and the front then ends in 2.
    Options().Find("SendActivityMailReward")->set("1;1001;" + std::to_string(i));
    Options().Find("SendActivityMail")->run();
  }
  ASSERT_EQ(local.size(), 10u);
  EXPECT_EQ(local.front().RewardObtain, "1;1001;2") << "the oldest left";
  const IMailVO& last = local.back();
  EXPECT_EQ(last.RewardObtain, "1;1001;11");
  EXPECT_TRUE(last.isReplacementOrder);
  // The two texts, the start time and the duration are the action's own fixed values; only the
  // reward and the order flag come from the options.
  EXPECT_EQ(last.Content, "Facebook_Mail_Content");
  EXPECT_EQ(last.Content_from, "Facebook_Mail_From");
  EXPECT_EQ(last.StartTime, "20201016000000");
  EXPECT_EQ(last.DurationTime, 30);
}

// Names and ids that match nothing change nothing.
TEST_F(DebugOptionsTest, ViewsAndGuidesThatMatchNothingAreLeftAlone) {
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  // Compares the number of open screens, so opening an unknown name must add none and closing it
  // must remove none.
  const size_t open = views.GetViewLogicList().size();
  for (const char* name : {"NoSuchView", ""}) {
    SCOPED_TRACE(name);
    Options().Find("ViewName")->set(name);
    Options().Find("OpenView")->run();
    Options().Find("CloseView")->run();
    EXPECT_EQ(views.GetViewLogicList().size(), open);
  }
  GuideManager& guides = GuideManager::Instance();
  // Finishes a guide of the test's own as a witness: if resetting an unmatched id wiped more than
  // that id, this guide would no longer count as finished.
  guides.FinishGuide("DebugOptionsTestGuide");
  for (const char* id : {"987654", "-1", "0"}) {
    SCOPED_TRACE(id);
    Options().Find("RemoveGuideId")->set(id);
    Options().Find("ResetGuideData")->run();
    Options().Find("GuideID")->set(id);
    Options().Find("OpenGuide")->run();
    EXPECT_TRUE(guides.Model().IsFinish("DebugOptionsTestGuide"));
  }
}

TEST_F(DebugOptionsTest, TheDressUpGroupListsTheUnlockedNpcsAndOpensForTheChosenCharacter) {
  NpcModel& npcs = *ObjectManager::GetInstance().npcModel;
  // The last id has no row in the character table. The npc list prints the raw ids, including that
  // one, while the character list has to look up each row and leaves it out.
  npcs.UnlockNpcList = {3, 7, 999999};
  EXPECT_EQ(Options().Find("ChangeClothUnlock_npcID")->get(), "3_7_999999_");
  std::string characters;
  // The expected text is built from the same table instead of written out, so a change in the
  // game's data does not break the test. An id is followed by an underscore, the last one
  // included.
  for (int id : {3, 7})
    if (const INpcItem* row = StoryDataManager::GetInstance().NpcMap.GetItem(id)) characters += std::to_string(row->CharacterID) + "_";
  EXPECT_EQ(Options().Find("ChangeClothUnlock_characterID")->get(), characters) << "an id without a row is skipped";
  const auto* who = Options().Find("DebugChangeClothCharacterID");
  // A choice is written as name and character id joined by an underscore, and 136 is the character
  // chosen at the start.
  EXPECT_EQ(who->get(), "Ezra_136");
  who->set("Olivia_86");
  {
    // Olivia is no unlocked restaurant character here: the screen refuses her by name.
    LogCapture log(engine::LogType::Log);
    // The refusal has two signs: the logged line naming character 86, and no recorded request to
    // show the screen.
    Options().Find("ShowChangeClothView")->run();
    EXPECT_TRUE(log.Has("qvo--该角色未解锁-不能换装:[86]"));
    EXPECT_FALSE(ChangeClothViewLogic::lastShow().has_value());
  }
  ICharacterItem* alice = StoryDataManager::GetInstance().GetCharacterById(89);
  ASSERT_NE(alice, nullptr);
  // Works on the table's own row through the pointer and fills in clothes only where the row has
  // none, so existing data is kept.
  if (alice->clothData.empty()) alice->clothData = "1|1;2|2";
  Options().Find("DebugChangeClothCharacterID")->set("Alice_89");
  Options().Find("ShowChangeClothView")->run();
  // The request recorded by the screen's logic is checked, not a drawn screen. The number at the
  // end of "Alice_89" becomes the character id, and the save button is left out for an opening
  // from the console.
  const auto& asked = ChangeClothViewLogic::lastShow();
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(asked->CharacterID, 89);
  EXPECT_EQ(asked->ClickFrom, 0);
  EXPECT_FALSE(asked->ShowSaveBtn);
  // The chosen character is kept in a static of the dress-up logic, so it is set back to the 136
  // it had at the start.
  ChangeClothViewLogic::DebugChangeClothChaID = 136;
}

TEST_F(DebugOptionsTest, TheExperimentTagClockAndChallengeGroupsAreListedWithTheirKindsCategoriesAndLabels) {
  using K = DebugOptions::Kind;
  // Named locals again, because the rows keep pointers into these strings.
  const std::string testData = "<color=#ff0000>测试数据</color>", tags = "<color=#00ff00>用户标签</color>";
  const std::string analytics = "<color=#ff0000>标准事件</color>";
  // Most of this group is read-only, as it shows which experiment group the player is in. The
  // values that can be typed are the wheel's slot, id and weight, and the source tag is a choice.
  const std::vector<Row> experiments = {
      {"SignInLevel", "AB测试", "签到关卡", K::ReadOnly},
      {"SignInType", "AB测试", "签到类型", K::ReadOnly},
      {"StageLevel", "AB测试", "难度计数", K::ReadOnly},
      {"taskName", "AB测试", "任务", K::ReadOnly},
      {"CosplayTag", "AB测试", "装扮分组", K::ReadOnly},
      {"ConditionTag", "AB测试", "条件表分组", K::ReadOnly},
      {"EventAbTestTag", "AB测试", "事件AB测试分组", K::ReadOnly},
      {"TaskAbTestTag", "AB测试", "任务AB测试分组", K::ReadOnly},
      {"NextAbTestTag", "AB测试", "Next功能测试分组", K::ReadOnly},
      {"ActivityAbTestTag", "AB测试", "活动测试分组", K::ReadOnly},
      {"StageTag", "AB测试", "关卡分组", K::ReadOnly},
      {"LocelTurntableTag", "AB测试", "关卡宝箱和转盘分组", K::ReadOnly},
      {"ShopUITag", "AB测试", "商城UI分组", K::ReadOnly},
      {"stageName", "当前关卡", "关卡&转盘", K::ReadOnly},
      {"DebugGameWheelIndex", "当前关卡", "当前转盘奖励位置", K::Number},
      {"gamePlayName", "当前玩法", "AB玩法", K::ReadOnly},
      {"WheelId", "转盘权重", "转盘权重Id", K::Number},
      {"WheelRate", "转盘权重", "转盘权重Rate", K::Number},
      {"SetWheelIdAndRate", "转盘权重", "设置", K::Action},
      {"ABTestSuccessOpenBoxViewTag", testData.c_str(), "结算AB测试Tag值", K::ReadOnly},
      {"ABTestActivityTag", testData.c_str(), "活动AB测试Tag值", K::ReadOnly},
      {"UserTagTestData", tags.c_str(), "", K::ReadOnly},
      {"ChangeSourceUserTag", tags.c_str(), "改来源", K::Choice},
      {"AddUserTagVideoNum", tags.c_str(), "看视频", K::Action},
      {"AddUserTagIAP", tags.c_str(), "买$0.99", K::Action},
      {"AddUserClearData", tags.c_str(), "清数据", K::Action},
      {"AnalyticModelClearData", analytics.c_str(), "清数据", K::Action},
      {"AnalyticModel_IAP_5_99", analytics.c_str(), "买内购5.99元", K::Action},
      {"AnalyticModel_IAP_10_99", analytics.c_str(), "买内购10.99元", K::Action},
  };
  // Follows the robot's group at the end of the list. Together with the neighbour checks here and
  // in the two other listing tests, an option slipped in between two groups is noticed as well.
  const std::vector<Row> clock = {
      {"ServerDifference", "服务器时间", "时间偏移（分钟）", K::Number},
      {"SetServerDifference", "服务器时间", "设置服务器时间偏移", K::Action},
      {"CurrentServerTime", "服务器时间", "当前服务器时间", K::ReadOnly},
      {"CurrentLocalTime", "服务器时间", "当前的本地时间", K::ReadOnly},
      {"CopyFCMTokenID", "------FCM------", "CopyTokenID", K::Action},
      {"ChallengeAb", "挑战关AB测试", "AB测试分组", K::Number},
      {"ChallengeStage", "挑战关AB测试", "当前关卡", K::ReadOnly},
      {"SetChallengeAB", "挑战关AB测试", "设置分组", K::Action},
      {"ChallengeLevel", "挑战关数据修改", "挑战关关卡数", K::Number},
      {"ChallengeStar", "挑战关数据修改", "挑战关星星数", K::Number},
      {"SetChallengeLevel", "挑战关数据修改", "设置挑战关", K::Action},
  };
  const std::vector<DebugOptions::Option> listed = Options().Options();
  // Returns the list's size for a name that is not listed, which makes the size check in the
  // comparison helper fail. It holds the list by reference, so it is usable only while that vector
  // lives.
  const auto at = [&listed](const char* member) {
    size_t i = 0;
    while (i < listed.size() && listed[i].member != member) ++i;
    return i;
  };
  ExpectListedFrom(at("SignInLevel"), experiments);
  EXPECT_EQ(listed[at("SignInLevel") + experiments.size()].member, "DiningCarItemNumA") << "the event counters follow";
  const std::string weekend = "<color=#00ff00>周末活动</color>", pizza = "<color=#00ff00>基础数据修改外卖</color>";
  const std::string board = "<color=#00ff00>基础数据修改走格子</color>";
  const std::vector<Row> counters = {
      {"DiningCarItemNumA", "餐车活动", "拥有A数", K::Number},
      {"DiningCarItemNumE", "餐车活动", "拥有E数", K::Number},
      {"DiningCarItemNumI", "餐车活动", "拥有I数", K::Number},
      {"DiningCarItemNumO", "餐车活动", "拥有O数", K::Number},
      {"DiningCarItemNumU", "餐车活动", "拥有U数", K::Number},
      {"DiningCarProgressNum", "餐车活动", "进度值", K::Number},
      {"AddWeekendGoLevelPassLevel", weekend.c_str(), "通关次数", K::Number},
      {"ClearWeekendGoLevelData", weekend.c_str(), "清除数据", K::Action},
      {"TakeawayUserItemNum", pizza.c_str(), "外卖活动用户道具数量", K::ReadOnly},
      {"TakeawayItemNum", pizza.c_str(), "外卖活动道具数量", K::Number},
      {"TakeawayProgressNum", pizza.c_str(), "外卖活动进度数", K::Number},
      {"RichmanGridNormalNum", board.c_str(), "普通格子数", K::Number},
      {"RichmanGoldDiceNum", board.c_str(), "金骰子数", K::Number},
      {"BuyRichmanGoldRoad", board.c_str(), "购买黄金之路", K::Action},
      {"OpenNewRichmanGift", "-----大富翁-礼包-----", "开启新的一期", K::Action},
      {"ClearRichmanGiftData", "-----大富翁-礼包-----", "清除信息", K::Action},
  };
  ExpectListedFrom(at("DiningCarItemNumA"), counters);
  EXPECT_EQ(listed[at("DiningCarItemNumA") + counters.size()].category, "自动关卡测试") << "the robot's group follows";
  // Starts one past the robot's last option, which ties the two groups together without a fixed
  // index.
  ExpectListedFrom(at("IsAutoPassLevel") + 1, clock);
  EXPECT_EQ(at("SetChallengeLevel"), listed.size() - 1) << "the challenge fill comes last";
}

// The source tag takes only the three tags of an install's origin.
TEST_F(DebugOptionsTest, TheSourceTagChoiceRefusesOtherTagsAndTheSummaryShowsTheRecord) {
  UserTagModel& tags = *ObjectManager::GetInstance().userTagModel;
  // The record may not exist yet, and the setter is tested on its effect on the record, so an
  // empty one is created when needed.
  if (!tags.userTagVO) tags.userTagVO = std::make_shared<UserTagVO>();
  const auto* source = Options().Find("ChangeSourceUserTag");
  // The pairs run in order on one record. A refused tag leaves the one before it: "whale" keeps
  // "potential", and "nonsense" keeps "valueless".
  for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
           {"potential", "potential"}, {"whale", "potential"}, {"valueless", "valueless"}, {"nonsense", "valueless"}}) {
    SCOPED_TRACE(typed);
    source->set(typed);
    EXPECT_EQ(tags.userTagVO->sourceTag, kept);
    EXPECT_EQ(source->get(), kept);
  }
  // Amount and video count are written straight into the record, because the summary is a
  // read-only text made from it.
  tags.userTagVO->userAmount = 1.5;
  tags.userTagVO->videoNum = 4;
  const std::string summary = Options().Find("UserTagTestData")->get();
  // Counts the line breaks to fix the summary's layout; the lines checked below are the source
  // with the switch tag, the video counts and the amount, which is printed as 1.5 without trailing
  // zeros.
  EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 4) << summary;
  EXPECT_EQ(summary.substr(0, summary.find('\n')), "来源:valueless  转换:" + tags.userTagVO->switchTag);
  EXPECT_NE(summary.find("视频数:4  阶段视频数:"), std::string::npos) << summary;
  EXPECT_NE(summary.find("花费:1.5\n"), std::string::npos) << summary;
  // Clearing brings the source to "natural" and both numbers to 0, which covers the fields changed
  // above.
  Options().Find("AddUserClearData")->run();
  EXPECT_EQ(tags.userTagVO->sourceTag, "natural");
  EXPECT_EQ(tags.userTagVO->videoNum, 0);
  EXPECT_EQ(tags.userTagVO->userAmount, 0);
}

// The offset is typed in minutes and held. The action applies it only once a server time is known,
// and then shifts the clock that the rest of the game reads.
TEST_F(DebugOptionsTest, TheClockOffsetWaitsForTheServerTimeAndMovesTheServerClock) {
  ServerManager& server = ServerManager::Instance();
  const int64_t before = server.ServerTime();
  Options().Find("ServerDifference")->set("90");
  // Depends on the state the test starts in: the refusal can be checked only while no server time
  // has been received, and is skipped otherwise.
  if (before <= 0) {
    Options().Find("SetServerDifference")->run();
    EXPECT_EQ(server.ServerTime(), before) << "no offset before the server time is known";
  }
  server.SetServerTime(1700000000);
  Options().Find("SetServerDifference")->run();
  // Ninety minutes are 5400 seconds, so the clock reads 1700005400.
  EXPECT_EQ(server.ServerTime(), 1700000000 + 90 * 60);
  EXPECT_EQ(Options().Find("CurrentServerTime")->get(), DebugOptions::ClockText(1700000000 + 90 * 60));
  // Only the shape of the text is checked, as the hour shown for a given time can depend on the
  // time zone. Four characters for the year and five groups of two with a space before each make 4
  // + 5 * 3 = 19.
  const std::string shown = DebugOptions::ClockText(0);
  ASSERT_EQ(shown.size(), 19u) << shown;
  for (size_t i : {4u, 7u, 10u, 13u, 16u}) EXPECT_EQ(shown[i], ' ') << shown;
}

// The challenge fill gives every level up to the typed one (at most the highest) the typed stars, at least 0.
TEST_F(DebugOptionsTest, TheChallengeFillStopsAtTheHighestLevelAndFloorsTheStars) {
  ChallengeLevelModel& challenge = *ObjectManager::GetInstance().challengeLevelModel;
  // Types both held values before running the action, since the fill uses whatever is held at that
  // moment.
  const auto fill = [](const char* level, const char* stars) {
    Options().Find("ChallengeLevel")->set(level);
    Options().Find("ChallengeStar")->set(stars);
    Options().Find("SetChallengeLevel")->run();
  };
  // Both limits at once: 100000 is cut to the highest level and -3 stars become 0.
  fill("100000", "-3");
  const int32_t highest = challenge.MaxChallengeLevel;
  ASSERT_GT(highest, 2);
  // Looks at the first and the last level. With 0 stars a filled level looks like an untouched
  // one, so the score of 1000 is what shows that it was written.
  for (int32_t id : {1, highest}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(challenge.GetStageStar(id), 0);
    EXPECT_EQ(challenge.GetStageScore(id), 1000);
  }
  EXPECT_EQ(challenge.GetStageScore(highest + 1), 0) << "nothing past the highest level";
  // The second fill covers levels 1 and 2 only. Level 3 still has the 0 stars of the first fill,
  // which would be 3 if the fill went one level too far.
  fill("2", "3");
  EXPECT_EQ(challenge.GetStageStar(2), 3);
  EXPECT_EQ(challenge.GetStageStar(3), 0) << "only the levels up to the typed one";
}

// A robot start that succeeds keeps the screen awake; a refused one leaves it as it was.
TEST_F(DebugOptionsTest, TheRobotsStartKeepsTheScreenAwakeOnlyWhenItStarts) {
  // Starts from a known state so that the two refused starts can be seen to leave the flag alone.
  engine::Screen::SetNeverSleep(false);
  Options().set_ChallengeStageFileName(GameCSVType::Halloween);
  Options().set_IsAutoPassLevel(true);
  EXPECT_FALSE(engine::Screen::neverSleep()) << "another line starts nothing";
  Options().set_ChallengeStageFileName(GameCSVType::MainLine);
  // Written to the static directly, past the setter. The line type was put back to the main line
  // just before, so the unknown level is the only reason left for the refusal.
  Robot::StartLevelID = 9999;
  Options().set_IsAutoPassLevel(true);
  EXPECT_FALSE(engine::Screen::neverSleep()) << "an unknown first level starts nothing";
  Robot::StartLevelID = 12;
  Options().set_IsAutoPassLevel(true);
  EXPECT_TRUE(Robot::IsAutoPassLevel);
  EXPECT_TRUE(engine::Screen::neverSleep());
  // The flag belongs to the screen and not to the robot, so the test puts it back itself.
  engine::Screen::SetNeverSleep(false);
}

// Counts typed into the event counters add the difference through each model's own operation, which
// never goes below 0; progress values are set as typed.
TEST_F(DebugOptionsTest, EventCountersApplyTheDifferenceAndFloorAtZero) {
  ObjectManager& models = ObjectManager::GetInstance();
  // The dining car's counts are server items of its held period, kept once the login has started.
  ServerManager::Instance().CacheUploadedData = true;
  models.diningCarModel->activityDataVo.activitySoleId = "d1";
  struct Case {
    // The reader goes to the model and not through the option, so a getter that merely repeats the
    // typed text would not satisfy both checks.
    const char* member;
    std::function<int32_t()> read;
  };
  const std::vector<Case> cases = {
      {"DiningCarItemNumA", [&] { return models.diningCarModel->GetOwnDataByIdx(0); }},
      {"DiningCarItemNumU", [&] { return models.diningCarModel->GetOwnDataByIdx(4); }},
      {"TakeawayItemNum", [&] { return models.takeawayModel->GetOwnItemNum(); }},
      {"RichmanGridNormalNum", [&] { return models.richmanModel->GetOwnGeneralItemCount(); }},
      {"RichmanGoldDiceNum", [&] { return models.itemDataModel->GetItemNum(static_cast<int>(EItemID::GoldDice)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    const auto* option = Options().Find(c.member);
    ASSERT_NE(option, nullptr);
    // From 12 the value goes to 5, a difference of -7, and then to -4, which would need -9 from a
    // stock of 5. The last check only asks for no negative count, so it holds whether the model
    // stops at 0 or declines the change.
    option->set("12");
    EXPECT_EQ(c.read(), 12);
    EXPECT_EQ(option->get(), "12");
    option->set("5");
    EXPECT_EQ(c.read(), 5) << "lowered";
    option->set("-4");
    EXPECT_GE(c.read(), 0) << "never below 0";
  }
  Options().Find("DiningCarProgressNum")->set("33");
  // The delivery progress is a server item of the held period, kept once the login has started.
  models.takeawayModel->activityDataVo.activitySoleId = "p7";
  ServerManager::Instance().CacheUploadedData = true;
  Options().Find("TakeawayProgressNum")->set("21");
  EXPECT_EQ(models.diningCarModel->GetDiningCarProgressNum(), 33);
  EXPECT_EQ(models.takeawayModel->GetProgressNum(), 21);
  // Without a period id the model has nowhere to keep the progress, so the typed 50 is dropped.
  // The id is put back before reading, because the progress is read for the period held, and the
  // 33 from before must still be there.
  models.diningCarModel->activityDataVo.activitySoleId.clear();
  Options().Find("DiningCarProgressNum")->set("50");
  models.diningCarModel->activityDataVo.activitySoleId = "d1";
  EXPECT_EQ(models.diningCarModel->GetDiningCarProgressNum(), 33) << "no event held: nothing set";
}

TEST_F(DebugOptionsTest, TheWeekendCountFollowsTheSectionAndIgnoresInputOutsideSectionsTwoAndThree) {
  WeekendGoLevelModel& weekend = *ObjectManager::GetInstance().weekendGoLevelModel;
  WeekendGoLevelVO& record = weekend.userWeekendGoLevelVO;
  StaticDataManager::GetInstance().needCheck = false;
  StaticDataManager::GetInstance().isLoadFinish = true;
  // The sections come from the record's times around the game clock (they were settable answers before).
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  // Places the three starts, 100 apart, around the present so that the wanted section is running.
  // For section 2 the starts are now - 150, now - 50 and now + 50, which leaves 50 on either side;
  // section 0 simply starts 10 from now.
  const auto runSection = [&record, now](int32_t section) {
    const int64_t s1 = section == 0 ? now + 10 : now - 100 * section + 50;
    record.activityTime_start_S1 = s1;
    record.activityTime_start_S2 = s1 + 100;
    record.activityTime_start_S3 = s1 + 200;
    record.activityTime_end = s1 + 300;
  };
  const auto* count = Options().Find("AddWeekendGoLevelPassLevel");
  // Outside the two counting sections the typed 9 goes nowhere, and the getter shows the section's
  // own number instead of a count.
  for (int32_t section : {0, 1}) {
    SCOPED_TRACE(section);
    runSection(section);
    ASSERT_EQ(static_cast<int32_t>(weekend.GetCurActivitySection()), section);
    count->set("9");
    EXPECT_EQ(count->get(), std::to_string(section));
    EXPECT_EQ(record.FristSectionPassStage + record.SecondSectionPassStage, 0);
  }
  runSection(2);
  // The same option writes to a different field by section: in section 2 to the first count, in
  // section 3 to the second. The first count must still be 9 after the change of section.
  count->set("9");
  EXPECT_EQ(record.FristSectionPassStage, 9);
  runSection(3);
  count->set("4");
  EXPECT_EQ(record.SecondSectionPassStage, 4);
  EXPECT_EQ(record.FristSectionPassStage, 9);
  EXPECT_NE(weekend.GetItem(weekend.userWeekendGolevelKey).value_or("").find("\"SecondSectionPassStage\":4"),
            std::string::npos)
      << "a set count is saved";
  // A claim list with entries makes its clearing visible next to the two counts.
  record.FristSectionClaimList = {1, 2};
  Options().Find("ClearWeekendGoLevelData")->run();
  EXPECT_EQ(record.FristSectionPassStage + record.SecondSectionPassStage, 0);
  EXPECT_TRUE(record.FristSectionClaimList.empty());
  // The section is worked out from the start times, so still being in section 3 shows that the
  // reset touched the counts and claims only.
  EXPECT_EQ(weekend.GetCurActivitySection(), WeekendGoLevelSection::Section_3) << "the reset keeps the times";
}

// The three actions build on each other: a gold road is bought for the period that is open, so
// opening comes first, and clearing removes both.
TEST_F(DebugOptionsTest, TheGiftPeriodOpensBuysItsGoldRoadAndClears) {
  RichManGiftModel& gifts = *ObjectManager::GetInstance().richManGiftModel;
  int raised = 0;
  // The listener is kept in a variable because the same object is needed to remove it at the end,
  // and it counts into a local of this test.
  const Orv::EventListener listener =
      Orv::EventListener::Forever([&raised](int, const engine::EventData&) { ++raised; }, "test.goldRoad");
  Orv::EventManager::Instance().AddEventListener(UserEventType::RICHMAN_GIFT_GOLDROAD_UPDATE, listener);
  Options().Find("OpenNewRichmanGift")->run();
  EXPECT_FALSE(gifts.richManGiftVO.richmanGiftPeriodID.empty());
  EXPECT_EQ(gifts.richManGiftVO.DoubleDiceConfig, "1,30");
  Options().Find("BuyRichmanGoldRoad")->run();
  // Buying stores the current period's id as the road's id, which ties the road to this one
  // period.
  EXPECT_EQ(gifts.richManGiftVO.goldRoadPeriodID, gifts.richManGiftVO.richmanGiftPeriodID);
  EXPECT_TRUE(gifts.HasGoldRoad());
  // Counted over opening and buying together: the event is raised once.
  EXPECT_EQ(raised, 1);
  Options().Find("ClearRichmanGiftData")->run();
  EXPECT_TRUE(gifts.richManGiftVO.richmanGiftPeriodID.empty());
  EXPECT_FALSE(gifts.HasGoldRoad());
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::RICHMAN_GIFT_GOLDROAD_UPDATE, listener);
}

TEST_F(DebugOptionsTest, TheWheelOptionsHoldTheForcedSlotAndTheOneDrawWeight) {
  WheelModel& wheel = *ObjectManager::GetInstance().wheelModel;
  const auto* slot = Options().Find("DebugGameWheelIndex");
  // -1 stands for no forced slot, since 0 and above are real positions on the wheel.
  EXPECT_EQ(slot->get(), "-1") << "no slot forced at start";
  slot->set("3");
  EXPECT_EQ(WheelModel::DebugWheelIndex, 3);
  slot->set("x");
  EXPECT_EQ(WheelModel::DebugWheelIndex, 3);
  // The forced slot is a static shared by all wheels, so leaving 3 in it would rig the draws of
  // later tests.
  WheelModel::DebugWheelIndex = -1;
  Options().Find("WheelId")->set("2");
  Options().Find("WheelRate")->set("500");
  EXPECT_TRUE(wheel.RateTest.empty()) << "held until the action";
  Options().Find("SetWheelIdAndRate")->run();
  // The action passes the two held values on as one pair, the wheel's id first and its weight
  // second.
  EXPECT_EQ(wheel.RateTest, (std::vector<int32_t>{2, 500}));
  wheel.wheelSaveData.Date = 318;
  wheel.wheelSaveData.TodaySpinTime = 4;
  wheel.wheelSaveData.LevelSpinTime = 1;
  wheel.wheelSaveData.Year = 2026;
  // Despite its name the option shows the wheel's saved record as text, and the fields must appear
  // in this order.
  EXPECT_EQ(Options().Find("stageName")->get(), "{\"Date\":318,\"TodaySpinTime\":4,\"LevelSpinTime\":1,\"Year\":2026}");
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// A story id the story table lacks: the check reads nothing and the play starts nothing, and the
// story manager is free again for the next story.
TEST_F(DebugOptionsTest, AStoryIdWithoutARowReadsAndPlaysNothing) {
  // The whole test rests on this id being absent, so that is checked before anything is tried.
  ASSERT_EQ(StaticDataManager::Instance().storyMap.GetItem(987654), nullptr);
  VxStoryManager& stories = VxStoryManager::Instance();
  std::vector<std::string> lines;
  // Collects lines of every log type, because the line the play action writes is looked for by its
  // text alone.
  const uint64_t listener = engine::Debug::AddListener(
      [&](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  // The missing row is logged as an error, which is expected here and counted further down.
  ExpectErrors quiet;
  Options().Find("StoryID")->set("987654");
  EXPECT_EQ(stories.StoryTest(987654, {}, -1), "") << "the check's own answer";
  Options().Find("StoryTest")->run();
  Options().Find("PlayNewStory")->run();
  engine::Debug::RemoveListener(listener);
  // Being free again means three things together: not busy, no current story, shown as -1, and no
  // source. A leftover in one of them would mark the manager as still in use.
  EXPECT_FALSE(stories.IsBusy());
  EXPECT_EQ(stories.curStoryId, -1);
  EXPECT_EQ(stories.source, StorySource::NONE);
  EXPECT_GE(quiet.Count(), 1) << "the missing row is an error naming the story";
  // The play action announces the typed id even though no story starts.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "debug播放剧情:987654"), lines.end());
}

// The task day restarts the line at the area: index 0 receives its first task only, none complete;
// a larger index completes that many of its first tasks.
TEST_F(DebugOptionsTest, TheTaskDayAtIndexZeroReceivesTheAreasFirstTaskOnly) {
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  const std::vector<ITownTaskVO*> area = TownTaskManager::Instance().GetTasksOfArea(2);
  // The cases use at most the first two tasks; a third makes sure that index 2 does not simply
  // take the whole area.
  ASSERT_GE(area.size(), 3u);
  struct Case {
    int index;
    size_t received;
    bool complete;
  };
  // Index 0 comes twice: the second time it follows a run that left two completed tasks, and must
  // still end with one task that is not complete.
  for (const Case c : {Case{0, 1, false}, Case{2, 2, true}, Case{0, 1, false}}) {
    SCOPED_TRACE(c.index);
    Options().Find("TaskDay")->set("2");
    Options().Find("TaskIndex")->set(std::to_string(c.index));
    Options().Find("SetTaskDay")->run();
    ASSERT_TRUE(tasks.ReceiveTaskDic.has_value());
    ASSERT_EQ(tasks.ReceiveTaskDic->size(), c.received) << "the tasks held before are gone";
    for (size_t i = 0; i < c.received; ++i) {
      // The area's order decides which tasks are expected, so each is looked up by the id at its
      // place instead of by walking the received ones.
      const TownTaskVO* vo = tasks.GetTownTaskVO(area[i]->TaskID);
      ASSERT_NE(vo, nullptr);
      EXPECT_EQ(vo->TaskStatus == TownTaskState::COMPLETE, c.complete);
    }
  }
}

// On the challenge line the robot finishes every guide, loads the stage of its first challenge
// level and plays it behind the logo; a level id no challenge file holds is refused.
TEST_F(DebugOptionsTest, TheRobotsChallengeStartFinishesTheGuidesAndPlaysTheChallengeStage) {
  GuideManager& guides = GuideManager::Instance();
  GuideData guide;
  guide.id = 1;
  guide.FileName = "Guide_RobotChallenge";
  guides.mGuideList.list = {guide};
  ChallengeLevelModel& challenge = *ObjectManager::GetInstance().challengeLevelModel;
  challenge.challengeLevelVo.challengeVersion = 2;  // the map whose rows carry set number 2
  Options().set_ChallengeStageFileName(GameCSVType::Challenge);
  Robot::StartLevelID = 5;
  {
    ExpectErrors refused;
    // With the loaded flag set but no rows present, the model does not read the file, and the
    // stage it answers is no challenge stage. That drives the start into its refusal, which logs
    // exactly one error.
    challenge.isLoad = true;  // no rows read: every level id answers stage 1
    Options().set_IsAutoPassLevel(true);
    EXPECT_EQ(refused.Count(), 1);
    EXPECT_EQ(engine::Debug::LastError(), "获取挑战关stageID出错");
    EXPECT_FALSE(Robot::IsAutoPassLevel);
    // Lifts the flag again so that the next lookup really reads the challenge file; without this
    // the start below would be refused too.
    challenge.isLoad = false;
  }

  Robot::StartLevelID = 3;
  // Both values are taken before the robot starts: the main line's level to show it does not move,
  // and the expected stage from the same lookup by level id.
  const int32_t mainLevel = Line().level_id;
  const int32_t stage = challenge.GetStageIdByLevelId(3);
  ASSERT_GE(stage, 100000) << "the pack's challenge file holds level 3";
  DebugConsole::ShowPanel();
  Options().set_IsAutoPassLevel(true);
  EXPECT_TRUE(guides.mGuideModel.IsFinish("Guide_RobotChallenge"));
  EXPECT_TRUE(Robot::IsAutoPassLevel);
  EXPECT_FALSE(DebugConsole::IsPanelShown());
  // Unlike a jump on the main line, which puts the line type back, this start leaves the challenge
  // as the current line because its level is about to be played.
  EXPECT_EQ(GameViewLogicData::m_Instance().m_gameCsvType, GameCSVType::Challenge);
  ASSERT_NE(Progress().challengeVO, nullptr);
  // The record must hold both numbers, the stage found for the level and the level id itself, as
  // the two differ on this line.
  EXPECT_EQ(Progress().challengeVO->stage, stage);
  EXPECT_EQ(Progress().challengeVO->level_id, 3);
  EXPECT_EQ(Line().level_id, mainLevel) << "the main line stays where it was";
  Options().set_IsAutoPassLevel(false);
}

}  // namespace
}  // namespace yelvo::test
