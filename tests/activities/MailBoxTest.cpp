// The mail box's model: visibility per trigger against stage, tasks and time; the window's bounds; the
// reward text; claimed ids; server mails of the login reply; the save; claims of server mails kept
// pending until answered and sent again after a login, each with its own id; the cap of saved activity
// mails and which one leaves; ids that collide.
#include <gtest/gtest.h>

#include "activities/ActivityMessages.h"
#include "activities/ActivityTest.h"
#include "activities/MailModel.h"
#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/UserTagModel.h"
#include "platform/UserTagVO.h"
#include "player/GameDataModel.h"
#include "server/NetManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskVO.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;
// Mail() takes kDoneTask as its default task, so a case that names no task has its task condition
// met, and only the trigger, the stage, the window or a claim can hide its mail.
constexpr int32_t kDoneTask = 7, kOpenTask = 8;

// The model, the tables, the tasks, the stage and the tags tested here all hang on singletons that
// outlive a test. SetUp therefore puts each of them into a known state: empty mail tables, stage
// 5, one completed and one open task, and blank tags. A test then adds its own mails and reads the
// result through Visible(), the stored record or the request queue.
class MailBoxTest : public ActivityTest {
 protected:
  // InitModel reads the box back from the USER_MAIL record. Server mails are not part of that
  // record, so gmMailVOList has to be emptied separately.
  void SetUp() override {
    ActivityTest::SetUp();
    StaticDataManager::GetInstance().MailVOList.list.clear();
    Mails().InitModel();
    Mails().gmMailVOList.clear();
    // The trigger cases are built around this stage: a mail of level 5 is just reached and one of
    // level 6 is just missed.
    SetStage(5);
    // Task 7 is completed, task 8 is open, both in area 1.
    auto& rows = StaticDataManager::GetInstance().TaskMap;
    rows.list.clear();
    for (int id : {kDoneTask, kOpenTask}) {
      ITownTaskVO row;
      row.TaskID = id;
      row.Area = 1;
      rows.list.push_back(row);
    }
    // InitMap comes after the rows are in the list, because the rows were pushed into the list by
    // hand and the lookup by id is built from it.
    rows.InitMap();
    TownTaskModel::TaskDic received;
    TownTaskVO done;
    done.TaskID = kDoneTask;
    done.Area = 1;
    done.TaskStatus = TownTaskState::COMPLETE;
    received[kDoneTask] = done;
    // The copy keeps area 1, so the two tasks differ in nothing but id and status.
    TownTaskVO open = done;
    open.TaskID = kOpenTask;
    open.TaskStatus = TownTaskState::STOP;
    received[kOpenTask] = open;
    // The whole dictionary is replaced, so tasks 7 and 8 are the only received ones and no other
    // task can meet a trigger.
    ObjectManager::GetInstance().townTaskModel->ReceiveTaskDic = received;
    auto& tags = ObjectManager::GetInstance().userTagModel->userTagVO;
    // A new object rather than cleared fields: labels matched in one test cannot match in the
    // next.
    tags = std::make_shared<UserTagVO>();
  }
  static MailModel& Mails() { return *ObjectManager::GetInstance().mailModel; }
  static void SetStage(int32_t stage) {
    GameDataModel& game = *ObjectManager::GetInstance().gameDataModel;
    // The record is made only when there is none, so a second call changes the stage and leaves
    // the other game data alone.
    if (!game.gameDataVO) game.gameDataVO = std::make_shared<Orv::GameDataVO>();
    game.GetGameDataVO(GameCSVType::MainLine)->stage = stage;
  }
  // Local time "yyyyMMddHHmmss" of the game clock plus the offset.
  static std::string Start(int64_t offset) {
    // With the game clock at 10:01:00 on 2 January 2024, Start(-60) gives "20240102100000". The 14
    // characters matter, because a start of another length counts as no window at all.
    return Orv::TimeManager::GetDateTimeByTimeSpan(Orv::TimeManager::GetTimeStamp(true) + offset, true).ToString("yyyyMMddHHmmss");
  }
  // By default a mail has level 1, a completed task and an empty start. Triggers 2, 4 and 6 check
  // the window, so a mail that should be visible under one of them must be given a start. The
  // reward text reads type;id;count, here 50 of item 1001.
  static IMailVO Mail(int64_t id, int type, int level = 1, int task = kDoneTask, std::string start = "",
                      int days = 1) {
    IMailVO m;
    m.MailID = id;
    m.TriggerType = type;
    m.TriggerLevel = level;
    m.TriggerTaskID = task;
    m.StartTime = std::move(start);
    m.DurationTime = days;
    m.RewardObtain = "1;1001;50";
    return m;
  }
  // Passing true makes the model rebuild its list before it is read. The rebuild happens in place,
  // so calling this also changes what a reference to the list, held from an earlier call, shows.
  static std::vector<int64_t> Visible() {
    std::vector<int64_t> ids;
    for (const IMailVO& m : Mails().getIMailVOList(true)) ids.push_back(m.MailID);
    return ids;
  }
  // The requests waiting behind the one in flight.
  static std::vector<std::string> Waiting() {
    std::vector<std::string> out;
    for (const auto& msg : NetManager::Instance().mRequestCache) out.push_back(msg->getRequestURI());
    return out;
  }
  // Builds the text of a login reply as the model receives it, with the mails as an object keyed
  // by arbitrary names. Passing an empty object gives a reply that has the member but no mails.
  static std::string Login(const Json& mails) { return Json{{"stage", 5}, {"mails", mails}}.dump(); }
};

TEST_F(MailBoxTest, VisibilityPerTriggerAgainstStageTasksAndTime) {
  // Both are paired with a duration of one day: the first window opened a minute ago and is still
  // open, the second opened three days ago and closed two days ago.
  const std::string in = Start(-60), out = Start(-3 * 86400);
  struct Case {
    const char* name;
    IMailVO mail;
    bool visible;
  };
  // A hidden mail of triggers 1 to 6 fails exactly one condition, with the others met, so a
  // failure points at the check that broke. Values that a trigger must ignore are set to ones that
  // would fail: level 99 under triggers 3 and 4, task 0 under trigger 2.
  const std::vector<Case> cases = {
      {"1 stage reached", Mail(1, 1, 5), true},
      {"1 stage not reached", Mail(2, 1, 6), false},
      {"2 stage and window", Mail(3, 2, 5, 0, in), true},
      {"2 window closed", Mail(4, 2, 5, 0, out), false},
      {"2 start not 14 characters", Mail(5, 2, 5, 0, in.substr(0, 12)), false},
      {"3 task done", Mail(6, 3, 99, kDoneTask), true},
      {"3 task open", Mail(7, 3, 1, kOpenTask), false},
      {"4 task and window", Mail(8, 4, 99, kDoneTask, in), true},
      {"4 task, window closed", Mail(9, 4, 1, kDoneTask, out), false},
      {"5 task and stage", Mail(10, 5, 5, kDoneTask), true},
      {"5 task, stage not reached", Mail(11, 5, 6, kDoneTask), false},
      {"5 stage, task open", Mail(12, 5, 1, kOpenTask), false},
      {"6 all three", Mail(13, 6, 5, kDoneTask, in), true},
      {"6 window closed", Mail(14, 6, 5, kDoneTask, out), false},
      {"6 task open", Mail(15, 6, 5, kOpenTask, in), false},
      {"unknown trigger", Mail(16, 9, 0), false},
      {"trigger 0", Mail(17, 0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Mails().isMailOK(c.mail), c.visible);
    // The timed triggers are 2, 4 and 6. The unknown triggers 9 and 0 are not timed either, so
    // they must not be given a clock or an end.
    EXPECT_EQ(c.mail.isTimeType(), c.mail.TriggerType == 2 || c.mail.TriggerType == 4 || c.mail.TriggerType == 6);
  }
  // At stage 5 this level 1 mail would be visible, so the claim recorded next is the one thing
  // that can hide it.
  IMailVO claimed = Mail(18, 1, 1);
  Mails().recordClaimMailID(18);
  EXPECT_FALSE(Mails().isMailOK(claimed)) << "a claimed id is never visible";
}

TEST_F(MailBoxTest, TheWindowHoldsAtBothBoundSeconds) {
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  // The start is written into the mail before the loop moves the clock, so the window stays where
  // it is while the time runs past it. Two days give 172800 seconds.
  IMailVO m = Mail(1, 2, 1, 0, Start(0), 2);
  const int64_t start = now;
  struct Case {
    int64_t at;
    bool ok;
  };
  // The window is closed at -1, open at 0, still open at 172800 and closed at 172801 seconds from
  // the start: both bounds belong to it.
  for (const Case c : {Case{start - 1, false}, Case{start, true}, Case{start + 2 * 86400, true}, Case{start + 2 * 86400 + 1, false}}) {
    SCOPED_TRACE(c.at - start);
    engine::Clock::SetNowMillis(c.at * 1000, false);
    EXPECT_EQ(m.isTimeOK(), c.ok);
  }
  EXPECT_EQ(m.getEndTimeStamp(), start + 2 * 86400);
  // Ten characters are too short for a start. The end is then -1, which callers must treat as "no
  // end" and not as a time in the past, and the window counts as closed.
  m.StartTime = "2023111422";
  EXPECT_EQ(m.getEndTimeStamp(), -1);
  EXPECT_FALSE(m.isTimeOK());
}

TEST_F(MailBoxTest, RewardTextParsesOnceAndLeavesOutShortEntries) {
  struct Case {
    const char* text;
    std::vector<std::array<int, 3>> rewards;
  };
  // Entries are split at "|" and their parts at ";". An entry with fewer than three parts is
  // dropped, while a part that is no number reads as 0 and keeps its entry: "1;x;5|1;1004" gives
  // (1, 0, 5) and nothing for the second entry. Negative counts pass through unchanged.
  const std::vector<Case> cases = {
      {"1;1001;500|2;1005;3", {{1, 1001, 500}, {2, 1005, 3}}},
      {"4;0;-1|1;2001;2", {{4, 0, -1}, {1, 2001, 2}}},
      {"1;x;5|1;1004", {{1, 0, 5}}},
      {"1;", {}},
      {"", {}},
      {"1;1001;5||2;1005", {{1, 1001, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    IMailVO m;
    m.RewardObtain = c.text;
    const auto& list = m.getRewardList();
    ASSERT_EQ(list.size(), c.rewards.size());
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(static_cast<int>(list[i].reward_Type), c.rewards[i][0]);
      EXPECT_EQ(list[i].reward_id, c.rewards[i][1]);
      EXPECT_EQ(list[i].reward_num, c.rewards[i][2]);
    }
    // The check of the kept list needs a first parse that yielded something, so the texts without
    // a full entry stop here.
    if (c.rewards.empty()) continue;
    // In the first case the list keeps its two entries although the text now names one. Code that
    // changes RewardObtain after a read must call resetRewardData, or the old rewards are still
    // handed out.
    m.RewardObtain = "1;1002;9";
    EXPECT_EQ(m.getRewardList().size(), c.rewards.size()) << "parsed once until reset";
    m.resetRewardData();
    EXPECT_EQ(m.getRewardList().size(), 1u);
  }
}

TEST_F(MailBoxTest, ClaimedIdsAreKeptOnceAndTheVisibleListIsRebuiltInPlace) {
  // At stage 5 mail 2 is out of reach, so the table contributes only mail 1 to the visible list.
  StaticDataManager::GetInstance().MailVOList.list = {Mail(1, 1), Mail(2, 1, 50)};
  Mails().AddMailVOToSqlite_activity(Mail(3, 1));
  Mails().gmMailVOList = {Mail(4, 5)};
  // This is a reference to the model's own vector, not a copy; the checks below rely on it
  // following the rebuild.
  std::vector<IMailVO>& held = Mails().getIMailVOList(true);
  EXPECT_EQ(Visible(), (std::vector<int64_t>{1, 3, 4})) << "table rows, activity mails, server mails";
  Mails().recordClaimMailID(3);
  // Recording the same id again must leave the array as it is, because the claim path can reach
  // one mail more than once.
  Mails().recordClaimMailID(3);
  EXPECT_EQ(Mails().userMailVO.completeMail_mailIdArray, (std::vector<int64_t>{3}));
  Mails().getIMailVOList(true);
  // The rebuild reuses the vector, so a caller's reference to the list stays valid. References to
  // single mails do not keep their meaning: index 1 was mail 3 and is now mail 4.
  EXPECT_EQ(&held, &Mails().iMailVOList);
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[1].MailID, 4);
}

TEST_F(MailBoxTest, ServerMailsOfTheLoginReply) {
  auto& tags = *ObjectManager::GetInstance().userTagModel->userTagVO;
  // The four tags get different values, and the pass-stage tag stays empty, so that a label shows
  // which tag it was compared with and an empty label can be tested against an empty tag.
  tags.sourceTag = "natural";
  tags.switchTag = "whale";
  tags.passStageTag = "";
  tags.cosplayTag = "dresser";
  // Of these eleven entries eight survive. Mail 505 has no label that matches, 507 carries
  // mailClaim and "j" is no object. An empty label list means the mail is for everybody, an id may
  // come as text ("508"), and an entry without an id is kept with id 0.
  const Json mails = {
      {"a", {{"id", 501}, {"content", "Hello"}, {"footer", "Team"}, {"rewards", "1;1001;5"}}},
      {"b", {{"id", 502}, {"labels", Json::array()}}},
      {"c", {{"id", 503}, {"labels", {"natural"}}}},
      {"d", {{"id", 504}, {"labels", {"whale"}}}},
      {"e", {{"id", 505}, {"labels", {"fish", ""}}}},
      {"f", {{"id", 506}, {"labels", {"dresser"}}}},
      {"g", {{"id", 507}, {"mailClaim", 507}}},
      {"h", {{"id", "508"}, {"condition", {{"stage", 9}}}}},
      {"i", {{"id", 509}, {"condition", {{"task", 3}, {"stage", 2}}}}},
      {"j", "not an object"},
      {"k", {{"content", "no id"}}},
  };
  Mails().addMailGMList(Login(mails));
  const auto& got = Mails().gmMailVOList;
  std::vector<int64_t> ids;
  for (const auto& m : got) ids.push_back(m.MailID);
  EXPECT_EQ(ids, (std::vector<int64_t>{501, 502, 503, 504, 506, 508, 509, 0}))
      << "labels against each tag, an empty pass-speed tag never matches, mailClaim skipped";
  EXPECT_EQ(got[0].Content, "Hello");
  EXPECT_EQ(got[0].Content_from, "Team");
  EXPECT_EQ(got[0].RewardObtain, "1;1001;5");
  // Trigger 5 asks for both task and stage, which is why the condition needs a value for each even
  // when the server sends just one or none.
  EXPECT_EQ(got[0].TriggerType, 5);
  EXPECT_TRUE(got[0].isServer);
  EXPECT_EQ(got[0].TriggerLevel, 1);
  EXPECT_EQ(got[0].TriggerTaskID, 1) << "no condition: task 1 and stage 1";
  EXPECT_EQ(got[5].TriggerLevel, 9);
  EXPECT_EQ(got[5].TriggerTaskID, 1) << "a missing member of the condition is 1";
  EXPECT_EQ(got[6].TriggerTaskID, 3);

  // The three replies lack mails in different ways: no member, an empty object and text that does
  // not parse. None of them may wipe the eight mails already held.
  for (const std::string& reply : {std::string(R"({"stage":5})"), Login(Json::object()), std::string("not json")}) {
    SCOPED_TRACE(reply);
    Mails().addMailGMList(reply);
    EXPECT_EQ(Mails().gmMailVOList.size(), 8u) << "without mails the run keeps its server mails";
  }
  tags.passStageTag = "fast";
  // A reply that does carry mails replaces the list instead of adding to it: one mail is left out
  // of eight. The label matches now because the pass-stage tag was filled just before.
  Mails().addMailGMList(Login({{"x", {{"id", 601}, {"labels", {"fast"}}}}}));
  ASSERT_EQ(Mails().gmMailVOList.size(), 1u);
  EXPECT_EQ(Mails().gmMailVOList[0].MailID, 601);
}

TEST_F(MailBoxTest, TheSaveAsStoredAndReadBackWithRewardsEmptied) {
  IMailVO m = Mail(202010160, 1);
  m.StartTime = "20201016000000";
  m.DurationTime = 30;
  m.TriggerTaskID = 1;
  m.Content = "Facebook_Mail_Content";
  m.Content_from = "Facebook_Mail_From";
  m.RewardObtain = "1;1001;100";
  m.rewardSource = 37;
  // The parse fills rewardList before the save is written. The stored text still shows an empty
  // list, so the parsed rewards never reach the record and cannot go stale there.
  m.getRewardList();
  Mails().AddMailVOToSqlite_activity(m);
  Mails().recordClaimMailID(44);
  // The text is compared character by character, so a renamed, reordered or added member fails
  // here. Changing one means thinking about records already stored on devices.
  EXPECT_EQ(engine::PlayerPrefs::GetString("USER_MAIL"),
            R"({"completeMail_mailIdArray":[44],"iMailVOList_Activity":[{"MailID":202010160,"TriggerType":1,)"
            R"("StartTime":"20201016000000","DurationTime":30,"TriggerTaskID":1,"TriggerLevel":1,)"
            R"("Content":"Facebook_Mail_Content","Content_from":"Facebook_Mail_From","RewardObtain":"1;1001;100",)"
            R"("rewardSource":37,"cosplayCanUnlockSlot":false,"isReplacementOrder":false,"isServer":false,"rewardList":[]}],)"
            R"("pendingServerClaims":[]})");
  // The id is pushed past recordClaimMailID, which would have saved by itself, so just the
  // explicit SaveUserData can bring 45 into the record.
  Mails().userMailVO.completeMail_mailIdArray.push_back(45);
  Mails().SaveUserData();
  EXPECT_NE(engine::PlayerPrefs::GetString("USER_MAIL").find(R"("completeMail_mailIdArray":[44,45])"), std::string::npos)
      << "a save on request writes the record as it stands";

  // A record of an older build (no pending member) with a parsed reward list still reads; the list is
  // parsed again from the text.
  engine::PlayerPrefs::SetString(
      "USER_MAIL", R"({"completeMail_mailIdArray":[44,45],"iMailVOList_Activity":[{"MailID":9,"TriggerType":1,)"
                   R"("RewardObtain":"1;1004;3","rewardList":[{"reward_Type":1,"reward_id":1001,"reward_num":999,)"
                   R"("gameItemType":0,"weight":0,"ad_reward_rate":0}]}]})");
  // InitModel replaces what is in memory with the record just written, as a start of the app does.
  Mails().InitModel();
  EXPECT_EQ(Mails().userMailVO.completeMail_mailIdArray, (std::vector<int64_t>{44, 45}));
  ASSERT_EQ(Mails().userMailVO.iMailVOList_Activity.size(), 1u);
  IMailVO& back = Mails().userMailVO.iMailVOList_Activity[0];
  EXPECT_TRUE(back.rewardList.empty());
  ASSERT_EQ(back.getRewardList().size(), 1u);
  // The stored list spoke of 999 of item 1001 and the text of item 1004. The text wins, which also
  // proves that the list was dropped on load.
  EXPECT_EQ(back.getRewardList()[0].reward_id, 1004);
  EXPECT_TRUE(Mails().userMailVO.pendingServerClaims.empty());

  engine::PlayerPrefs::SetString("USER_MAIL", "[broken");
  Mails().InitModel();
  EXPECT_TRUE(Mails().userMailVO.completeMail_mailIdArray.empty()) << "a damaged save starts empty";
}

// Server claims: only server mails go to the server; a claim stays pending until a 200 answer and goes
// again after each login; two claims waiting in the queue keep their own ids.
TEST_F(MailBoxTest, ServerClaimsArePendingUntilAnsweredAndCarryTheirOwnIds) {
  IMailVO local = Mail(11, 1);
  IMailVO first = Mail(701, 5), second = Mail(702, 5);
  // FinishClaim goes by isServer, which Mail() leaves false, and not by the trigger type.
  first.isServer = second.isServer = true;
  Mails().FinishClaim(local);
  EXPECT_TRUE(Sent().empty()) << "a table or activity mail is claimed on the device only";
  Mails().FinishClaim(first);
  Mails().FinishClaim(second);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"/api/mail/701", "/api/mail/702"}));
  std::vector<std::string> bodies;
  for (const auto& msg : NetManager::Instance().mRequestCache) bodies.push_back(msg->GetData().value_or(""));
  // 702 is still queued when 703 or a login could follow, so its body must hold its own id and not
  // one read from shared state at sending time.
  EXPECT_EQ(bodies.back(), R"({"mailClaim":702})");
  EXPECT_EQ(Mails().userMailVO.completeMail_mailIdArray, (std::vector<int64_t>{11, 701, 702}));
  EXPECT_EQ(Mails().userMailVO.pendingServerClaims, (std::vector<int64_t>{701, 702}));
  // The pending ids are saved along with the claim; otherwise ending the app before the answer
  // would lose them.
  EXPECT_EQ(Json::parse(engine::PlayerPrefs::GetString("USER_MAIL"))["pendingServerClaims"], Json({701, 702}));

  // The app ends with both unanswered; after the next login both go again.
  NetManager::Instance().mRequestCache.clear();
  // With the queue emptied, the saved record is the only source from which the two claims can be
  // sent again.
  Mails().InitModel();
  Mails().ResendPendingClaims();
  EXPECT_EQ(Waiting(), (std::vector<std::string>{"/api/mail/701", "/api/mail/702"}));
  Mails().OnServerClaimAnswered(701);
  EXPECT_EQ(Mails().userMailVO.pendingServerClaims, (std::vector<int64_t>{702}));
  // A second answer for the same claim finds nothing to remove and must not touch 702.
  Mails().OnServerClaimAnswered(701);
  EXPECT_EQ(Mails().userMailVO.pendingServerClaims, (std::vector<int64_t>{702}));

  // Offline nothing leaves, the claim stays pending and the mail claimed.
  NetManager::Instance().mRequestCache.clear();
  SetOnline(false);
  IMailVO third = Mail(703, 5);
  third.isServer = true;
  // Being offline does not hold up the claim on the device. The mail is claimed at once, and the
  // pending id makes the next login tell the server.
  Mails().FinishClaim(third);
  EXPECT_TRUE(Waiting().empty());
  EXPECT_EQ(Mails().userMailVO.pendingServerClaims, (std::vector<int64_t>{702, 703}));
  EXPECT_TRUE(Mails().isCompletedMail(703));
}

TEST_F(MailBoxTest, TheEleventhMailDropsAClaimedOneFirstThenTheOldest) {
  struct Case {
    const char* name;
    std::vector<int64_t> claimed;
    std::vector<int64_t> kept;
  };
  // The box holds ten. Among claimed mails the position in the box decides, not the order of
  // claiming: with 107 claimed before 102, it is 102 that leaves, and 107 stays.
  const std::vector<Case> cases = {
      {"a claimed one leaves", {104}, {101, 102, 103, 105, 106, 107, 108, 109, 110, 111}},
      {"the first claimed one leaves", {107, 102}, {101, 103, 104, 105, 106, 107, 108, 109, 110, 111}},
      {"none claimed: the oldest", {}, {102, 103, 104, 105, 106, 107, 108, 109, 110, 111}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ids repeat from case to case. Without a new start they would collide with the mails
    // still in the box and be moved to other ids, and earlier claims would still count.
    Fresh();
    for (int64_t id = 101; id <= 110; ++id) Mails().AddMailVOToSqlite_activity(Mail(id, 1));
    for (int64_t id : c.claimed) Mails().recordClaimMailID(id);
    // The claims are in place before this eleventh mail arrives, as the mail to drop is picked at
    // the moment of adding.
    Mails().AddMailVOToSqlite_activity(Mail(111, 1));
    std::vector<int64_t> kept;
    for (const auto& m : Mails().userMailVO.iMailVOList_Activity) kept.push_back(m.MailID);
    EXPECT_EQ(kept, c.kept);
  }
}

// A save from a build without the cap, or an edited one, is cut back on load by the same rule.
TEST_F(MailBoxTest, ASavedBoxAboveTheCapKeepsTheNewestOnLoad) {
  struct Case {
    const char* name;
    std::vector<int64_t> claimed;
    std::vector<int64_t> kept;
  };
  // Twelve saved mails mean two must go. With 5 claimed, 5 leaves first and then the oldest, 1;
  // with 5 and 8 claimed, both go and the unclaimed 1 and 2 stay.
  const std::vector<Case> cases = {
      {"none claimed: the newest ten", {}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"a claimed one leaves first", {5}, {2, 3, 4, 6, 7, 8, 9, 10, 11, 12}},
      {"two claimed ones leave", {8, 5}, {1, 2, 3, 4, 6, 7, 9, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json mails = Json::array();
    for (int64_t id = 1; id <= 12; ++id) mails.push_back({{"MailID", id}, {"TriggerType", 1}, {"RewardObtain", "1;1001;50"}});
    engine::PlayerPrefs::SetString("USER_MAIL", Json{{"completeMail_mailIdArray", c.claimed}, {"iMailVOList_Activity", mails}}.dump());
    // One load logs a single error, however many mails it cuts.
    ExpectErrors logged;
    Mails().InitModel();
    EXPECT_EQ(logged.Count(), 1);
    std::vector<int64_t> kept;
    for (const auto& m : Mails().userMailVO.iMailVOList_Activity) kept.push_back(m.MailID);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(Json::parse(engine::PlayerPrefs::GetString("USER_MAIL"))["iMailVOList_Activity"].size(), 10u) << "the cut is saved";
  }
}

TEST_F(MailBoxTest, ACollidingIdMovesToTheNextUnusedOne) {
  // The ids from 500 to 502 are taken in three different places: by the table, by a claim and by a
  // server mail. The first new mail 500 therefore moves to 503, the second finds 503 used as well
  // and becomes 504, and 600 is free and stays.
  StaticDataManager::GetInstance().MailVOList.list = {Mail(500, 1)};
  Mails().gmMailVOList = {Mail(502, 5)};
  Mails().recordClaimMailID(501);
  Mails().AddMailVOToSqlite_activity(Mail(500, 1));
  Mails().AddMailVOToSqlite_activity(Mail(500, 1));
  Mails().AddMailVOToSqlite_activity(Mail(600, 1));
  std::vector<int64_t> ids;
  for (const auto& m : Mails().userMailVO.iMailVOList_Activity) ids.push_back(m.MailID);
  EXPECT_EQ(ids, (std::vector<int64_t>{503, 504, 600}));
  // Had a new mail been given the claimed id 501, it would have been hidden from the start and its
  // rewards lost.
  EXPECT_EQ(Visible(), (std::vector<int64_t>{500, 503, 504, 600, 502})) << "every new mail is visible";
}

TEST_F(MailBoxTest, AReinstallRecordsTheVisibleTableMailsAndTheTestMailIsFixed) {
  StaticDataManager::GetInstance().MailVOList.list = {Mail(1, 1), Mail(2, 1, 50)};
  Mails().AddMailVOToSqlite_activity(Mail(3, 1));
  Mails().gmMailVOList = {Mail(4, 5)};
  // After a reinstall the record of claims is gone, so the mails visible on the device are marked
  // as claimed, or they would pay a second time.
  Mails().ReInstallRecordMailID();
  EXPECT_EQ(Mails().userMailVO.completeMail_mailIdArray, (std::vector<int64_t>{1, 3}))
      << "the stage-50 mail is not visible yet, server mails are the server's";
  Mails().addMailVoReward_Test();
  const IMailVO& test = Mails().userMailVO.iMailVOList_Activity.back();
  EXPECT_EQ(test.MailID, 65);
  EXPECT_EQ(test.RewardObtain, "2;1005;3|1;1004;100|1;2001;100|1;2002;2");
  // The number passed in ends up in the last digits of the id, so different numbers of one
  // activity type give different mails.
  EXPECT_EQ(MailModel::GetActivityMailID(MailType::Activity_Battle, 3), 20003);
}

}  // namespace
}  // namespace yelvo::test
