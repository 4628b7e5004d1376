// Server sync against the stand-in server's game API on a free loopback port.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "core/CallTrace.h"
#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "engine/store/Paths.h"
#include "player/LocalizedLang.h"
#include "support/UiCanvas.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"
#include "activities/ActivityManager.h"
#include "activities/ActivityMessages.h"
#include "activities/ActivityModel.h"
#include "characters/ICharacterItem.h"
#include "core/ObjectManager.h"
#include "engine/app/Settings.h"
#include "engine/net/Net.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "player/UserDataModel.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/ICookBookVO.h"
#include "home/MainPopManager.h"
#include "platform/ThirdAccountManager.h"
#include "server/FacebookModel.h"
#include "server/LiveServerTest.h"
#include "skins/CosplayDataModel.h"
#include "skins/RoleClothModel.h"

// Runs the client's server sync against a live test server and compares three views of one
// account: the client's upload queue, its local mirror and the save read back through a server
// hook. A typical test logs in, queues changes, sends them, pumps the network until nothing is in
// flight and then compares. Failures are scripted on the server per request path. Tests that need
// a second home rebuild the singletons on an empty store, and the kill test starts this same
// binary as a child, handing it environ so that it sees the variables set for it.
extern char** environ;

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

// Gives each test an account of its own by way of a fresh device id. Login has to run before After
// is used, because the expected ids are counted from the archive id it records.
class ServerApiTest : public LiveServerTest {
 protected:
  // A fatal failure in the base SetUp only returns from that function, so it is checked here
  // before anything touches a server that may not have started.
  void SetUp() override {
    LiveServerTest::SetUp();
    if (HasFatalFailure()) return;
    static int device = 0;
    // The process id separates parallel or repeated runs and the counter separates tests within
    // one run: the third test of process 4711 uses "device-4711-3".
    deviceId_ = "device-" + std::to_string(::getpid()) + "-" + std::to_string(++device);
    SetDeviceId(deviceId_);
    // Short enough that the scripted stall of 4 seconds runs into the time-out.
    NetManager::Instance().Timeout = 2;
    S().InitModelOver();
  }

  // The full login, and the upload its reply schedules (a new account gets every local value).
  void Login() {
    // Success alone is not enough to wait for: the reply schedules a further upload, and ids taken
    // before that one is acknowledged would be too low. Hence the wait also needs no scheduled
    // send, an empty queue, no unsent prefs and no request in flight.
    S().LoginGameGetServerData();
    ASSERT_TRUE(Until([] {
      return S().isLoginSuccess && S().scheduledSend < 0 && Queue().empty() &&
             !S().serverModel.serverDataVO.ServerPrefsChange && !NetManager::Instance().IsSending();
    }));
    ASSERT_FALSE(S().serverModel.Token().empty()) << "the session cookie was stored";
    base_ = S().serverModel.ArchiveID();
  }
  // Ids after the login's own upload.
  std::vector<int64_t> After(std::initializer_list<int64_t> offsets) const {
    // With base_ at 12, After({1, 2}) gives {13, 14}, the ids of the first two changes queued
    // after the login.
    std::vector<int64_t> out;
    for (int64_t o : offsets) out.push_back(base_ + o);
    return out;
  }
  // Archive id at the end of Login, and 0 until then.
  int64_t base_ = 0;
  // For sends that should succeed: the queue has to be acknowledged as well as the request
  // finished.
  bool Uploaded() { return Until([] { return Queue().empty() && !NetManager::Instance().IsSending(); }); }
  // For sends that should leave entries behind. Waiting for an empty queue would run into the time
  // limit there.
  bool Idle() { return Until([] { return !NetManager::Instance().IsSending(); }); }

  // The account's save on the server, read through the test hook.
  Json ServerSave() {
    // Asks for the account by deviceId_, so a test that changes this field reads another device's
    // save. It goes out as a separate web request, not through NetManager, and leaves the client's
    // queue alone. Text that is not JSON yields a null value instead of an exception.
    auto r = engine::net::WebRequest::Get(server_->Url("/test/save?device=" + deviceId_));
    r->Send();
    Until([&] { return r->IsDone(); });
    Json doc = Json::parse(r->Text(), nullptr, false);
    return doc.is_discarded() ? Json() : doc;
  }
  // Sets how the server answers the given path; the body is the data of a scripted code reply. The
  // tests count on a script being used up by one exchange, since the request that follows it is
  // expected to succeed.
  void Script(const std::string& path, const std::string& query, const std::string& body = "") {
    auto r = engine::net::WebRequest::Post(server_->Url("/test/script?path=" + path + "&" + query), body);
    r->Send();
    Until([&] { return r->IsDone(); });
    ASSERT_EQ(r->ResponseCode(), 200);
  }
  // Values are JSON text, which is why the name carries its own quotes; its space and ampersand
  // also test the encoding. The item counts are changes, not totals: 300 and then -20 leave 280 of
  // item 1001. The last call goes to the prefs, not to a keyed entry of the save.
  void QueueSome() {
    S().UpdateDataToServer("items", R"({"1001":300})");
    S().UpdateDataToServer("stage", "4");
    S().UpdateDataToServer("items", R"({"1001":-20,"2001":2})");
    S().UpdateDataToServer("name", R"("Ann & Bo")");
    S().SaveServerItem("levelid", "4");
  }

  // Names the account that ServerSave reads. NewHome does not change it, so a test that moves to
  // another device must update it too.
  std::string deviceId_;
};

TEST_F(ServerApiTest, AnUploadIsAppliedAndAcknowledgedAndTheSaveEqualsTheMirror) {
  Login();
  QueueSome();
  S().SendServerVoToServer();
  ASSERT_TRUE(Uploaded());
  EXPECT_FALSE(S().serverModel.serverDataVO.ServerPrefsChange) << "the prefs travelled with the batch";
  EXPECT_GT(S().ServerTime(), 1700000000) << "the Date header set the clock";
  const Json save = ServerSave();
  const Json mirror = Mirror();
  EXPECT_EQ(save["increment"], mirror["increment"]);
  // Walks the mirror's keys only, so the save may hold more, such as its account id, without
  // failing.
  for (auto it = mirror.begin(); it != mirror.end(); ++it) {
    SCOPED_TRACE(it.key());
    EXPECT_EQ(save[it.key()], it.value());
  }
  EXPECT_EQ(save["items"], Json::parse(R"({"1001":280,"2001":2})"));
  EXPECT_EQ(save["prefs"]["levelid"], "4");
}

// A recipe made in the game reaches the server's save under "menu" with its made state.
TEST_F(ServerApiTest, AMadeRecipeReachesTheServersMenu) {
  Login();
  ICookBookVO row;
  row.ID = 1;
  row.Type = 1;
  row.IsShow = 1;
  // The recipe table gets a single row by hand and is indexed before the model starts, so that
  // recipe 1 exists when it is added and made.
  StaticDataManager::GetInstance().CookBookMap.list = {row};
  StaticDataManager::GetInstance().CookBookMap.InitMap();
  CookBookModel& book = *ObjectManager::GetInstance().cookBookModel;
  book.InitModel();
  book.AddCookBook(1, false);
  CookBookManager::Instance().MakeCookBookById(1);
  S().SendServerVoToServer();
  ASSERT_TRUE(Uploaded());
  EXPECT_EQ(ServerSave()["menu"], Json::parse(R"({"1":4})"));
}

// Changes to items are added up, so a batch applied twice would leave 560 of item 1001 instead of
// 280. The entry ids are what lets the server recognise the repeat.
TEST_F(ServerApiTest, TheSameBatchSentTwiceChangesNothing) {
  Login();
  QueueSome();
  // A copy, ids included, taken before the send because the acknowledgement empties the queue.
  const std::vector<ServerVO> batch = Queue();
  S().SendServerVoToServer();
  ASSERT_TRUE(Uploaded());
  const Json first = ServerSave();
  Queue() = batch;  // as after a kill before the acknowledgement was stored
  S().SendServerVoToServer();
  ASSERT_TRUE(Uploaded());
  EXPECT_EQ(ServerSave(), first);
  // This change gets an id beyond the repeated batch, so it must count: 280 + 1 = 281.
  S().UpdateDataToServer("items", R"({"1001":1})");
  S().SendServerVoToServer();
  ASSERT_TRUE(Uploaded());
  EXPECT_EQ(ServerSave()["items"]["1001"], 281) << "a later id is applied";
}

// Each round breaks one upload in a different way and expects the same outcome: the caller is told
// false, no entry is lost or renumbered, and the retry delivers the queue without another call
// from the test.
TEST_F(ServerApiTest, FailedExchangesKeepTheQueueAndAreRetried) {
  struct Case {
    const char* name;
    const char* query;
  };
  const Case cases[] = {{"garbage body", "action=garbage"},
                        {"HTTP 500", "action=http500"},
                        {"stall past the time-out", "action=stall&seconds=4"},
                        {"dropped connection", "action=drop"},
                        {"empty body", "action=code&code=0"}};
  Login();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectErrors quiet;
    S().UpdateDataToServer("stage", std::to_string(Queue().size() + 5));
    // Taken before the failure, so the later comparison covers the number, the order and the ids
    // of the entries.
    const auto ids = Ids();
    Script("/api/messages", c.query);
    std::vector<bool> answers;
    // The answers are collected in a vector so that a second call for the same send would show up
    // as an extra element.
    S().SendDataBack([&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(Until([&] { return !answers.empty(); }, 10));
    // This and the next check follow the callback without stepping the network, so the retry
    // cannot have emptied the queue yet.
    EXPECT_EQ(answers, (std::vector<bool>{false})) << "the waiting caller hears of the failure";
    EXPECT_EQ(Ids(), ids) << "the queue is whole";
    ASSERT_TRUE(Until([] { return Queue().empty() && !NetManager::Instance().IsSending(); }, 10))
        << "the retry after the completion uploads it";
    // A successful upload sets the retry count back, so every round starts from zero.
    EXPECT_EQ(S().CurRetryNum, 0);
  }
}

// A body that does not decipher is handled as a reply of code 0 without data: reported with code 0.
TEST_F(ServerApiTest, AnUndecipherableBodyIsAReplyOfCodeZero) {
  Login();
  S().UpdateDataToServer("stage", "4");
  Script("/api/messages", "action=garbage");
  ExpectErrors quiet;
  // Drops the reports of the login's own requests; otherwise the wait could end on one of those
  // and read its code instead.
  Orv::CallTrace::Clear();
  S().SendServerVoToServer();
  ASSERT_TRUE(Until([] { return !Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_requestServer_end,").empty(); }, 10));
  const std::string report = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_requestServer_end,").front();
  EXPECT_NE(report.find("\"g_request_server_code\":0"), std::string::npos) << report;
}

// Unlike the reply of code 0, this code starts no retry: the client goes idle with its entry still
// queued, and only the second explicit send delivers it.
TEST_F(ServerApiTest, AnErrorCodeKeepsTheQueueForTheNextSend) {
  Login();
  S().UpdateDataToServer("stage", "3");
  Script("/api/messages", "action=code&code=609", R"("busy")");
  ExpectErrors quiet;
  S().SendServerVoToServer();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Ids(), After({1}));
  EXPECT_EQ(quiet.Count(), 1) << "the code is logged once";
  S().SendServerVoToServer();
  ASSERT_TRUE(Uploaded());
}

TEST_F(ServerApiTest, AServerThatIsDownLeavesEverythingForTheNextSend) {
  Login();
  S().UpdateDataToServer("stage", "3");
  // A free port has no listener, so the connection is refused. The address is changed in the
  // settings while the service keeps running, and the next request already uses it.
  engine::Settings::Set("server_url", "http://127.0.0.1:" + std::to_string(testsupport::GameServerProcess::FreePort()));
  // Set high on purpose, so that a restart of the count is visible as a value below 1.
  S().intervalTime = 100;
  S().SendServerVoToServer();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(S().CurRetryNum, 1) << "the retry at once finds the request still in flight and sends nothing";
  EXPECT_LT(S().intervalTime, 1) << "it restarted the periodic count";
  EXPECT_EQ(Ids(), After({1}));
  engine::Settings::Set("server_url", server_->BaseUrl());
  S().SendServerVoToServer();
  ASSERT_TRUE(Uploaded());
  EXPECT_EQ(ServerSave()["stage"], 3);
  EXPECT_EQ(S().CurRetryNum, 0);
}

// One bad entry must not block the ones behind it. The server refuses the batch, the client blanks
// the key of the offending entry, and the second send goes through.
TEST_F(ServerApiTest, ARejectedEntryIsNeutralisedAndTheRestArrives) {
  Login();
  S().UpdateDataToServer("stage", "3");
  S().UpdateDataToServer("stage", R"("not a number")");
  S().UpdateDataToServer("items", R"({"7":1})");
  S().SendServerVoToServer();
  ASSERT_TRUE(Idle());
  // The blanked entry keeps its id. Removing it would leave a gap between the first and the third.
  ASSERT_EQ(Ids(), After({1, 2, 3})) << "the 634 neutralised the second entry in place";
  EXPECT_EQ(Queue()[1].payload[0].ServerKey, "");
  S().SendServerVoToServer();
  ASSERT_TRUE(Uploaded());
  const Json save = ServerSave();
  // The increment counts the blanked entry as well, so it moves by 3 although only two changes
  // have an effect.
  EXPECT_EQ(save["increment"], base_ + 3);
  EXPECT_EQ(save["stage"], 3);
  EXPECT_EQ(save["items"], Json::parse(R"({"7":1})"));
}

TEST_F(ServerApiTest, ALoginReplyThatIsNotASaveIsAFailedLogin) {
  // Login is not called here, so this switch is set by hand to have the changes queued before any
  // login has succeeded.
  S().CacheUploadedData = true;
  S().UpdateDataToServer("stage", "2");
  S().UpdateDataToServer("items", R"({"1001":4})");
  const auto ids = Ids();
  // The code says success but the data is a plain string, so the client has to judge the reply by
  // its shape and not by its code alone.
  Script("/api/user/login", "action=code&code=200", R"("garbage")");
  ExpectErrors quiet;
  S().LoginGameGetServerData();
  ASSERT_TRUE(Until([] { return !NetManager::Instance().IsSending(); }));
  EXPECT_FALSE(S().isLoginSuccess);
  EXPECT_EQ(Ids(), ids) << "nothing adopted, the queue kept";
  // Two changes were queued on a fresh store, so the archive id is 2, and a refused reply must not
  // move it.
  EXPECT_EQ(S().serverModel.ArchiveID(), 2);
  S().SendServerVoToServer();  // the next send logs in again, and the login reply sends the queue
  ASSERT_TRUE(Until([] { return S().isLoginSuccess && Queue().empty() && S().scheduledSend < 0 &&
                                !NetManager::Instance().IsSending(); }));
  // Compared with the client's current archive id instead of 2, because the full upload adds
  // entries with ids of their own.
  EXPECT_EQ(ServerSave()["increment"], S().serverModel.ArchiveID()) << "a new account gets the full upload";
}

TEST_F(ServerApiTest, WithoutASessionTheServerAsksForALogin) {
  S().CacheUploadedData = true;
  S().isLoginSuccess = true;  // as if logged in, but no cookie was ever issued
  S().UpdateDataToServer("stage", "2");
  Orv::CallTrace::Clear();
  ExpectErrors quiet;
  S().SendServerVoToServer();
  // The login flag was forced to true above and proves nothing by itself, so the wait also asks
  // for a trace of the login callback.
  ASSERT_TRUE(Until([] { return S().isLoginSuccess && !NetManager::Instance().IsSending() &&
                                !Orv::CallTrace::CallsStartingWith("ServerManager.LoginCallBack").empty(); }));
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ServerManager.LoginGameGetServerData").size(), 1u) << "611 logs in";
  S().SendServerVoToServer();
  ASSERT_TRUE(Uploaded());
}

TEST_F(ServerApiTest, TheNoticeAndTheDeviceLoginAreRead) {
  // Plants the notice on the server first. The client then fetches it and makes the device login,
  // two requests that NetManager sends one after the other.
  auto r = engine::net::WebRequest::Post(server_->Url("/test/notice"),
                                         std::string(R"({"title":"Hello","content":"News","version":"2","upgrade":true})"));
  r->Send();
  Until([&] { return r->IsDone(); });
  UserDataModel& user = *ObjectManager::GetInstance().userDataModel;
  S().GetGameNotice();
  S().LoginGameGetUserID();
  ASSERT_TRUE(Until([] { return !NetManager::Instance().IsSending(); }));
  EXPECT_EQ(user.gameNoticeTitle, "Hello");
  EXPECT_EQ(user.gameNoticeContent, "News");
  EXPECT_TRUE(user.isPopVersionUpdate);
  EXPECT_FALSE(Orv::CallTrace::CallsStartingWith("AnalyticManager.SetAccount(").empty()) << "the device login's id";
  EXPECT_FALSE(S().isLoginSuccess) << "a device login is not the full login";
}

// Starts a second server of its own with a minimum version of 2.0, so the shared one keeps
// accepting this client. The client must come away with the upgrade flag set and without a login.
TEST_F(ServerApiTest, AnOldGameIsAskedToUpgrade) {
  testsupport::GameServerProcess strict;
  testsupport::GameServerProcess::Options options;
  options.extraArgs = {"--min-version", "2.0"};
  ASSERT_TRUE(strict.Start(options)) << strict.LastError();
  // Has to point to the strict server before the login, which would otherwise reach the fixture's
  // server and succeed.
  engine::Settings::Set("server_url", strict.BaseUrl());
  ExpectErrors quiet;
  S().LoginGameGetServerData();
  ASSERT_TRUE(Until([] { return !NetManager::Instance().IsSending(); }));
  EXPECT_TRUE(S().IsMandatoryUpgrade);
  EXPECT_FALSE(S().isLoginSuccess);
}

// Another home on another device: a fresh store, service and binding record.
void NewHome(const std::string& device) {
  // Both services go before the store is reset, so the instances created further down start from
  // an empty store and not from queued entries of the previous home.
  engine::Singleton<ServerManager>::Destroy();
  engine::Singleton<NetManager>::Destroy();
  engine::PlayerPrefs::Reset();
  // The object manager and its models outlive the singletons destroyed above, so the binding
  // record has to be emptied by hand.
  ObjectManager::GetInstance().facebookModel->facebookVO = FacebookVO{};
  SetDeviceId(device);
  // The time-out from SetUp went with the old NetManager and is set again on the new one.
  NetManager::Instance().Timeout = 2;
  ServerManager::Instance().InitModelOver();
}

// Four homes in turn use account X: A binds it first, B binds it with a valid token, C with a
// wrong one, and D only names it. Only B may end up on A's save. Level 30 serves as the marker,
// since a fresh home does not have it.
TEST_F(ServerApiTest, ABoundAccountCarriesItsSaveToAnotherHomeAndNothingElseReachesIt) {
  FacebookModel& fb = *ObjectManager::GetInstance().facebookModel;
  // Home A plays, logs in to the login stand-in's account X and binds it.
  const std::string name = "X-" + deviceId_;
  Login();
  S().SaveServerItem("levelid", "30");
  S().UpdateDataToServer("items", R"({"1001":500})");
  S().SendServerVoToServer();
  ASSERT_TRUE(Uploaded());
  const testsupport::ProvedLogin x = Prove(name, deviceId_);
  ASSERT_EQ(x.status, 200);
  fb.OnLoginSucceeded(ThirdLoginType::Facebook, x.id, x.token);
  Orv::CallTrace::Clear();
  S().FacebookBinding();
  // The pending flag drops only when the server's answer has settled the binding, so an idle
  // network alone would not show success.
  ASSERT_TRUE(Until([&] { return !NetManager::Instance().IsSending() && !fb.IsBindingFacebook(); }));
  EXPECT_EQ(fb.GetFBindingID(), x.id);
  EXPECT_TRUE(fb.loginToken.empty()) << "the token is dropped once the binding is settled";
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("MailModel.AddMailVOToSqlite_activity"),
            (std::vector<std::string>{"MailModel.AddMailVOToSqlite_activity(202010160,1;1001;100)"}))
      << "the first binding's mail";
  // Read after the binding, as the reference for all the later homes.
  const Json saveA = ServerSave();

  // Home B logs in to X and binds it: it is moved to A's account and rebuilt from A's save.
  const std::string deviceA = deviceId_;
  NewHome(deviceId_ + "-B");
  // Follows the new home's device, so that ServerSave reads B's account from here on.
  deviceId_ += "-B";
  Login();
  const testsupport::ProvedLogin xOnB = Prove(name, deviceId_);
  ASSERT_EQ(xOnB.id, x.id) << "one account, one id";
  fb.OnLoginSucceeded(ThirdLoginType::Facebook, xOnB.id, xOnB.token);
  Orv::CallTrace::Clear();
  S().FacebookBinding();
  ASSERT_TRUE(Until([&] { return !NetManager::Instance().IsSending() && !fb.IsBindingFacebook(); }));
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("MailModel.AddMailVOToSqlite_activity").empty()) << "not the first";
  EXPECT_EQ(S().serverModel.SyncArchive(), saveA["increment"]) << "A's save won: a rebuild";
  // The rebuild goes on after the binding has been answered. Both flags must clear before the
  // adopted values can be compared.
  ASSERT_TRUE(Until([] { return !S().rebuild && !S().IsSyncServerData; }));
  EXPECT_EQ(S().GetServerItem("levelid"), "30");
  EXPECT_EQ(Mirror()["items"], saveA["items"]);
  EXPECT_EQ(ServerSave()["id"], saveA["id"]) << "device B is on A's account now";
  const std::string deviceB = deviceId_;
  // Only the field is switched, not the client, so A's save is read while B stays logged in.
  deviceId_ = deviceA;
  EXPECT_EQ(ServerSave()["id"], saveA["id"]) << "and device A still is";
  deviceId_ = deviceB;

  // Home C binds X with a wrong token: refused, nothing of A's save, the login stays pending.
  NewHome(deviceId_ + "-C");
  deviceId_ += "-C";
  Login();
  // The right id with a wrong token shows that knowing the id is not enough to reach the account.
  fb.OnLoginSucceeded(ThirdLoginType::Facebook, x.id, "not-the-token");
  ExpectErrors quiet;
  S().FacebookBinding();
  ASSERT_TRUE(Until([] { return !NetManager::Instance().IsSending(); }));
  EXPECT_TRUE(fb.popFbBindFailView);
  const MainPopData* failPop = MainPopManager::Instance().popDic.get(MainPopId::FBBindFail);
  ASSERT_NE(failPop, nullptr) << "the failure pop-up is queued at once";
  EXPECT_TRUE(failPop->popData.isForcePop);
  // A refused token leaves the login pending, whereas a missing token clears it, as
  // APendingBindingWithoutItsTokenAsksForANewLogin shows.
  EXPECT_TRUE(fb.IsBindingFacebook());
  EXPECT_NE(S().GetServerItem("levelid"), "30") << "its own level, not A's";
  EXPECT_NE(ServerSave()["id"], saveA["id"]);

  // Home D names X in its login without any token: it gets an account of its own.
  NewHome(deviceId_ + "-D");
  deviceId_ += "-D";
  // Written after NewHome, which empties this record, and before Login, which is to send it.
  fb.facebookVO.facebookBindSuccessID = x.id;
  Login();
  EXPECT_NE(ServerSave()["id"], saveA["id"]);
  EXPECT_NE(S().GetServerItem("levelid"), "30");
}

TEST_F(ServerApiTest, UnbindingSendsTheQueueAndClearsBothIds) {
  // The views of the game, for the waiting view and the closing toast.
  auto built = AssetTableBuilder::BuildResourcesWrap(engine::Paths::DataDir());
  auto group = std::make_unique<AssetDataGroup>(built.table);
  // The dictionary is built before the group is handed over, as ownership moves to AssetDatas on
  // the next line.
  group->refreshDictionary();
  AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
  const UiSpace space = CreateMainUiSpace();
  Orv::ViewManager::Instance().InitViewManager(space.canvas, &engine::GameObject::Create("GameRoot"));
  FacebookModel& fb = *ObjectManager::GetInstance().facebookModel;
  Login();
  const testsupport::ProvedLogin y = Prove("Y-" + deviceId_, deviceId_);
  fb.OnLoginSucceeded(ThirdLoginType::Facebook, y.id, y.token);
  S().FacebookBinding();
  ASSERT_TRUE(Until([&] { return !NetManager::Instance().IsSending() && fb.GetFBindingID() == y.id; }));
  S().UpdateDataToServer("stage", "5");
  // Clears the events of the binding above, so the exact lists compared below hold only what the
  // unbinding caused.
  Orv::CallTrace::Clear();
  // The Android account manager is put in place so that the logout goes through the native bridge,
  // where the test can count it.
  SDKManager::Instance().thridAccountManager = std::make_unique<ThirdAccountManager_Android>();
  S().FacebookUnBinding();
  // The unbinding is followed by a new login, so the wait covers that one too.
  ASSERT_TRUE(Until([&] { return !NetManager::Instance().IsSending() && !fb.isFBBinding() && S().isLoginSuccess; }));
  EXPECT_FALSE(fb.isFBLogin());
  EXPECT_TRUE(Queue().empty()) << "the queue travelled with the unbinding";
  EXPECT_EQ(ServerSave()["stage"], 5);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_facebook"),
            (std::vector<std::string>{R"(AnalyticInit.OnEvent(g_facebook,{"g_unbinding":1}))",
                                      R"(AnalyticInit.OnEvent(g_facebook,{"g_unbinding_result":0}))"}));
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ServerManager.LoginGameGetServerData").size(), 1u) << "logs in again";
  EXPECT_EQ(Orv::NativeBridge::Instance().CallsOf(Orv::NativeBridge::kFacebookManager, "logOut").size(), 1u)
      << "the device's external login is logged out";
  const Orv::TipViewLogic* tip = nullptr;
  // Keeps the last match in the list, so with several tips open the one listed last is checked.
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* t = dynamic_cast<const Orv::TipViewLogic*>(h.Get())) tip = t;
  ASSERT_NE(tip, nullptr) << "the toast says the account is logged out";
  ASSERT_NE(tip->TipLb.Get(), nullptr);
  EXPECT_EQ(tip->TipLb->text, LocalizedLang::GetUIValueByKey("Logout_Success_Tips"));
}

TEST_F(ServerApiTest, APendingBindingWithoutItsTokenAsksForANewLogin) {
  FacebookModel& fb = *ObjectManager::GetInstance().facebookModel;
  Login();
  // Set directly instead of through OnLoginSucceeded, which would also supply a token. That is the
  // state after a restart: an id in the store and no token in memory.
  fb.facebookVO.facebookLoginID = "X";  // stored by an earlier run; the token lived only in memory
  S().FacebookBinding();
  ASSERT_TRUE(Until([] { return !NetManager::Instance().IsSending(); }));
  // The pending login is given up completely: no login id, no binding id and nothing left to
  // retry.
  EXPECT_FALSE(fb.IsBindingFacebook());
  EXPECT_FALSE(fb.isFBLogin());
  EXPECT_TRUE(fb.GetFBindingID().empty());
}

// ---- a process killed while it queues changes, and while an upload is in flight

// The child: logs in, queues changes for ever and uploads now and then; killed by the parent.
TEST(ServerKillChild, QueueForEver) {
  // In an ordinary run the variable is not set and the test is skipped. Without this check it
  // would loop for ever.
  const char* store = std::getenv("YELVO_KILL_STORE");
  if (!store) GTEST_SKIP() << "run by ServerApiTest.AKillWhileQueuingOrUploadingLosesNoChange";
  // The changes must reach a file, since the parent reads them after this process is gone.
  engine::PlayerPrefs::UseMemory(false);
  engine::PlayerPrefs::Open(store);
  engine::Settings::Set("server_url", std::getenv("YELVO_KILL_URL"));
  // This test has no fixture, so the SDK parts that supply the device id are set up here.
  SDKManager& sdk = SDKManager::Instance();
  sdk.nativeManager = std::make_unique<NativeManager>();
  sdk.nativeManager->deviceId = std::getenv("YELVO_KILL_DEVICE");
  ServerManager& s = ServerManager::Instance();
  s.InitServerData();
  s.LoginGameGetServerData();
  Until([&] { return s.isLoginSuccess; });
  for (int i = 0;; ++i) {
    s.UpdateDataToServer("items", R"({"1":1})");
    // Sends on rounds 0, 7, 14 and so on, so a kill can land while changes are only being queued
    // or while a batch is in flight.
    if (i % 7 == 0) s.SendServerVoToServer();
    engine::net::Net::Step();
    // Tells the parent that changes are being queued (a sanitizer build starts slowly).
    if (i == 0) std::ofstream(std::string(store) + ".ready") << "queuing";
  }
}

TEST_F(ServerApiTest, AKillWhileQueuingOrUploadingLosesNoChange) {
  // Inside the home, which the fixture makes afresh and removes: a store beside it outlived the test,
  // and a later process given the same pid started its first round on that earlier run's save.
  std::filesystem::create_directories(home_);
  const std::string store = home_ + "/kill.sqlite";
  // The first round's count is compared with a server account that starts empty.
  ASSERT_FALSE(std::filesystem::exists(store)) << "the first round starts on a fresh store";
  // The store and the device stay the same over all rounds, so each round continues on what the
  // last one left, and an error in the count would carry over.
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    // These must be set before the spawn, because the child takes its environment from environ at
    // that moment.
    setenv("YELVO_KILL_STORE", store.c_str(), 1);
    setenv("YELVO_KILL_URL", server_->BaseUrl().c_str(), 1);
    setenv("YELVO_KILL_DEVICE", deviceId_.c_str(), 1);
    // The running test binary is started again, with a filter that selects the child test alone.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=ServerKillChild.QueueForEver";
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t pid = -1;
    const std::string ready = store + ".ready";
    // A marker left from the previous round would end the wait at once, and the kill could come
    // before the child had queued anything.
    std::filesystem::remove(ready);
    ASSERT_EQ(posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ), 0);
    // The kill lands a little later each round, once the child has queued its first change.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(ready) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(std::filesystem::exists(ready)) << "the child never started queuing";
    // The rounds wait 50, 200, 350 and 500 milliseconds, which spreads the kill over different
    // states of the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(50 + 150 * round));
    // SIGKILL cannot be caught, so the child gets no chance to close the store or finish a write.
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the child has really ended, so that it no longer writes to the store when the
    // parent opens it.
    waitpid(pid, &status, 0);
    unsetenv("YELVO_KILL_STORE");
    // The next start on the same store.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::UseMemory(false);
    ASSERT_TRUE(engine::PlayerPrefs::Open(store));
    // The services are rebuilt after the file is open, so they load the child's queue and not the
    // state of the parent's previous round.
    engine::Singleton<ServerManager>::Destroy();
    engine::Singleton<NetManager>::Destroy();
    S().InitServerData();
    S().InitModelOver();
    const auto ids = Ids();
    // A gap would mean a lost entry and a repeat would mean an id used twice. With no entry or one
    // entry there is nothing to compare.
    for (size_t i = 1; i < ids.size(); ++i) ASSERT_EQ(ids[i], ids[i - 1] + 1) << "ids are consecutive";
    if (!ids.empty()) {
      EXPECT_EQ(S().serverModel.ArchiveID(), ids.back()) << "the archive id is the newest queued";
    }
    // Counts the waiting entries that have exactly the child's payload, leaving out those from the
    // login's full upload.
    int64_t queued = 0;  // the item changes still waiting
    for (const auto& e : Queue())
      if (e.payload.size() == 1 && e.payload[0].ServerKey == "items" && e.payload[0].ServerData == R"({"1":1})") ++queued;
    const Json mirrored = Mirror()["items"];
    ASSERT_TRUE(mirrored.contains("1"));
    // Each change adds 1 to item "1", so its total is the number of changes made over all rounds
    // so far.
    const int64_t changes = mirrored["1"].get<int64_t>();
    // Acknowledged changes have left the queue but stay in the mirror: with 40 made and 12 still
    // waiting, 40 >= 12 holds.
    EXPECT_GE(changes, queued) << "every queued change is in the mirror";
    Login();
    S().SendServerVoToServer();
    ASSERT_TRUE(Uploaded());
    // A lost change would leave the server's count lower. A batch applied again after its
    // acknowledgement was lost would make it higher.
    EXPECT_EQ(ServerSave()["items"]["1"], changes) << "the server holds every change, none twice";
    // Releases the file before the next child opens it, and returns to the memory store that the
    // other tests use.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::UseMemory(true);
  }
}

TEST_F(ServerApiTest, TheActivityAndMailRequestsGoOutOnlyWhenTheServiceCanSend) {
  // The requests of that path that were answered.
  const auto sent = [](const std::string& path) {
    // Counts finished requests from the trace. The search text includes the closing quote, so
    // "/api/activity" does not also match "/api/activity/spring".
    size_t n = 0;
    for (const auto& call : Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_requestServer_end,"))
      if (call.find("\"g_request_server_name\":\"" + path + "\"") != std::string::npos) ++n;
    return n;
  };
  // None of these three may leave before the login, and none may be kept for later either: the
  // counts start at 0 and are cleared after Login.
  S().GetActivityList("");
  S().SendMailClaim(7);
  S().CloseActivity("spring");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(sent("/api/activity") + sent("/api/activity/spring") + sent("/api/mail/7"), 0u) << "not logged in: dropped, not queued";
  Login();
  Orv::CallTrace::Clear();
  S().UpdateDataToServer("stage", "6");
  // The list reply's records reach the activity store (the server lists this one to every account).
  auto hook = engine::net::WebRequest::Post(
      server_->Url("/test/activities"),
      R"({"880":{"activityId":"1005","countdown":1,"beginTime":"now-60","endTime":"now+3600","labels":["natural"]}})");
  hook->Send();
  ASSERT_TRUE(Until([&] { return hook->IsDone(); }));
  // No explicit send is made for the queued stage change; it has to travel with this request.
  S().GetActivityList("");
  ASSERT_TRUE(Until([] { return ActivityManager::Instance().model->dataListDic.contains("880"); }));
  EXPECT_TRUE(Queue().empty()) << "the list request carried the queue and its reply acknowledged it";
  EXPECT_EQ(ServerSave()["stage"], 6);
  S().CloseActivity("");
  S().CloseActivity("spring");  // a record the server does not know: answered 602, which is ignored
  S().SendMailClaim(202010160);
  // The mail request was handed in last and the requests leave in order, so once it is answered
  // the earlier ones are too.
  ASSERT_TRUE(Until([&] { return sent("/api/mail/202010160") == 1; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(sent("/api/activity/spring"), 1u);
  EXPECT_EQ(sent("/api/activity/"), 0u) << "an empty id sends nothing";
  // The id appears both in the path and in the body.
  EXPECT_EQ(MailMsg{202010160}.getRequestURI(), "/api/mail/202010160");
  EXPECT_EQ(*MailMsg{202010160}.GetData(), R"({"mailClaim":202010160})");
  EXPECT_EQ(sent("/api/mail/202010160"), 1u);
}

TEST_F(ServerApiTest, TheSkinKeysReachTheServerAndARebuildAdoptsThem) {
  Login();
  CosplayDataModel& skins = *ObjectManager::GetInstance().cosplayDataModel;
  skins.InitModel();
  // The slots are sent one by one. The server joins them with a comma as "2,4", while the client's
  // map uses a semicolon, "2;4", so the rebuild has to convert between the two.
  skins.SaveCosplaySlot(2001, 2, true);
  skins.SaveCosplaySlot(2001, 4, true);
  skins.cosplayRewardDataVO.cAreaID = 3;
  skins.cosplayRewardDataVO.rewardPro = "1";
  // The reward fields were assigned directly, which uploads nothing by itself; this call and the
  // next one queue the area and the rewards.
  skins.DataConflictChangeTownID("");
  skins.DataConflictChangeTownReward("");
  S().SaveServerItem("levelid", "30");  // the server's save is ahead of a fresh home
  S().SendServerVoToServer();
  ASSERT_TRUE(Uploaded());
  const Json save = ServerSave();
  EXPECT_EQ(save["slots"], Json::parse(R"({"2001":"2,4"})")) << "the single uploads joined on the server";
  EXPECT_EQ(save["area"], 3);
  EXPECT_EQ(save["rewards"], Json::parse("[1]"));

  // The same device with a fresh home: the server's save rebuilds it.
  NewHome(deviceId_);
  skins.InitModel();
  // Makes sure the skins are really gone locally; otherwise finding them later would not prove
  // that the rebuild brought them.
  ASSERT_FALSE(skins.cosplayMap.contains(2001));
  S().LoginGameGetServerData();
  ASSERT_TRUE(Until([] { return S().isLoginSuccess && !S().rebuild && !S().IsSyncServerData; }));
  ASSERT_TRUE(skins.cosplayMap.contains(2001)) << "the rebuild adopted \"slots\"";
  EXPECT_EQ(*skins.cosplayMap.get(2001), "2;4");
  EXPECT_EQ(skins.cosplayRewardDataVO.cAreaID, 3);
  EXPECT_EQ(skins.cosplayRewardDataVO.rewardPro, "1");
  // The adopted values must also be written to the local store, not just held in the model.
  EXPECT_EQ(engine::PlayerPrefs::GetString("COSPLAY_REWARD_DATA"), R"({"cAreaID":3,"rewardPro":"1"})");
}

// The heroine's outfit reaches the server's prefs store as the two cloth items, and a home rebuilt from
// that save wears it: both maps adopted into an empty home, only the worn map where the home has unlocked
// clothes of its own.
TEST_F(ServerApiTest, TheClothesReachTheServersPrefsAndARebuildAdoptsThem) {
  auto& characters = StoryDataManager::Instance().characterMap;
  characters.list.clear();
  ICharacterItem heroine;
  heroine.id = 89;
  // Pairs of a cloth type and a cloth id. Hair 1001 survives the change below, while 2001 and 3001
  // give way to suit 4002.
  heroine.clothData = "1|1001;2|2001;3|3001";
  characters.list.push_back(heroine);
  characters.InitMap();
  RoleClothModel& clothes = *ObjectManager::GetInstance().roleClothModel;
  Login();
  clothes.InitModel();
  clothes.SwitchCloth(StoryDataManager::Instance().GetCharacterById(89), EClothType::Suit, 4002);
  S().SaveServerItem("levelid", "30");  // the server's save is ahead of a fresh home
  S().SendServerVoToServer();
  ASSERT_TRUE(Uploaded());
  // Plain json is used because its objects compare equal whatever the order of their keys, which
  // ordered_json does not do.
  const nlohmann::json worn = nlohmann::json::parse(R"({"89":{"Hair":1001,"Suit":4002}})");
  const nlohmann::json unlocked = nlohmann::json::parse(R"({"89":[4002]})");
  // A prefs value is a string that itself holds JSON, so it is parsed a second time. A missing or
  // non-string item gives null, which then fails the comparison with a readable difference.
  const auto serverItem = [](const Json& prefs, const char* key) {
    return prefs.contains(key) && prefs[key].is_string() ? nlohmann::json::parse(prefs[key].get<std::string>(), nullptr, false)
                                                          : nlohmann::json();
  };
  const Json prefs = ServerSave()["prefs"];
  EXPECT_EQ(serverItem(prefs, "m_CurrentRoleClothDicKey"), worn) << "the suit took off top and bottom";
  EXPECT_EQ(serverItem(prefs, "m_UnlockClothDicKey"), unlocked);

  // The two cases differ only in the clothes unlocked locally before the login: with none the
  // server's 4002 is taken over, with 1002 present the local list stays.
  struct Case {
    const char* name;
    std::map<int32_t, std::vector<int32_t>> localUnlocked;
    std::map<int32_t, std::vector<int32_t>> unlockedAfter;
  } cases[] = {{"an empty home takes both maps", {}, {{89, {4002}}}},
               {"a home with unlocked clothes keeps them", {{89, {1002}}}, {{89, {1002}}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewHome(deviceId_);
    clothes.InitModel();
    // Set after InitModel, which would load the model's own state, and before the login whose
    // rebuild has to respect it.
    clothes.m_roleClothVO.RoleUnlockClothDic = c.localUnlocked;
    S().LoginGameGetServerData();
    ASSERT_TRUE(Until([] { return S().isLoginSuccess && !S().rebuild && !S().IsSyncServerData; }));
    ASSERT_EQ(S().GetServerItem("levelid"), "30") << "the server's save was adopted";
    const RoleClothMap wornAfter{{EClothType::Hair, 1001}, {EClothType::Suit, 4002}};
    EXPECT_EQ(clothes.GetRoleClothData(89), wornAfter);
    EXPECT_EQ(clothes.m_roleClothVO.RoleUnlockClothDic, c.unlockedAfter);
    ASSERT_TRUE(S().GetServerItem("m_CurrentRoleClothDicKey"));
    EXPECT_EQ(nlohmann::json::parse(*S().GetServerItem("m_CurrentRoleClothDicKey")), worn);
    ASSERT_TRUE(S().GetServerItem("m_UnlockClothDicKey"));
    // The prefs item matches the server in both cases, so in the second one it holds 4002 while
    // the model keeps 1002.
    EXPECT_EQ(nlohmann::json::parse(*S().GetServerItem("m_UnlockClothDicKey")), unlocked);
  }
}

}  // namespace
}  // namespace yelvo::test
