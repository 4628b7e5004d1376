// The real program against the stand-in server's game API: a fresh home logs in and plays, plays on
// while the server is down, and its progress reaches the server at the next run once the server is
// back (same database); the server's copy never goes back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/NativeBridge.h"
#include "support/GameServerProcess.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class ServerSyncRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = fs::temp_directory_path() / ("yelvo-sync-e2e-" + std::to_string(::getpid()));
    fs::remove_all(scratch_);
    fs::create_directories(scratch_ / "home");
    options_.dbPath = (scratch_ / "server.sqlite").string();
    // The server takes a port of its own choosing at every start and announces it. A port picked here
    // beforehand, and the same port again at a restart, would be free only until something else took it
    // (any connection of the machine's may get it while the server is still starting or is down).
    options_.extraArgs = {"--test-hooks"};
    // The remote configuration shortens the upload interval (stored for the later runs).
    engine::Files::WriteAllText((scratch_ / "remote.json").string(), R"({"DataSyncInterval":"2"})");
  }
  void TearDown() override {
    server_.Stop();
    fs::remove_all(scratch_);
  }
  // The device id the program's home keeps (made at its first run).
  std::string DeviceOf(const std::string&) const {
    engine::PlayerPrefs::Open((scratch_ / "home" / "prefs.sqlite").string());
    std::string id = engine::PlayerPrefs::GetString(Orv::kDesktopDeviceIdKey);
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::UseMemory(true);
    return id;
  }
  int Play(const std::string& args, std::string* out) const {
    std::string environment = "USER='" + user_ + "' YELVO_HOME='" + (scratch_ / "home").string() + "' YELVO_SERVER_URL='" + url_ + "'";
    if (shortInterval_) environment += " YELVO_REMOTE_CONFIG_FILE='" + (scratch_ / "remote.json").string() + "'";
    return testsupport::RunProgram(environment, "--pack-mode debug " + args, out);
  }
  // The account's save as the server holds it; null when it has none.
  Json ServerSave() const {
    auto request = engine::net::WebRequest::Get(url_ + "/test/save?device=" + DeviceOf(user_));
    request->Send();
    while (!request->IsDone()) {
      engine::net::Net::Step();
      engine::net::Net::WaitForActivity(20);
    }
    return request->ResponseCode() == 200 ? Json::parse(request->Text(), nullptr, false) : Json();
  }

  bool Script(const std::string& path, const std::string& query) const {
    auto request = engine::net::WebRequest::Post(url_ + "/test/script?path=" + path + "&" + query, "");
    request->Send();
    while (!request->IsDone()) {
      engine::net::Net::Step();
      engine::net::Net::WaitForActivity(20);
    }
    return request->ResponseCode() == 200;
  }
  // A stored text of the home's preference store.
  std::string Stored(const std::string& key) const {
    engine::PlayerPrefs::Open((scratch_ / "home" / "prefs.sqlite").string());
    std::string text = engine::PlayerPrefs::GetString(key);
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::UseMemory(true);
    return text;
  }

  fs::path scratch_;
  testsupport::GameServerProcess server_;
  testsupport::GameServerProcess::Options options_;
  std::string user_ = "sync-e2e-" + std::to_string(::getpid());
  std::string url_;
  bool shortInterval_ = true;
};

TEST_F(ServerSyncRunTest, ProgressMadeWhileTheServerWasDownReachesItWhenItIsBack) {
  ASSERT_TRUE(server_.Start(options_)) << server_.LastError();
  url_ = server_.BaseUrl();
  std::string first;
  ASSERT_EQ(Play("--robot 1 3", &first), 0) << first;
  Json save = ServerSave();
  ASSERT_TRUE(save.is_object()) << "the first run logged in and made the account\n" << first << server_.Log();
  const int64_t firstIncrement = save.value("increment", int64_t{0});
  EXPECT_GT(firstIncrement, 0);

  server_.Stop();
  // Down: the closed port answers nothing (the stopped server's own port may be anyone's by now).
  url_ = testsupport::ClosedServerUrl();
  std::string offline;
  ASSERT_EQ(Play("--robot 4 5", &offline), 0) << "the game plays on without its server\n" << offline;

  // Back on the same database; the game is given the server's address at every run.
  ASSERT_TRUE(server_.Start(options_)) << server_.LastError();
  url_ = server_.BaseUrl();
  save = ServerSave();
  ASSERT_TRUE(save.is_object()) << "same database";
  EXPECT_EQ(save.value("increment", int64_t{0}), firstIncrement) << "nothing arrived while it was down";
  std::string back;
  ASSERT_EQ(Play("--robot 6 6", &back), 0) << back;
  save = ServerSave();
  ASSERT_TRUE(save.is_object());
  EXPECT_GE(save.value("stage", 0), 6) << "the levels won offline are on the server\n" << back << server_.Log();
  EXPECT_GT(save.value("increment", int64_t{0}), firstIncrement);
  ASSERT_TRUE(save.contains("prefs"));
  EXPECT_GE(std::stoi(save["prefs"].value("levelid", std::string("0"))), 6);
}

TEST_F(ServerSyncRunTest, AGarbageLoginReplyLeavesTheLocalGameAndItsQueue) {
  // The default interval: no send is attempted within a run, so a failed login stays failed until the
  // next run (a shorter interval would log in again at the next send, as it should).
  shortInterval_ = false;
  ASSERT_TRUE(server_.Start(options_)) << server_.LastError();
  url_ = server_.BaseUrl();
  std::string first;
  ASSERT_EQ(Play("--robot 1 2", &first), 0) << first;
  const Json before = ServerSave();
  ASSERT_TRUE(before.is_object()) << first;
  // Both logins of the next run (the device's and the player's) answer garbage.
  ASSERT_TRUE(Script("/api/user/login", "action=garbage"));
  ASSERT_TRUE(Script("/api/user/login", "action=garbage"));
  std::string garbage;
  ASSERT_EQ(Play("--robot 3 4", &garbage), 0) << garbage;
  const Json after = ServerSave();
  EXPECT_EQ(after.value("increment", int64_t{0}), before.value("increment", int64_t{0})) << "nothing was uploaded";
  EXPECT_EQ(after.value("stage", 0), before.value("stage", 0));
  const std::string queue = Stored("SERVER_UPLOAD_DATA_KEY");
  EXPECT_NE(queue.find("\"stage\""), std::string::npos) << "the levels won are still queued: " << queue;
  const Json stage = Json::parse(Stored("GAME_STAGE_DATA"), nullptr, false);
  ASSERT_TRUE(stage.is_object());
  EXPECT_EQ(stage.value("stage", 0), 5) << "the local game went on";
  std::string next;
  ASSERT_EQ(Play("--robot 5 5", &next), 0) << next;
  EXPECT_GE(ServerSave().value("stage", 0), 5) << "the next run with a working server pushes them\n" << next;
}

TEST_F(ServerSyncRunTest, TheOldTownStaysOpenAcrossARestartInStepWithTheServer) {
  ASSERT_TRUE(server_.Start(options_)) << server_.LastError();
  url_ = server_.BaseUrl();
  // Levels 1-6 unlock the old town and make it openable (conditions 16 and 17).
  std::string played;
  ASSERT_EQ(Play("--robot 1 6", &played), 0) << played;
  auto townOne = [this]() -> Json {
    const Json towns = Json::parse(Stored("town_map_key"), nullptr, false);
    if (towns.is_array())
      for (const Json& t : towns)
        if (t.is_object() && t.value("townID", 0) == 1) return t;
    return Json::object();
  };
  ASSERT_TRUE(townOne().value("isUnLock", false)) << Stored("town_map_key");
  // Runs until every change is on the server, so the next start finds both saves the same and takes the
  // server's copy into the models.
  std::string idle;
  for (int run = 0; run < 4 && Stored("SERVER_UPLOAD_DATA_KEY").find("\"id\"") != std::string::npos; ++run)
    ASSERT_EQ(Play("--headless --frames 3000", &idle), 0) << idle;
  ASSERT_EQ(Stored("SERVER_UPLOAD_DATA_KEY").find("\"id\""), std::string::npos) << "the queue never emptied\n" << idle;
  const Json uploaded = ServerSave();
  ASSERT_TRUE(uploaded.is_object());
  ASSERT_TRUE(uploaded.contains("openarea")) << uploaded.dump();
  EXPECT_TRUE(uploaded["openarea"].contains("TownMap_1")) << uploaded["openarea"].dump();

  // Long enough for the login and the copy to finish (it takes one key every third frame).
  std::string restarted;
  ASSERT_EQ(Play("--headless --frames 3000", &restarted), 0) << restarted;
  ASSERT_NE(restarted.find("TownModel.SyncOpenAreaServerData: {"), std::string::npos)
      << "the restart took the server's copy\n" << restarted;
  const Json town = townOne();
  EXPECT_TRUE(town.value("isUnLock", false) && town.value("isCanOpen", false))
      << "the restart kept the old town (its map button stays): " << Stored("town_map_key") << "\n" << restarted;
  EXPECT_TRUE(ServerSave()["openarea"].contains("TownMap_1")) << "and the server keeps it too";
}

TEST_F(ServerSyncRunTest, ALoginWhileTheServerListsAWheelRecordStoresItsPeriodAndClosesTheEndedOnes) {
  options_.extraArgs.push_back("--activities");
  options_.extraArgs.push_back(std::string(YELVO_SOURCE_DIR) + "/tests/e2e/activity_seed.json");
  ASSERT_TRUE(server_.Start(options_)) << server_.LastError();
  url_ = server_.BaseUrl();
  std::string out;
  ASSERT_EQ(Play("--robot 1 1", &out), 0) << out;
  const Json period = Json::parse(Stored("USER_ACTIVITY_DATA1005"), nullptr, false);
  ASSERT_TRUE(period.is_object()) << out << server_.Log();
  EXPECT_EQ(period["activitySoleId"], "5001") << "the running wheel record, not the ended one";
  EXPECT_EQ(period["parameters"]["Price"], "1001;0|1001;100|1004;10") << "the period's own parameters";
  EXPECT_EQ(Stored("USER_ACTIVITY_DATA1024").find("5003"), std::string::npos) << "the stopped record is never adopted";

  auto request = engine::net::WebRequest::Get(url_ + "/test/activities?device=" + DeviceOf(user_));
  request->Send();
  while (!request->IsDone()) {
    engine::net::Net::Step();
    engine::net::Net::WaitForActivity(20);
  }
  const Json listed = Json::parse(request->Text(), nullptr, false);
  ASSERT_TRUE(listed.is_object()) << request->Text();
  EXPECT_EQ(listed["5002"].value("closed", 0), 1) << "the ended record was closed for this account";
  EXPECT_EQ(listed["5003"].value("closed", 0), 1) << "the stopped record too";
  EXPECT_EQ(listed["5001"].value("closed", 0), 0);
  EXPECT_EQ(listed["5004"].value("closed", 0), 0) << "a record not begun stays open";
}

}  // namespace
