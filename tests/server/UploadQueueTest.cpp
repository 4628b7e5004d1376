// The upload queue: numbering, mirror, triggers, compaction, acknowledgement, storage and restarts.
#include <gtest/gtest.h>

#include "server/ServerSyncTest.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

// Follows a local change through the sync service: it gets the next archive id, joins the queue,
// is folded into the mirror of the save and is stored, until a reply acknowledges it. Two numbers
// steer this: the archive id is the last one given, and the last sync id separates entries already
// sent from those that may still be compacted. The device is offline by default, so the queue
// stays put and can be inspected. A restart drops everything in memory, and what the tests see
// afterwards comes from the preference store.
class UploadQueueTest : public ServerSyncTest {};

// Refused changes leave no trace: they take no number, so the first accepted one still gets id 1,
// and the mirror is not touched either. While a server save is being adopted the login flags alone
// are not enough.
TEST_F(UploadQueueTest, NothingIsQueuedBeforeTheFullLoginNorDuringAnAdoption) {
  S().UpdateDataToServer("stage", "3");
  S().SaveServerItem("levelid", "3");
  EXPECT_TRUE(Queue().empty());
  EXPECT_EQ(S().serverModel.ArchiveID(), 0);
  EXPECT_FALSE(S().GetServerItem("levelid"));
  LogIn();
  S().IsSyncServerData = true;
  S().UpdateDataToServer("stage", "3");
  EXPECT_TRUE(Queue().empty());
  S().IsSyncServerData = false;
  S().UpdateDataToServer("stage", "3");
  EXPECT_EQ(Ids(), (std::vector<int64_t>{1}));
}

TEST_F(UploadQueueTest, ChangesAreNumberedMirroredAndStored) {
  LogIn();
  S().UpdateDataToServer("items", R"({"1001":300})");
  S().UpdateDataToServer("stage", "2", true);
  S().UpdateDataToServer("items", R"({"1001":-20,"2001":3})");
  S().UpdateDataToServer("mystery", R"("x")");
  ASSERT_EQ(Ids(), (std::vector<int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(Queue()[0].type, 1);
  EXPECT_EQ(Queue()[1].type, 6);
  EXPECT_EQ(Queue()[3].type, -1) << "a key outside the catalogue is queued with type -1";
  EXPECT_EQ(Queue()[0].ts, 1700000000);
  // 300 - 20 = 280 for item 1001, while stage is simply replaced. The increment equals the last id
  // given.
  EXPECT_EQ(Mirror().dump(), R"({"increment":4,"items":{"1001":280,"2001":3},"stage":2,"mystery":"x"})")
      << "the mirror holds the running total of accumulate keys and the latest value of the others";
  EXPECT_EQ(Stored("SERVER_UPLOAD_DATA_KEY")["list"].size(), 4u);
  EXPECT_EQ(engine::PlayerPrefs::GetString("SERVER_UPLOAD_DATA_SAVEMODEL_KEY"), "True");
  EXPECT_EQ(Stored("SERVER_VO_KEY")["ArchiveID"], 4);
  EXPECT_EQ(UpdateDataMsg{}.GetData(), std::nullopt) << "no entries, no body";
  // The body carries the change itself, -20, and not the total of 280 from the mirror, since the
  // server adds up accumulate keys on its own. Each entry is id, type, time and payload.
  EXPECT_EQ(S().updateDataMsg->GetData(),
            R"([[1,1,1700000000,{"items":{"1001":300}}],[2,6,1700000000,{"stage":2}],)"
            R"([3,1,1700000000,{"items":{"1001":-20,"2001":3}}],[4,-1,1700000000,{"mystery":"x"}]])");
}

// The count restarts even though nothing could be sent, so the next attempt by count comes 500
// changes later and not on the very next change. The entries themselves stay queued.
TEST_F(UploadQueueTest, TheFiveHundredthChangeAsksForASend) {
  LogIn();
  for (int i = 0; i < 499; ++i) S().UpdateDataToServer("stage", std::to_string(i));
  EXPECT_EQ(S().updateDataMsg->cacheNum, 499);
  S().UpdateDataToServer("stage", "499");
  EXPECT_EQ(S().updateDataMsg->cacheNum, 0) << "the send attempt (offline here) restarts the count";
  EXPECT_EQ(Queue().size(), 500u) << "no compaction at the send";
}

TEST_F(UploadQueueTest, MoreThanSixHundredUnsentChangesAreCompacted) {
  LogIn();
  S().serverModel.SetArchiveID(100);
  // With 100 as the last id sent, only ids from 101 on count as pending. The 600 changes of the
  // loop take ids 101 to 700, and the limit is passed only by the next one, id 701.
  S().serverModel.SetLastSyncID(100);
  Queue().push_back(ServerVO{100, 6, 1, {{"stage", "1"}}});  // sent once, awaiting its acknowledgement
  for (int i = 1; i <= 600; ++i) S().UpdateDataToServer(i % 2 ? "items" : "stage", i % 2 ? R"({"1":1})" : std::to_string(i));
  EXPECT_EQ(Queue().size(), 601u) << "id 700: 600 pending, not yet compacted";
  S().UpdateDataToServer("photos", "[9]");
  // The 601 pending entries shrink to one per type, numbered again from 101: 300 item changes of 1
  // add up to 300, stage keeps its last value 600, and photos has a single entry. The archive id
  // must drop from 701 to 103 with them, or the next change would leave a gap in the numbering.
  ASSERT_EQ(Ids(), (std::vector<int64_t>{100, 101, 102, 103}));
  EXPECT_EQ(S().serverModel.ArchiveID(), 103);
  EXPECT_EQ(Queue()[0].payload[0].ServerData, "1") << "an entry sent once is never compacted";
  EXPECT_EQ(Queue()[1].payload[0].ServerData, R"({"1":300})");
  EXPECT_EQ(Queue()[2].payload[0].ServerData, "600");
  EXPECT_EQ(Queue()[3].payload[0].ServerData, "[9]");
  // The compacted entries are still unsent: the next compaction comes when id 701 is given again.
  for (int i = 0; i < 597; ++i) S().UpdateDataToServer("stage", "1");
  EXPECT_EQ(Queue().size(), 601u);
  S().UpdateDataToServer("stage", "2");
  EXPECT_EQ(Ids(), (std::vector<int64_t>{100, 101, 102, 103}));
}

// Entries up to the last sync id pass through unchanged, because the server may already have them
// under that id. The rest fold by type in order of first appearance: items 2 + 3 = 5 under id 101,
// and stage 6 with chapter 2 under id 102. The call also sets the archive id, so its result has to
// replace the queue.
TEST_F(UploadQueueTest, CompactionFoldsEachServerType) {
  LogIn();
  S().serverModel.SetLastSyncID(100);
  const std::vector<ServerVO> before = {ServerVO{99, 1, 5, {{"items", R"({"1":9})"}}},
                                        ServerVO{101, 1, 5, {{"items", R"({"1":2})"}}},
                                        ServerVO{102, 6, 5, {{"stage", "5"}}},
                                        ServerVO{103, 1, 5, {{"items", R"({"1":3,"2":1})"}}},
                                        ServerVO{104, 6, 5, {{"stage", "6"}, {"chapter", "2"}}}};
  const auto after = S().MergeUpdateList(before);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0].id, 99);
  EXPECT_EQ(after[0].payload[0].ServerData, R"({"1":9})");
  EXPECT_EQ(after[1].id, 101);
  EXPECT_EQ(after[1].type, 1);
  EXPECT_EQ(after[1].payload[0].ServerData, R"({"1":5,"2":1})");
  EXPECT_EQ(after[2].id, 102);
  ASSERT_EQ(after[2].payload.size(), 2u);
  EXPECT_EQ(after[2].payload[0].ServerData, "6");
  EXPECT_EQ(after[2].payload[1].ServerKey, "chapter");
  EXPECT_EQ(S().serverModel.ArchiveID(), 102);
}

TEST_F(UploadQueueTest, AReplyAcknowledgesUpToItsIncrementAndAdoptsOnlyAnEmptyQueue) {
  LogIn();
  S().serverModel.SetArchiveID(39);
  for (int i = 0; i < 6; ++i) S().UpdateDataToServer("items", R"({"1":1})");
  ASSERT_EQ(Ids(), (std::vector<int64_t>{40, 41, 42, 43, 44, 45}));
  // Ids 40 to 43 are done. Ids 44 and 45 still hold two items the server has not counted, so
  // taking over its total of 4 would lose them; the mirror stays at 6. The day count and the
  // chapter are read from the reply all the same.
  S().UploadCallBack(R"({"increment":43,"online":4,"signin":2,"chapter":9,"items":{"1":4}})");
  EXPECT_EQ(Ids(), (std::vector<int64_t>{44, 45}));
  EXPECT_EQ(S().serverModel.serverDataVO.OnLineDay, 4);
  EXPECT_EQ(S().serverModel.serverDataVO.LastTaskId, 9);
  EXPECT_EQ(Mirror()["items"], Json::parse(R"({"1":6})")) << "entries wait: the local mirror stays";
  S().UploadCallBack(R"({"increment":30,"items":{"1":1}})");
  EXPECT_EQ(Ids(), (std::vector<int64_t>{44, 45})) << "an increment below every id removes nothing";
  S().UploadCallBack(R"({"increment":45,"items":{"1":6},"stage":3})");
  EXPECT_TRUE(Queue().empty());
  EXPECT_EQ(Mirror().dump(), R"({"increment":45,"items":{"1":6},"stage":3})") << "the server save is the new mirror";
}

// The last sync id has to survive too, because it tells the new service which queued entries were
// sent before and must keep their ids. The login flags must not survive: a new start has to log in
// again before it queues changes.
TEST_F(UploadQueueTest, QueueMirrorAndIdsSurviveARestart) {
  LogIn();
  S().UpdateDataToServer("items", R"({"1":5})");
  S().UpdateDataToServer("name", R"("Ann")");
  S().serverModel.SetLastSyncID(1);
  S().serverModel.SetSyncArchive(77);
  S().serverModel.SetSyncServerFinish(false);
  Restart();
  EXPECT_EQ(Ids(), (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(Queue()[1].payload[0].ServerData, R"("Ann")");
  EXPECT_EQ(S().serverModel.ArchiveID(), 2);
  EXPECT_EQ(S().serverModel.LastSyncID(), 1);
  EXPECT_EQ(S().serverModel.SyncArchive(), 77);
  EXPECT_FALSE(S().serverModel.SyncServerFinish());
  EXPECT_EQ(Mirror().dump(), R"({"increment":2,"items":{"1":5},"name":"Ann"})");
  EXPECT_FALSE(S().CacheUploadedData) << "the login flags start again";
  EXPECT_EQ(S().updateDataMsg->cacheNum, 0);
}

TEST_F(UploadQueueTest, AFirstStartHasAFreshRecord) {
  Restart();
  EXPECT_TRUE(S().serverModel.serverDataVO.IsShowSign);
  EXPECT_EQ(S().serverModel.Token(), "");
  EXPECT_EQ(S().serverModel.ArchiveID(), 0);
  EXPECT_EQ(S().serverModel.LastSyncID(), 0);
  EXPECT_TRUE(S().serverModel.SyncServerFinish());
  EXPECT_TRUE(Queue().empty());
}

// The old layout is a bare list without the save-model marker, and a payload may be JSON text or
// an object. Entry 6 has no ts and is dropped, while the empty mails member does not reach the
// mirror. The next change gets id 8 and writes both stores in the new layout, which the second
// restart then reads.
TEST_F(UploadQueueTest, StoresOfAnOlderVersionAreReadAndRewritten) {
  engine::PlayerPrefs::SetString("SERVER_UPLOAD_DATA_KEY",
                                 R"([{"id":5,"type":1,"ts":9,"payload":"{\"items\":{\"1\":2}}"},)"
                                 R"({"id":6,"type":6,"payload":{"stage":4}},)"
                                 R"({"id":7,"type":6,"ts":9,"payload":{"stage":4,"chapter":3}}])");
  engine::PlayerPrefs::SetString("SERVER_GAME_DATA_KEY", R"({"increment":7,"items":{"1":9},"stage":4,"mails":{}})");
  engine::PlayerPrefs::SetString("SERVER_VO_KEY", R"({"ArchiveID":7})");
  Restart();
  ASSERT_EQ(Ids(), (std::vector<int64_t>{5, 7})) << "an entry without one of its four members is dropped";
  EXPECT_EQ(Queue()[0].payload[0].ServerData, R"({"1":2})");
  EXPECT_EQ(Queue()[1].payload.size(), 2u);
  EXPECT_EQ(Mirror().dump(), R"({"increment":7,"items":{"1":9},"stage":4})");
  LogIn();
  S().UpdateDataToServer("stage", "5");
  EXPECT_EQ(engine::PlayerPrefs::GetString("SERVER_UPLOAD_DATA_SAVEMODEL_KEY"), "True");
  EXPECT_EQ(engine::PlayerPrefs::GetString("SERVER_GAME_DATA_SAVEMODEL_KEY"), "True");
  Restart();
  EXPECT_EQ(Ids(), (std::vector<int64_t>{5, 7, 8}));
  EXPECT_EQ(Mirror()["stage"], 5);
}

TEST_F(UploadQueueTest, UnreadableStoresAreTreatedAsAbsent) {
  ExpectErrors quiet;
  // The marker promises the new layout, but the text cannot be parsed, and the record is a list
  // instead of an object. Each must fall back to an empty start with an error reported, not stop
  // the start.
  engine::PlayerPrefs::SetString("SERVER_UPLOAD_DATA_SAVEMODEL_KEY", "True");
  engine::PlayerPrefs::SetString("SERVER_UPLOAD_DATA_KEY", "{broken");
  engine::PlayerPrefs::SetString("SERVER_VO_KEY", "[1]");
  Restart();
  EXPECT_TRUE(Queue().empty());
  EXPECT_EQ(S().serverModel.ArchiveID(), 0);
  EXPECT_GE(quiet.Count(), 2);
}

// A kill between the writes of one change: the queue is written first, then the mirror, then the record.
TEST_F(UploadQueueTest, AKillBetweenTheWritesOfAChangeIsRepairedOnTheNextStart) {
  LogIn();
  S().UpdateDataToServer("items", R"({"1":5})");
  // These copies hold the state after change 1: 5 items and archive id 1. Putting them back after
  // change 2 imitates a kill before the mirror or the record was written.
  const std::string mirror = engine::PlayerPrefs::GetString("SERVER_GAME_DATA_KEY");
  const std::string record = engine::PlayerPrefs::GetString("SERVER_VO_KEY");
  S().UpdateDataToServer("items", R"({"1":2})");
  struct Case {
    const char* name;
    bool mirrorWritten;
  };
  for (Case c : {Case{"after the queue", false}, Case{"after the mirror", true}}) {
    SCOPED_TRACE(c.name);
    const std::string fullMirror = engine::PlayerPrefs::GetString("SERVER_GAME_DATA_KEY");
    const std::string fullRecord = engine::PlayerPrefs::GetString("SERVER_VO_KEY");
    // Without the mirror write, the start must add the queued 2 to the stored 5; with it, the
    // mirror already says 7 and adding again would give 9. The record is stale in both cases, so
    // an id taken from it would hand out 2 a second time.
    if (!c.mirrorWritten) engine::PlayerPrefs::SetString("SERVER_GAME_DATA_KEY", mirror);
    engine::PlayerPrefs::SetString("SERVER_VO_KEY", record);
    Restart();
    EXPECT_EQ(Ids(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(S().serverModel.ArchiveID(), 2) << "the archive id follows the queue";
    EXPECT_EQ(Mirror()["items"], Json::parse(R"({"1":7})")) << "the queued change is in the mirror once";
    // The restart cleared the login flags, and without them the change would be refused.
    LogIn();
    S().UpdateDataToServer("stage", "1");
    EXPECT_EQ(Ids().back(), 3) << "no id is given twice";
    // Back to the state before the stage change for the next case.
    Queue().pop_back();
    // Removing the entry in memory is not enough, as the next case restarts from the store.
    S().serverModel.SaveUploadDateModel(Queue());
    engine::PlayerPrefs::SetString("SERVER_GAME_DATA_KEY", fullMirror);
    engine::PlayerPrefs::SetString("SERVER_VO_KEY", fullRecord);
  }
}

TEST_F(UploadQueueTest, SendDataBackAnswersAtOnceWhenNothingLeaves) {
  std::vector<bool> answers;
  S().SendDataBack([&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, (std::vector<bool>{false})) << "offline";
  SetOnline(true);
  LogIn();
  S().SendDataBack([&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, (std::vector<bool>{false, true})) << "nothing to send";
  // Both answers came during the call itself, so no callback may remain to be answered a second
  // time by a later reply.
  EXPECT_TRUE(S().UploadBack.empty());
}

TEST_F(UploadQueueTest, ASendThatIsNotPossibleStartsTheLoginWhenOnline) {
  // Only one of the three login flags is set, so a send is not possible and the service has to
  // decide whether to log in instead. Offline it does nothing.
  S().CacheUploadedData = true;
  Orv::CallTrace::Clear();
  S().SendServerVoToServer();
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("ServerManager.LoginGameGetServerData").empty()) << "offline";
  SetOnline(true);
  S().SendServerVoToServer();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ServerManager.LoginGameGetServerData").size(), 1u);
  S().SendServerVoToServer();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ServerManager.LoginGameGetServerData").size(), 2u);
  // The second call does reach the login method, as the trace shows, but adds no request while the
  // first is under way. An empty request cache together with a sending manager proves that.
  EXPECT_EQ(NetManager::Instance().mRequestCache.size(), 0u);
  EXPECT_TRUE(NetManager::Instance().IsSending()) << "one login in flight, not two";
}

}  // namespace
}  // namespace yelvo::test
