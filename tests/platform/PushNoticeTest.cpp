// The local notices on going to the background and the rules of the notification pop-up.
#include <gtest/gtest.h>

#include "core/ConditionCtrl.h"
#include "core/UserConfigModel.h"
#include "core/UserDefault.h"
#include "engine/app/Screen.h"
#include "platform/NativeManager.h"
#include "platform/NoticeManager.h"
#include "platform/PushNoticeManager.h"
#include "platform/PushNoticeModel.h"
#include "platform/SDKManager.h"
#include "player/GameDataVO.h"
#include "player/PlayerTest.h"
#include "sceneevents/SceneEventModel.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskVO.h"
#include "town/TownModel.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/StageLogicData.h"

namespace yelvo::test {
namespace {

// A native side that may ask for tracking, with the permission settable.
class TrackingNative : public NativeManager {
 public:
  bool CanPrivacyTrackShowPop() override { return canAsk; }
  bool IsGrantPermission() override { return granted; }
  // By default tracking can be asked for and is not yet granted, which leaves the decision to the
  // level rule alone.
  bool canAsk = true;
  bool granted = false;
};

// Runs the notice rules against the neutral notice manager, which keeps the requests in a list
// instead of writing a schedule. Stage, permission, board, tasks and town slots are set directly
// by the helpers.
class PushNoticeTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // Condition 8 (the pop-up's default): the main line at stage 1 or later.
    Write("Config/Condition.json",
          R"({"conditionList":[{"Id":8,"LogicType":1,"contentList":[{"ConditionType":1,"Operation":4,"Param":1}]}]})");
    WriteStagePage("stage_1_en", 1, 40, 40);  // level id = stage
    // The condition and the stage page are written before this call, since the tables are loaded
    // from them here.
    LoadTables();
    engine::Device::SetPlatform(engine::RuntimePlatform::LinuxPlayer);  // the neutral notice manager records
    SDKManager::CreateSDKMessenger(&engine::GameObject::Create("GameCamera"));
    SDKManager::Instance().InitSDK();
    Profile().InitModel();
    // Stage 1 just meets the condition written above, so the pop-up starts out unlocked.
    AtStage(1);
    ConditionCtrl::Init();
    Model().InitModel();
    // Starts from a fresh record, whose notice switch is on; a test that wants it off changes it
    // through userInfo.
    Orv::UserDefault::Instance().userInfo = Orv::UserVO{};
  }
  // A configuration constant as the store holds it (nullptr: absent).
  static void Constant(const std::string& key, const char* value) {
    // Changes the loaded table in place, so a value stays until the test sets or removes it again.
    auto& store = StaticDataManager::GetInstance().userConfigModel->userConstantConfig;
    if (value) store.insert_or_assign(key, std::string(value));
    else store.erase(key);
  }
  // The notices' gate: the switch is on (default) and the platform permission granted.
  static void Permitted() { Notices().allowPush = true; }
  static PushNoticeModel& Model() { return *Models().pushNoticeModel; }
  static NoticeManager& Notices() { return *SDKManager::Instance().noticeManager; }
  static PushNoticeManager& Manager() { return PushNoticeManager::Instance(); }
  void AtStage(int stage) {
    if (!Progress().gameDataVO) Progress().gameDataVO = std::make_shared<Orv::GameDataVO>();
    Progress().gameDataVO->stage = stage;
    Progress().gameDataVO->level_id = stage;
  }
  // "op tag@seconds" per request, from now on.
  static std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const auto& r : Notices().requests)
      out.push_back(r.op == "SetNotification" ? "set " + r.channelOrKey + "@" + std::to_string(r.time) : "remove " + r.channelOrKey);
    // Emptying the list makes each call return only what came since the last one; a bare
    // Requests() throws away what the setup caused.
    Notices().requests.clear();
    return out;
  }
  // A board with one word still missing, `seconds` into the level.
  static void Playing(float seconds) {
    auto plane = std::make_shared<PlaneLogicData>();
    // The word is listed with nothing recorded for it, which makes it the missing word.
    plane->WordList["CAT"] = {};
    GameViewLogicData::Instance().m_stageData->m_NowPlaneData = plane;
    Progress().gameDataVO->passTime = seconds;
    // beginTime is the present moment, so all the play time comes from passTime.
    Progress().gameDataVO->beginTime = engine::Time::timeSinceLevelLoad();
  }
  static TownTaskVO& Task(int id, TownTaskType type, int buildId = 0) {
    auto& tasks = *Models().townTaskModel;
    // Created only when absent, so that several calls add up to one task list.
    if (!tasks.ReceiveTaskDic) tasks.ReceiveTaskDic.emplace();
    TownTaskVO& vo = (*tasks.ReceiveTaskDic)[id];
    vo.TaskID = id;
    vo.TaskType = type;
    vo.Timer = 1;
    vo.BuildID = buildId;
    return vo;
  }
  static void Building(int slotId, int64_t left) {
    TownSlotVO& slot = Models().townModel->slotVOdic[slotId];
    slot.BuildStatus = SlotBuildStatus::SBS_BUILDING;
    // The town stores the moment of completion, not the time left, so the seconds are added to the
    // fixed present.
    slot.CompleteTimestamp = kNowSeconds + left;
  }
};

// One win is enough for the first showing. After it the count starts over, and wins 2 to 6 are the
// five that the trigger level asks for, which gives 1 and 6. The second showing uses up the
// allowed number, so wins 7 to 20 bring nothing.
TEST_F(PushNoticeTest, ThePopUpIsDueAtTheFirstWinThenAtTheFifthAfterEachShowingAndNeverAThirdTime) {
  std::vector<int> dueAt;  // won levels (counted from 1) at which the pop-up became due
  for (int win = 1; win <= 20; ++win) {
    Model().SetPopPassStageNum(false, 1);
    if (Model().CheckPushNoticeVisible()) {
      dueAt.push_back(win);
      Model().SetPopShowNum(1);  // the queue shows it
      Model().SetPopPassStageNum(true, 1);
    }
  }
  EXPECT_EQ(dueAt, (std::vector<int>{1, 6}));
  // Compared as exact text, so a renamed or reordered key fails here too; popNum holds the two
  // showings.
  EXPECT_EQ(Model().GetItem(PushNoticeModel::SaveDataKey), R"({"popNum":2,"popIdx":1,"isShowNotice":false})");
}

TEST_F(PushNoticeTest, WhileDueTheCounterStandsAndAGrantedPermissionKeepsItAway) {
  Model().SetPopPassStageNum(false, 1);
  // The second win comes while the pop-up is already due and is not counted: the number stays 1.
  Model().SetPopPassStageNum(false, 1);
  EXPECT_EQ(Model().GetPopPassStageNum(), 1);
  EXPECT_TRUE(Model().CheckPushNoticeVisible());
  Permitted();  // the player already allowed notifications
  EXPECT_FALSE(Model().CheckPushNoticeVisible());
  // The permission is taken back first, so the next refusal can only come from the unlock
  // condition.
  Notices().allowPush = false;
  AtStage(0);
  EXPECT_FALSE(Model().CheckPushNoticeVisible()) << "the unlock condition no longer holds";
}

TEST_F(PushNoticeTest, TheConfigurationAndItsRewardParts) {
  struct Case {
    const char* config;  // nullptr: the constant is missing
    int maxNum, trigger, playOver, offline;
    std::array<int32_t, 2> reward;
  };
  // Reading "3|8|4|60|1|7200|1001:5:9" by position: the first part is the number of showings, the
  // third the trigger level, the fourth the play time, the sixth the offline delay and the seventh
  // the reward. A missing constant falls back to full defaults, but a constant that is merely
  // short does not: its absent parts become 0.
  const Case cases[] = {
      {nullptr, 2, 5, 500, 86400, {2002, 2}},
      {"3|8|4|60|1|7200|1001:5:9", 3, 4, 60, 7200, {1001, 5}},  // more than two reward parts: the first two
      {"1|8|2", 1, 2, 0, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config ? c.config : "missing");
    Constant("PushNoticeConfig", c.config);
    ExpectErrors missingIsLogged;
    const PushNoticeVO vo = Model().GetLocalConfigVO();
    EXPECT_EQ(vo.MaxNum, c.maxNum);
    EXPECT_EQ(vo.TriggerLevel, c.trigger);
    EXPECT_EQ(vo.levelPlayOverTime, c.playOver);
    EXPECT_EQ(vo.offlineTimePushWord, c.offline);
    EXPECT_EQ(Model().GetLocalConfigRewardData(), c.reward);
  }
}

TEST_F(PushNoticeTest, ThePrivacyPopUpFollowsItsStartLevelAndGap) {
  auto native = std::make_unique<TrackingNative>();
  // The pointer is taken before the move, because the SDK manager owns the object afterwards; it
  // is valid only as long as that manager keeps it.
  TrackingNative* tracking = native.get();
  SDKManager::Instance().nativeManager = std::move(native);
  Constant("jurisdictionConfig", "10|5");
  struct Case {
    int level, sign;
    bool due;
  };
  // With "10|5" the pop-up starts at level 10 and then waits 5 levels: 14 - 10 = 4 is too soon, 15
  // - 10 = 5 is enough. Level 9 is below the start, and a negative sign does not block level 30.
  const Case cases[] = {{9, 0, false}, {10, 0, true}, {14, 10, false}, {15, 10, true}, {30, -3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " since " + std::to_string(c.sign));
    AtStage(c.level);
    EXPECT_EQ(Model().CheckADPrivacyVisible(c.sign), c.due);
  }
  // Level 20 with sign 0 satisfies the level rule, so the refusals below come from the native
  // side. Each flag is put back before the next check, so that no two reasons overlap.
  AtStage(20);
  tracking->granted = true;
  EXPECT_FALSE(Model().CheckADPrivacyVisible(0)) << "already granted";
  tracking->granted = false;
  tracking->canAsk = false;
  EXPECT_FALSE(Model().CheckADPrivacyVisible(0)) << "nothing to ask for";
  // Asking is possible again, which leaves the incomplete rule as the only reason to stay away.
  tracking->canAsk = true;
  ExpectErrors missingIsLogged;
  for (const char* rule : {"10", ""}) {
    Constant("jurisdictionConfig", rule);
    EXPECT_FALSE(Model().CheckADPrivacyVisible(0)) << "a short rule keeps it away: '" << rule << "'";
  }
  Constant("jurisdictionConfig", nullptr);
  EXPECT_FALSE(Model().CheckADPrivacyVisible(0));
}

TEST_F(PushNoticeTest, ThePrivacyReward) {
  ExpectErrors missingIsLogged;
  EXPECT_FALSE(Model().GetADPrivacyReward());
  EXPECT_FALSE(Model().HasADPrivacyReward());
  // An item without a count gives no reward at all, not a reward of zero pieces.
  Constant("jurisdictionReward", "1001");
  EXPECT_FALSE(Model().GetADPrivacyReward());
  Constant("jurisdictionReward", "1001|30");
  ASSERT_TRUE(Model().GetADPrivacyReward());
  EXPECT_EQ(Model().GetADPrivacyReward()->id, 1001);
  EXPECT_EQ(Model().GetADPrivacyReward()->num, 30);
  EXPECT_TRUE(Model().HasADPrivacyReward());
}

TEST_F(PushNoticeTest, NothingBeforeInitAndAllThreeWithdrawnOnEveryReturn) {
  // Permission, a missing word and 600 s of play would be enough for a word notice, so the empty
  // list below is due to Init not having run.
  Permitted();
  Playing(600);
  Manager().OpenPushNotice();
  Manager().ClosePushNotice();
  EXPECT_TRUE(Requests().empty());
  // Init withdraws all three tags itself, which clears notices still pending from before.
  Manager().Init();
  EXPECT_EQ(Requests(), (std::vector<std::string>{"remove 101", "remove 102", "remove 103"}));
  // The withdrawal only withdraws: the views waiting for the foreground hear of it from the scene's resume.
  int woken = 0;
  // The counter's address is the watcher's key, and the callback refers to a local variable, so
  // the watcher has to be removed before the test returns.
  Manager().AddForegroundWatcher(&woken, [&woken] { ++woken; });
  Manager().ClosePushNotice();
  EXPECT_EQ(Requests(), (std::vector<std::string>{"remove 101", "remove 102", "remove 103"}));
  EXPECT_EQ(woken, 0);
  Manager().OnForeground();
  EXPECT_EQ(woken, 1);
  Manager().RemoveForegroundWatcher(&woken);
}

TEST_F(PushNoticeTest, TheWordNoticeNeedsAMissingWordAndEnoughPlayTime) {
  struct Case {
    float seconds;
    bool boardOpen;
    bool scheduled;
  };
  // The default limit is 500 s: 499 is too short and 500 is enough. Very short times, 0 and 0.5 s,
  // schedule the notice too. The delay does not depend on the play time; it is the offline delay,
  // 86400.
  const Case cases[] = {{0, true, true}, {0.5f, true, true}, {200, true, false}, {499, true, false},
                        {500, true, true}, {600, true, true}, {600, false, false}};
  Permitted();
  Manager().Init();
  Requests();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    // A new board is set up for each case, so closing it in one does not carry over to the next.
    Playing(c.seconds);
    if (!c.boardOpen) GameViewLogicData::Instance().m_stageData->m_NowPlaneData.reset();
    Manager().SetOffLineNotice();
    EXPECT_EQ(Requests(), c.scheduled ? std::vector<std::string>{"set 101@86400"} : std::vector<std::string>{});
  }
}

TEST_F(PushNoticeTest, NoNoticeWithoutPermissionOrWithTheSwitchOff) {
  Manager().Init();
  Playing(600);
  // LastTime is the moment the task ends, so this leaves 50 s. With the word notice ready as well,
  // two requests are waiting, and an empty list proves that the gate held back both.
  Task(1, TownTaskType::Timer).LastTime = kNowSeconds + 50;
  Requests();
  Manager().OpenPushNotice();
  EXPECT_TRUE(Requests().empty());
  Permitted();
  // The permission is already granted here, so only the player's switch can be the reason for
  // silence.
  Orv::UserDefault::Instance().userInfo->isNoticeOn = false;
  Manager().OpenPushNotice();
  EXPECT_TRUE(Requests().empty());
  Orv::UserDefault::Instance().userInfo->isNoticeOn = true;
  Manager().OpenPushNotice();
  EXPECT_EQ(Requests(), (std::vector<std::string>{"set 101@86400", "set 102@50"}));
}

TEST_F(PushNoticeTest, TheBuildNoticeTakesTheSoonestRunningWork) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int64_t>> slots;  // slot id, seconds left (0: finished)
    int64_t timerLeft;                           // of the timed task, 0 for none
    const char* expected;
  };
  // The smallest remaining time wins over slots and timed tasks alike: of 300, 120 and 200 the
  // notice takes 120. Work with nothing left is passed over and does not count as the soonest with
  // 0.
  const Case cases[] = {
      {"two slots and a timer", {{1001, 300}, {1002, 120}}, 200, "set 102@120"},
      {"the timer first", {{1001, 300}}, 45, "set 102@45"},
      {"finished work is skipped", {{1001, 0}, {1002, 80}}, 0, "set 102@80"},
      {"everything finished", {{1001, 0}}, 0, nullptr},
  };
  Permitted();
  Manager().Init();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // emplace() replaces the old dictionary with an empty one; together with the cleared slots
    // this keeps the work of earlier cases out.
    Models().townTaskModel->ReceiveTaskDic.emplace();
    Models().townModel->slotVOdic.clear();
    int id = 1;
    for (const auto& [slot, left] : c.slots) {
      // Odd ids become BUILD and even ones PROP_TIMER, so a case with two slots covers both kinds
      // of task tied to a slot.
      Task(id, id % 2 ? TownTaskType::BUILD : TownTaskType::PROP_TIMER, slot);
      ++id;
      // A finished slot gets no entry in the town model, so its task refers to a slot id that is
      // not found there.
      if (left > 0) Building(slot, left);
    }
    if (c.timerLeft > 0) Task(id++, TownTaskType::Timer).LastTime = kNowSeconds + c.timerLeft;
    // A NORMAL task is present in every case and must not affect the result.
    Task(id++, TownTaskType::NORMAL);
    Requests();
    Manager().SetNoticeBuildComplete();
    EXPECT_EQ(Requests(), c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{});
  }
}

TEST_F(PushNoticeTest, TheEventNoticeKeepsOutOfTheQuietHours) {
  struct Case {
    const char* windows;
    int endHour, endMinute;  // local time of the event's end
    bool scheduled;
  };
  // The second hour of a window belongs to it in full: with "0,7" an end at 7:59 is still quiet
  // and 8:00 is the first allowed time.
  const Case cases[] = {
      {"22,23;0,7", 23, 30, false}, {"22,23;0,7", 7, 59, false}, {"22,23;0,7", 8, 0, true}, {"", 3, 0, true},
      {"22,23;x", 23, 0, true},  // a broken window: the constant counts as absent
      {"22-23", 23, 0, true},
  };
  Permitted();
  Manager().Init();
  // The quiet hours are local time, and the offset makes a mix-up visible: 23:30 local is 21:30
  // UTC, which lies outside both windows and would be scheduled if UTC were used.
  engine::Clock::SetTimeZoneOffsetMinutes(120);
  // kNowSeconds is 22:13:20 UTC, 00:13:20 local.
  const int64_t localMidnight = kNowSeconds + 120 * 60 - (kNowSeconds + 120 * 60) % 86400;
  SceneEventModel& events = *Models().sceneEventModel;
  events.userSceneEventVO.CurSceneEventRestID = 2;
  events.userSceneEventVO.EventTime_Start = kNowSeconds - 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.windows) + " " + std::to_string(c.endHour) + ":" + std::to_string(c.endMinute));
    Constant("EventPushConfig", c.windows);
    // localMidnight is on the shifted local scale, so 120 * 60 is taken off to get back to UTC
    // seconds. The present is 800 s past local midnight, so an end at 8:00 gives 28800 - 800, and
    // the request reads "set 103@28000".
    const int64_t end = localMidnight + (c.endHour * 60 + c.endMinute) * 60 - 120 * 60 + (c.endHour < 1 ? 86400 : 0);
    // The duration runs from the start, 100 s before the present, so it is 100 more than the
    // notice's delay.
    events.userSceneEventVO.EventTime_Duration = static_cast<int32_t>(end - events.userSceneEventVO.EventTime_Start);
    Requests();
    Manager().SetNoticeBigEventComplete();
    const std::string want = "set 103@" + std::to_string(end - kNowSeconds);
    EXPECT_EQ(Requests(), c.scheduled ? std::vector<std::string>{want} : std::vector<std::string>{});
  }
  // Start plus duration is exactly the present, which already counts as over.
  events.userSceneEventVO.EventTime_Duration = 100;  // over
  Manager().SetNoticeBigEventComplete();
  // No event is selected now, although the times alone would leave 99900 s to go; neither of the
  // last two calls may request anything.
  events.userSceneEventVO.CurSceneEventRestID = 0;
  events.userSceneEventVO.EventTime_Duration = 100000;
  Manager().SetNoticeBigEventComplete();
  EXPECT_TRUE(Requests().empty());
}

}  // namespace
}  // namespace yelvo::test
