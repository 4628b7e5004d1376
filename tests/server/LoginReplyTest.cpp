// The login reply's outcome table, the progress decision, the staged copy and the rebuild.
#include <gtest/gtest.h>

#include "activities/MailModel.h"
#include "core/ObjectManager.h"

#include <nlohmann/json.hpp>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Singleton.h"
#include "skins/CosplayDataModel.h"
#include "server/LoggedInPlayerTest.h"
#include "server/FacebookModel.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskModel.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

// Drives the server manager with hand-written login replies and checks whether the local game or
// the server's save wins, what is queued for upload, and how a winning save is adopted over later
// frames. A test sets the local archive id and waiting entries, passes a JSON reply to the login
// callback, then reads the manager's queue, flags and call trace directly. Upload entries are
// there as soon as the callback returns, whereas a rebuild or staged copy moves on when frames are
// stepped. Manager, models and trace are shared state, so the fixture's set-up has to run before a
// scenario starts.
class LoginReplyTest : public LoggedInPlayerTest {
 protected:
  static std::vector<ServerVO>& Queue() { return Server().UploadQueue(); }
  // Copies the entry ids in queue order, so a comparison catches wrong numbering as well as wrong
  // order.
  static std::vector<int64_t> Ids() {
    std::vector<int64_t> out;
    for (const auto& e : Queue()) out.push_back(e.id);
    return out;
  }
  // The local archive id and queue: `waiting` entries numbered up to `a`.
  static void Local(int64_t a, int waiting) {
    // Starts below the target because each queued update raises the archive id by one: for a = 60
    // with 3 waiting, the id is set to 57 and the entries become 58, 59 and 60. The assertion
    // after the loop confirms the count, though a failure there returns from this helper and not
    // from the calling test.
    Server().serverModel.SetArchiveID(a - waiting);
    for (int i = 0; i < waiting; ++i) Server().UpdateDataToServer("photos", "[" + std::to_string(i + 1) + "]");
    ASSERT_EQ(Server().serverModel.ArchiveID(), a);
  }
  // Recovers the login reply's path from the call trace: the JSON argument is cut out from the
  // first opening brace to the last closing one, and its index is collected in call order. Text
  // that does not parse to an object is skipped, as parsing is told not to throw.
  static std::vector<int> Steps() {
    std::vector<int> out;
    for (const auto& call : Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_serverDateParsingFinish,")) {
      Json j = Json::parse(call.substr(call.find('{'), call.rfind('}') - call.find('{') + 1), nullptr, false);
      if (j.is_object()) out.push_back(j["g_serverDateParsingFinish_index"].get<int>());
    }
    return out;
  }
};

TEST_F(LoginReplyTest, TheOutcomeTable) {
  struct Case {
    const char* name;
    int64_t a;
    int waiting;
    // The reply's increment, compared with the local id; 0 means the key is left out of the reply
    // altogether.
    int64_t s;
    int serverStage;
    bool rebuild;       // the server save wins
    float sendAfter;    // the upload the reply schedules (-1: none)
    // Expected id once the callback has returned, checked where the local game is kept. Where
    // local wins, numbering goes on from the server's id: 57 plus stage, items, name and tags
    // gives 61. With changes waiting it goes on from the local 60, and the full upload numbers
    // afresh from 1 to 13.
    int64_t archiveAfter;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {"a < s, server ahead", 0, 0, 57, 4, true, -1, 0, {1, 2, 3, 6}},
      {"a < s, same progress: local wins", 40, 0, 57, 1, false, 0.5f, 57 + 4, {1, 2, 3, 7}},
      {"a > s > 0, nothing waits: decided by progress", 60, 0, 57, 1, false, 0.5f, 57 + 4, {1, 2, 3, 5}},
      {"a = s > 0, nothing waits: adopted", 57, 0, 57, 1, false, -1, 57 + 1, {1, 2, 3, 5}},
      {"a >= s > 0, changes wait", 60, 3, 57, 1, false, 1.0f, 60 + 1, {1, 2, 3, 5}},
      {"s = 0: full upload", 25, 2, 0, 1, false, 1.0f, 13, {1, 2, 3, 4}},  // every handler's key and the tags
  };
  for (const auto& c : cases) {
    // Local wins: the stage, items and name handlers queue one entry each; and a reply without "labels"
    // gets the player's tags back (one entry more in every case that is not rebuilt).
    SCOPED_TRACE(c.name);
    // Every row needs a fresh player, since the previous one leaves its queue, ids and mails
    // behind. The calls stay balanced with the framework's own: this tear-down closes the set-up
    // before it, and the last set-up is closed after the test.
    TearDown();
    SetUp();
    Local(c.a, c.waiting);
    // Cleared again after the local state is built, so that the steps and loading-view calls
    // counted below come from the reply alone.
    Orv::CallTrace::Clear();
    Json doc{{"stage", c.serverStage}, {"items", {{"1001", 300}}}, {"name", "Ann"},
             {"mails", {{"901", {{"id", 901}, {"rewards", "1;1001;5"}}}}}};
    if (c.s) doc["increment"] = c.s;
    Server().LoginCallBack(doc.dump());
    EXPECT_EQ(Steps(), c.steps);
    EXPECT_EQ(Server().IsSyncServerData, c.rebuild);
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ServerManager.SyncServerDataByLoadingView").size(), c.rebuild ? 1u : 0u);
    EXPECT_FLOAT_EQ(Server().scheduledSend, c.sendAfter);
    EXPECT_TRUE(Server().CanUploadData);
    if (!c.rebuild) {
      EXPECT_EQ(Server().serverModel.ArchiveID(), c.archiveAfter);
      if (!Queue().empty()) {
        EXPECT_EQ(Queue().back().id, c.archiveAfter);
      }
    } else {
      // The server's id is recorded at once, but the finish flag stays false because no frame has
      // run yet.
      EXPECT_EQ(Server().serverModel.SyncArchive(), c.s);
      EXPECT_FALSE(Server().serverModel.SyncServerFinish());
    }
    const auto& served = ObjectManager::GetInstance().mailModel->gmMailVOList;
    ASSERT_EQ(served.size(), 1u) << "the features read every reply";
    EXPECT_EQ(served[0].MailID, 901);
  }
}

TEST_F(LoginReplyTest, WhenTheLocalGameWinsEveryWaitingKeyGoesBack) {
  // Gives the player 300 of item 1001 while the reply says 1; the items value expected in the
  // queue is 299, which is 300 less 1.
  Items().SyncServerData(R"({"1001":300})", false);
  Local(40, 0);
  Server().UpdateDataToServer("photos", "[3]");
  Server().UpdateDataToServer("photos", "[4]");
  Server().UpdateDataToServer("tasks", R"({"5":2})");
  Server().UpdateDataToServer("stage", "1");
  Server().LoginCallBack(R"({"increment":57,"stage":1,"items":{"1001":1}})");
  std::vector<std::string> keys;
  for (const auto& e : Queue()) keys.push_back(e.payload[0].ServerKey + "=" + e.payload[0].ServerData);
  EXPECT_EQ(keys, (std::vector<std::string>{R"(stage=1)", R"(items={"1001":299})", "photos=[3,4]", R"(tasks={"5":2})",
                                            R"(labels=["natural","","",""])"}))
      << "the handlers' values first, then the waiting keys they did not queue, merged per key; the tags last, "
         "as the reply has none";
  // The four updates bring the local id to 44, still below 57, so the five entries are numbered on
  // from the server's id and not from 44.
  EXPECT_EQ(Ids(), (std::vector<int64_t>{58, 59, 60, 61, 62}));
}

TEST_F(LoginReplyTest, TheFullUploadReportsEveryHandlersValue) {
  Local(25, 2);
  Server().LoginCallBack("{}");
  std::vector<std::string> keys;
  for (const auto& e : Queue()) keys.push_back(e.payload[0].ServerKey);
  EXPECT_EQ(keys, (std::vector<std::string>{"items", "slots", "skins", "photos", "characters", "menu", "avatar", "name",
                                             "guides", "stage", "area", "rewards", "labels"}))
      << "in registry order, empty maps and lists included; \"chapter\", \"tasks\" without today's tasks and "
         "\"openarea\" without a map part report nothing; the tags last";
  EXPECT_EQ(Ids(), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

// A higher level decides first and the chapter breaks a tie; equal on both counts keeps the local
// game. Chapters compare as numbers: 10 beats 9, although as text "10" would sort before "9".
TEST_F(LoginReplyTest, TheComparisonIsByLevelThenChapter) {
  struct Case {
    const char* doc;
    int localChapter;
    bool serverAhead;
  };
  const Case cases[] = {
      {R"({"stage":3})", 0, true},
      {R"({"stage":1})", 0, false},
      {R"({"stage":1,"chapter":9})", 9, false},
      {R"({"stage":1,"chapter":10})", 9, true},
      {R"({"stage":1,"prefs":{"levelid":"4"}})", 0, true},  // the prefs level id before the stage
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doc);
    // The local chapter is supplied as a stored upload entry, replacing whatever the list held for
    // the previous row.
    Server().serverModel.serverDataVO.ServerVos = {ServerVO{1, 6, 1, {{"chapter", std::to_string(c.localChapter)}}}};
    const ServerDataVO doc = Server().ParseServerData(c.doc);
    EXPECT_EQ(Server().CheckServerDataIsNew(&doc), c.serverAhead);
  }
  // With no parsed save to compare, the answer is still that the server is ahead.
  EXPECT_TRUE(Server().CheckServerDataIsNew(nullptr));
  EXPECT_EQ(Server().GetServerLevelId(Server().ParseServerData(R"({"stage":5,"prefs":{"levelid":"33"}})")), 33);
}

TEST_F(LoginReplyTest, TheRebuildAdoptsTheSaveStepByStepAndEndsUnlocked) {
  std::vector<bool> bans;
  Orv::EventManager::Instance().AddEventListener(
      CustomEvent::EventTypeVal::BAN_OPERTION,
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { bans.push_back(d.AsBool()); }, "t"));
  Local(3, 0);
  Server().LoginCallBack(R"({"increment":57,"stage":4,"items":{"1001":77}})");
  ASSERT_TRUE(Server().rebuild);
  EXPECT_EQ(Server().rebuild->proMax, 8.0f);
  EXPECT_EQ(Server().serverModel.ArchiveID(), 57) << "the server save is the record";
  Server().UpdateDataToServer("stage", "9");
  EXPECT_TRUE(Queue().empty()) << "nothing is queued while the save is adopted";
  // Frame counts matter here: values are adopted on the first frame, the finish flag is still
  // false after the third and set on the fourth, and 21 further frames bring the rebuild to its
  // end.
  Frames(1);
  EXPECT_EQ(Progress().GetGameStageDataToServer(), 4) << "step 1 adopts the values";
  EXPECT_EQ(Items().GetItemNum(1001), 77);
  Frames(2);
  EXPECT_FALSE(Server().serverModel.SyncServerFinish());
  Frames(1);
  EXPECT_TRUE(Server().serverModel.SyncServerFinish()) << "step 3 records the rebuild as done";
  Frames(3 * 6 + 3);
  EXPECT_FALSE(Server().rebuild);
  EXPECT_FALSE(Server().IsSyncServerData);
  EXPECT_TRUE(Server().isProcessingFinish);
  EXPECT_EQ(Server().serverModel.ArchiveID(), 57);
  EXPECT_EQ(Server().serverModel.LastSyncID(), 57);
  EXPECT_TRUE(Queue().empty());
  // Exactly one lock and one unlock, in that order; a missing second event would leave operations
  // banned.
  EXPECT_EQ(bans, (std::vector<bool>{true, false}));
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_dataOverlays_final").size(), 1u);
}

TEST_F(LoginReplyTest, ARebuildCutShortResumesFromTheStoredSave) {
  Local(3, 0);
  Server().LoginCallBack(R"({"increment":57,"stage":4})");
  Frames(1);  // only step 1 ran when the app ended
  engine::Singleton<ServerManager>::Destroy();
  // Puts the local stage back to 1 after the manager is destroyed, so the 4 found at the end must
  // come from the resumed rebuild and not from the first step already run.
  Progress().SyncGameStageServerData("1");
  Server().InitServerData();
  Server().InitModelOver();
  ASSERT_FALSE(Server().serverModel.SyncServerFinish());
  Server().SyncServerDataByLoadingView();  // what entering the game does with an unfinished rebuild
  Frames(40);
  EXPECT_EQ(Progress().GetGameStageDataToServer(), 4);
  EXPECT_TRUE(Server().serverModel.SyncServerFinish());
  EXPECT_EQ(Server().serverModel.ArchiveID(), 57);
}

TEST_F(LoginReplyTest, TheRebuildTakesOverTheServersTownTasks) {
  auto& rows = StaticDataManager::GetInstance().TaskMap;
  ITownTaskVO row;
  row.TaskID = 101;
  row.Area = 1;
  rows.list = {row};
  rows.InitMap();
  const int32_t id = 101;
  TownTaskModel& tasks = *Models().townTaskModel;
  // Drops any existing task list, so that id 101 below can only have come from the reply.
  tasks.ReceiveTaskDic.reset();
  Local(3, 0);
  Server().LoginCallBack(R"({"increment":57,"stage":4,"tasks":{")" + std::to_string(id) + R"(":1}})");
  ASSERT_TRUE(Server().IsSyncServerData);
  EXPECT_EQ(tasks.GetLocalTaskIdList(), (std::vector<int32_t>{id})) << "at once, before the first step";
  ASSERT_TRUE(tasks.ReceiveTaskDic->get(id));
  EXPECT_EQ(static_cast<int>(tasks.ReceiveTaskDic->get(id)->TaskStatus), 1);
}

TEST_F(LoginReplyTest, TheStagedCopySkipsSkinsAndKeepsTasksForLast) {
  const ServerDataVO doc = Server().ParseServerData(R"({"tasks":{"1":2},"skins":{"4":1},"items":{"1001":5}})");
  Server().SyncServerDataToLocal(doc, false);
  ASSERT_TRUE(Server().localDataSync);
  EXPECT_EQ(Server().localDataSync->proMax, 1.0f) << "only the items step";
  // The second call replaces the first staged copy instead of adding to it: the total is 2, not 3.
  Server().SyncServerDataToLocal(doc, true);
  EXPECT_EQ(Server().localDataSync->proMax, 2.0f) << "and the tasks last (their handler adopts nothing)";
  Frames(7);
  EXPECT_EQ(Items().GetItemNum(1001), 5);
  EXPECT_FALSE(Models().cosplayDataModel->cosplayMap.contains(4)) << "the skins are not adopted";
  EXPECT_FALSE(Server().localDataSync) << "the end clears it";
}

TEST_F(LoginReplyTest, TheServerSaveWaitsForMissingResourcesAndLogsInAgainAfterTheUpdate) {
  // A base build whose main pack names a downloaded file this home does not have yet.
  const ResConstType before = GameConst::RES_TYPE;
  GameConst::RES_TYPE = ResConstType::BASE;
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.buildOutList = std::vector<std::string>{"town_2.bundle"};
  tables.ResetLoadCheck();
  Local(3, 0);
  Server().LoginCallBack(R"({"increment":57,"stage":4,"chapter":80})");
  // The global build type and the tables are restored before the first assertion, because a
  // failing ASSERT returns at once and would leave the changed values to later tests.
  GameConst::RES_TYPE = before;
  tables.buildOutList.reset();
  tables.ResetLoadCheck();
  ASSERT_TRUE(Server().IsLogbackin) << "task 80 needs the missing file";
  EXPECT_FALSE(Server().CanUploadData);
  EXPECT_FALSE(Server().isLoginSuccess);
  EXPECT_FALSE(Server().IsSyncServerData) << "nothing is adopted";
  // Leaves out the calls made by the reply itself, so the single login request counted below
  // belongs to the event.
  Orv::CallTrace::Clear();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::BACK_HOT_DOWNLOAD_SUCCEED);
  EXPECT_FALSE(Server().IsLogbackin);
  EXPECT_EQ(Server().serverModel.ArchiveID(), 0) << "the record starts empty";
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ServerManager.LoginGameGetServerData").size(), 1u);
}

TEST_F(LoginReplyTest, TheReLoginAfterAResourceUpdateRunsOnlyWhenOneWaits) {
  Local(3, 0);
  // No re-login is pending yet, so the event must do nothing. The trace is not cleared before the
  // second dispatch, so the final count of 1 covers both.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::BACK_HOT_DOWNLOAD_SUCCEED);
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("ServerManager.LoginGameGetServerData").empty());
  Server().IsLogbackin = true;  // as a reply whose save needs the missing resources leaves it
  Orv::EventManager::Instance().DispatchEvent(UserEventType::BACK_HOT_DOWNLOAD_SUCCEED);
  EXPECT_FALSE(Server().IsLogbackin);
  EXPECT_EQ(Server().serverModel.ArchiveID(), 0) << "the record starts empty, so the next reply compares with a = 0";
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ServerManager.LoginGameGetServerData").size(), 1u);
}

}  // namespace
}  // namespace yelvo::test
