// The error table, the prefs store, the server clock and the online time.
#include <gtest/gtest.h>

#include "core/ObjectManager.h"
#include <optional>
#include "server/ServerKey.h"
#include "engine/base/Log.h"
#include "platform/ThirdAccountManager.h"
#include "server/FacebookModel.h"
#include "server/ServerSyncTest.h"

namespace yelvo::test {
namespace {

// Calls the server manager directly with reply codes, prefs items and frame times, then checks the
// upload queue, the mirror, the clock and the call trace. Tests that need queued entries log in
// first. A prefs change stays in the mirror until UpdateServerItemToServer turns it into an entry,
// while Update drives both the clock and the upload interval once InitModelOver has been called.
class ServerRepliesTest : public ServerSyncTest {
 protected:
  // Gives three separate entries with ids 1 to 3 and values 1 to 3: a later stage does not replace
  // one already queued.
  void Queue3() {
    LogIn();
    for (int i = 0; i < 3; ++i) S().UpdateDataToServer("stage", std::to_string(i + 1));
  }
};

TEST_F(ServerRepliesTest, TheErrorTableRowByRow) {
  struct Case {
    int code;
    const char* data;
    bool dropsQueue;
    bool upgrade;
    bool logsIn;
    bool unbinds;
  };
  // Every code the table names, and a few beside them that do nothing.
  const Case cases[] = {
      {602, R"("活动不存在")", false, false, false, false}, {602, R"("other")", true, false, false, false},
      {603, "null", true, false, false, false},              {604, "null", true, false, false, false},
      {605, "null", true, false, false, false},              {606, "null", true, false, false, false},
      {607, "null", true, false, false, false},              {631, "null", true, false, false, false},
      {632, "null", true, false, false, false},              {633, "null", true, false, false, false},
      {635, "null", true, false, false, false},              {608, "null", false, true, false, false},
      {609, "null", false, false, false, false},             {610, "null", false, false, false, false},
      {611, "null", false, false, true, false},              {612, "null", false, false, true, false},
      {613, "null", false, false, true, false},              {616, "null", false, false, true, false},
      {614, "null", false, false, false, false},             {615, "null", false, false, false, false},
      {617, "null", false, false, true, true},               {618, "null", false, false, true, true},
      {652, "null", false, false, true, true},               {619, "null", false, false, false, false},
      {630, "null", false, false, false, false},             {636, "null", false, false, false, false},
      {651, "null", false, false, false, false},             {653, "null", false, false, false, false},
      {200, "null", false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Each row gets a new manager, because 608 sets IsMandatoryUpgrade and the rows after it
    // expect it to be false.
    engine::Singleton<ServerManager>::Destroy();
    Queue3();
    // A binding is set for every row, so that an empty id afterwards can only come from the
    // unbinding.
    ObjectManager::GetInstance().facebookModel->facebookVO.facebookBindSuccessID = "fb-1";
    // Cleared after Queue3, so that the login made there is not counted as one caused by the error
    // code.
    Orv::CallTrace::Clear();
    SDKManager::Instance().thridAccountManager = std::make_unique<ThirdAccountManager_Android>();
    // The bridge's record runs on from row to row, so logouts are counted as a difference.
    const size_t logouts = Orv::NativeBridge::Instance().CallsOf(Orv::NativeBridge::kFacebookManager, "logOut").size();
    S().ErrorHandling(ServerBackData{c.code, c.data});
    EXPECT_EQ(Queue().empty(), c.dropsQueue);
    if (c.dropsQueue) {
      EXPECT_EQ(Stored("SERVER_UPLOAD_DATA_KEY")["list"].size(), 0u) << "the emptied queue is saved";
    }
    EXPECT_EQ(S().IsMandatoryUpgrade, c.upgrade);
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ServerManager.LoginGameGetServerData").size(), c.logsIn ? 1u : 0u);
    EXPECT_EQ(Orv::NativeBridge::Instance().CallsOf(Orv::NativeBridge::kFacebookManager, "logOut").size() - logouts,
              c.unbinds ? 1u : 0u)
        << "the device's external login is logged out";
    EXPECT_EQ(ObjectManager::GetInstance().facebookModel->GetFBindingID().empty(), c.unbinds);
  }
}

TEST_F(ServerRepliesTest, A634NeutralisesOnlyTheRejectedEntry) {
  Queue3();
  // A copy, not a reference, since ErrorHandling changes the entry in place and the old id, type
  // and ts are needed for comparison.
  const ServerVO second = Queue()[1];
  // errorId is an entry's id, not its index: 2 hits Queue()[1]. The entry stays with a blank key
  // and no value, so the ids still run 1, 2, 3 without a gap, and the message to be sent carries
  // the blanked entry too.
  S().ErrorHandling(ServerBackData{634, R"({"errorId":2})"});
  ASSERT_EQ(Queue().size(), 3u);
  EXPECT_EQ(Queue()[1].id, second.id);
  EXPECT_EQ(Queue()[1].type, second.type);
  EXPECT_EQ(Queue()[1].ts, second.ts);
  ASSERT_EQ(Queue()[1].payload.size(), 1u);
  EXPECT_EQ(Queue()[1].payload[0].ServerKey, "");
  EXPECT_EQ(Queue()[0].payload[0].ServerData, "1");
  EXPECT_EQ(Queue()[2].payload[0].ServerData, "3");
  EXPECT_EQ(*S().updateDataMsg->GetData(),
            R"([[1,6,1700000000,{"stage":1}],[2,6,1700000000,{"":null}],[3,6,1700000000,{"stage":3}]])");
  S().ErrorHandling(ServerBackData{634, R"({"errorId":99})"});
  EXPECT_EQ(Queue().size(), 3u) << "no match changes nothing";
}

TEST_F(ServerRepliesTest, ReLoginCodesInARowAreBounded) {
  Orv::CallTrace::Clear();
  // Six codes in a row reach the bound, and those beyond it start no login.
  for (int i = 0; i < 6; ++i) S().ErrorHandling(ServerBackData{611, "null"});
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ServerManager.LoginGameGetServerData").size(),
            static_cast<size_t>(ServerManager::kMaxReloginsInRow));
  // Even an empty reply object resets the count. The trace is not cleared here, so the next login
  // brings the total to the bound plus one.
  S().LoginCallBack("{}");
  S().ErrorHandling(ServerBackData{612, "null"});
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ServerManager.LoginGameGetServerData").size(),
            static_cast<size_t>(ServerManager::kMaxReloginsInRow) + 1)
      << "a login reply starts the count again";
}

TEST_F(ServerRepliesTest, ThePrefsStoreLivesInTheMirror) {
  // Before the login there is no store to read, and the answer is an empty optional, not an empty
  // string.
  EXPECT_FALSE(S().GetServerItem("levelid"));
  LogIn();
  S().SaveServerItem("levelid", "12");
  S().SaveServerItem("areaStory", "1,2");
  EXPECT_EQ(S().GetServerItem("levelid"), "12") << "at once, before any upload";
  EXPECT_FALSE(S().GetServerItem("nothing"));
  EXPECT_TRUE(S().serverModel.serverDataVO.ServerPrefsChange);
  EXPECT_TRUE(Queue().empty()) << "a prefs change costs no entry";
  EXPECT_EQ(S().serverModel.ArchiveID(), 0);
  // The whole store goes out as one entry, however many items were saved since the last one, and
  // queuing it clears the change mark.
  S().UpdateServerItemToServer();
  ASSERT_EQ(Queue().size(), 1u);
  EXPECT_EQ(Queue()[0].type, 7);
  EXPECT_EQ(Queue()[0].payload[0].ServerData, R"({"levelid":"12","areaStory":"1,2"})");
  EXPECT_FALSE(S().serverModel.serverDataVO.ServerPrefsChange);
  Restart();
  EXPECT_EQ(S().GetServerItem("areaStory"), "1,2");
}

TEST_F(ServerRepliesTest, AServerPrefsStoreWithAnItemThatIsNotTextReadsAsEmptyAndSaysWhich) {
  // One bad item spoils the whole store: areaStory is proper text in the first two, yet reads as
  // missing whether it stands before or after the bad item. The third store is a JSON text holding
  // the object.
  const char* stores[] = {R"({"levelid":12,"areaStory":"1,2"})", R"({"areaStory":"1,2","levelid":{"a":1}})",
                          R"("{\"levelid\":[1]}")"};
  for (const char* store : stores) {
    SCOPED_TRACE(store);
    // Written straight into the mirror, because SaveServerItem takes only text and could not
    // produce such a store.
    S().serverModel.AddOrUpdateCache(ServerKey::ServerPrefs, store);
    ExpectErrors errors;
    std::optional<std::string> level, story;
    EXPECT_NO_THROW(level = S().GetServerItem("levelid"));
    EXPECT_NO_THROW(story = S().GetServerItem("areaStory"));
    EXPECT_FALSE(level);
    EXPECT_FALSE(story);
    EXPECT_GT(errors.Count(), 0);
    EXPECT_NE(engine::Debug::LastError().find("\"levelid\" is not text"), std::string::npos) << engine::Debug::LastError();
  }
}

TEST_F(ServerRepliesTest, AQueuingThatIsRefusedKeepsThePrefsChangeMarked) {
  LogIn();
  S().SaveServerItem("levelid", "12");
  // While a server sync is under way, no entry is queued. Clearing the mark anyway would leave the
  // saved item without an upload until some later change.
  S().IsSyncServerData = true;
  S().UpdateServerItemToServer();
  EXPECT_TRUE(Queue().empty());
  EXPECT_TRUE(S().serverModel.serverDataVO.ServerPrefsChange) << "still to be sent";
  S().IsSyncServerData = false;
  S().UpdateServerItemToServer();
  EXPECT_EQ(Queue().size(), 1u);
  EXPECT_FALSE(S().serverModel.serverDataVO.ServerPrefsChange);
}

TEST_F(ServerRepliesTest, TheServerClockTicksOneSecondAFrameAtMost) {
  S().InitModelOver();
  // These 30 seconds at clock 0 are not stored up either, or the ticks after SetServerTime would
  // run past 1002.
  for (int i = 0; i < 300; ++i) S().Update(0.1f);
  EXPECT_EQ(S().ServerTime(), 0) << "a clock of 0 does not tick";
  // The 30 is not kept for later: once 1000 is set, the next tick reads 1001, not 1031.
  S().SetTimeDifference(30);
  EXPECT_EQ(S().ServerTime(), 0) << "no correction before the first answer";
  S().SetServerTime(1000);
  // One second is ticked and 1.5 s remain; the next frame takes another and leaves 0.5 s, too
  // little for a third.
  S().Update(2.5f);
  EXPECT_EQ(S().ServerTime(), 1001);
  S().Update(0.0f);
  EXPECT_EQ(S().ServerTime(), 1002) << "a long frame is caught up over the next frames";
  S().Update(0.0f);
  EXPECT_EQ(S().ServerTime(), 1002) << "2.5 s hold two whole seconds";
  S().SetTimeDifference(-3);
  EXPECT_EQ(S().ServerTime(), 999);
  // One second of frames joins the 0.5 s left over, making 1.5 s and so one tick, from 999 to
  // 1000. The spare half keeps float rounding of ten 0.1 steps from mattering.
  for (int i = 0; i < 10; ++i) S().Update(0.1f);
  EXPECT_EQ(S().ServerTime(), 1000);
}

TEST_F(ServerRepliesTest, TheTickWaitsForTheModelsAndSendsEachInterval) {
  LogIn();
  S().UpdateDataToServer("stage", "2");
  S().maxUploadInterval = 5.0f;
  Orv::CallTrace::Clear();
  // Ten seconds are twice the interval, so a timer running before InitModelOver would show here.
  for (int i = 0; i < 100; ++i) S().Update(0.1f);
  EXPECT_EQ(S().intervalTime, 0.0f) << "nothing before the models are ready";
  S().InitModelOver();
  for (int i = 0; i < 49; ++i) S().Update(0.1f);
  EXPECT_GT(S().intervalTime, 4.0f);
  // The 49 frames reach about 4.9 s, and 0.2 more passes 5 clearly instead of landing on it, where
  // rounding could decide.
  S().Update(0.2f);
  EXPECT_EQ(S().intervalTime, 0.0f) << "the interval's send attempt (offline) restarts it";
}

}  // namespace
}  // namespace yelvo::test
