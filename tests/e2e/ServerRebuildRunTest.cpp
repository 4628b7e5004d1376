// A second home on the same device, with less progress than the server holds, enters the game, is
// asked to reload, and is rebuilt to the server's level and items behind the loading view, without a
// restart, ending on the home screen with the input given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

#include "boot/StartUpTest.h"
#include "core/ObjectManager.h"
#include "engine/app/Settings.h"
#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "home/MainUIViewLogic.h"
#include "home/RedPoint.h"
#include "home/RedPointConditionType.h"
#include "platform/NativeBridge.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/NpcModel.h"
#include "server/ServerLoadingViewLogic.h"
#include "server/ServerManager.h"
#include "support/GameServerProcess.h"
#include "support/OpenView.h"
#include "support/ProgramRun.h"
#include "ui/CommonAlertViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class ServerRebuildRunTest : public StartUpTest {
 protected:
  void TearDown() override {
    engine::Settings::Reset();
    StartUpTest::TearDown();
    server_.Stop();
    fs::remove_all(otherHome_);
  }
  // A stored text of the program's home.
  std::string StoredThere(const std::string& key) const {
    engine::PlayerPrefs::Open((otherHome_ / "prefs.sqlite").string());
    std::string text = engine::PlayerPrefs::GetString(key);
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::UseMemory(true);
    return text;
  }
  // The device id the program's home keeps (made at its first run).
  std::string DeviceThere() const { return StoredThere(Orv::kDesktopDeviceIdKey); }
  Json Get(const std::string& path) const {
    auto request = engine::net::WebRequest::Get(server_.BaseUrl() + path);
    request->Send();
    while (!request->IsDone()) {
      engine::net::Net::Step();
      engine::net::Net::WaitForActivity(20);
    }
    return request->ResponseCode() == 200 ? Json::parse(request->Text(), nullptr, false) : Json();
  }
  testsupport::GameServerProcess server_;
  fs::path otherHome_ = fs::temp_directory_path() / ("yelvo-rebuild-e2e-" + std::to_string(::getpid()));
};

TEST_F(ServerRebuildRunTest, ASecondHomeWithLessProgressIsRebuiltFromTheServersSave) {
  ASSERT_TRUE(server_.Start()) << server_.LastError();
  // The first home (the program, same device) plays five levels and pushes them at its second run.
  fs::remove_all(otherHome_);
  fs::create_directories(otherHome_);
  const std::string env = "YELVO_HOME='" + otherHome_.string() + "' YELVO_SERVER_URL='" + server_.BaseUrl() + "'";
  std::string out;
  ASSERT_EQ(testsupport::RunProgram(env, "--pack-mode debug --robot 1 5", &out), 0) << out;
  out.clear();
  ASSERT_EQ(testsupport::RunProgram(env, "--pack-mode debug --robot 6 6", &out), 0) << out;

  // The second home: a fresh game in this process on the same device (its store holds the device's id).
  engine::PlayerPrefs::SetString(Orv::kDesktopDeviceIdKey, DeviceThere());
  engine::Settings::Set("server_url", server_.BaseUrl());
  Start();
  LoadingMainViewLogic* title = TitleScreen();
  ASSERT_NE(title, nullptr);
  FramesUntil([&] { return title->loginBtn->activeSelf(); }, 60 * 20);
  GameDataModel& game = *ObjectManager::GetInstance().gameDataModel;
  ASSERT_EQ(game.GetGameDataVO(GameCSVType::MainLine)->stage, 1);
  title->EnterLogic();
  ServerManager& server = ServerManager::Instance();
  FramesUntil([] { return OpenView<Orv::CommonAlertViewLogic>() != nullptr; }, 60 * 20);
  auto* alert = OpenView<Orv::CommonAlertViewLogic>();
  ASSERT_NE(alert, nullptr) << "the server's save is ahead: the player is asked to reload";
  EXPECT_TRUE(server.IsSyncServerData);
  alert->GetViewData<Orv::CommonAlertViewData>()->SureCallback();
  EXPECT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  FramesUntil([&] { return server.isProcessingFinish && !server.IsSyncServerData && !server.rebuild; }, 60 * 20);
  EXPECT_FALSE(server.IsSyncServerData);
  EXPECT_TRUE(server.serverModel.SyncServerFinish());
  EXPECT_GE(game.GetGameDataVO(GameCSVType::MainLine)->stage, 6) << "the server's level";
  EXPECT_GT(ObjectManager::GetInstance().itemDataModel->GetItemNum(1001), 300) << "the server's coins";
  Frames(120);  // the closing clip
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the input is given back";
  EXPECT_NE(OpenView<MainUIViewLogic>(), nullptr) << "the home screen of the rebuilt town";
  const auto steps = LoadingSteps();
  EXPECT_NE(std::find(steps.begin(), steps.end(), "111"), steps.end()) << "behind the loading view";
  EXPECT_NE(std::find(steps.begin(), steps.end(), "112"), steps.end());
  EXPECT_EQ(Events("g_dataOverlays_final").size(), 1u);
}

// The restaurant's saved records: a fresh home plays its first levels and tasks; the unlocked NPCs and
// the staff slots are stored, the staff record reaches the server's prefs; a second home on the same
// device (an empty local store) is rebuilt from the server's save and has both back, with the staff red
// point lit by the slot the first task unlocked.
TEST_F(ServerRebuildRunTest, UnlockedNpcsAndStaffSlotsReachTheServerAndComeBackAfterARebuild) {
  testsupport::GameServerProcess::Options options;
  options.extraArgs = {"--test-hooks"};
  ASSERT_TRUE(server_.Start(options)) << server_.LastError();
  fs::remove_all(otherHome_);
  fs::create_directories(otherHome_);
  // A short upload interval, so that the runs push their changes while they play.
  engine::Files::WriteAllText((otherHome_ / "remote.json").string(), R"({"DataSyncInterval":"2"})");
  const std::string env = "YELVO_HOME='" + otherHome_.string() + "' YELVO_SERVER_URL='" + server_.BaseUrl() +
                          "' YELVO_REMOTE_CONFIG_FILE='" + (otherHome_ / "remote.json").string() + "'";
  std::string out;
  // The first level and the first tasks of the line (task 1001 unlocks staff slot 3), then a second run
  // that pushes the prefs.
  ASSERT_EQ(testsupport::RunProgram(env, "--headless --pack-mode debug --autorun --frames 9000", &out), 0) << out;
  const std::string unlocked = StoredThere("NPC_UNLOCK_LIST");
  const std::string staff = StoredThere("USER_NPC_EMPLOY_KEY");
  EXPECT_NE(unlocked.find("20"), std::string::npos) << "Grandpa Oren comes with the first task's story: " << unlocked;
  EXPECT_NE(staff.find(R"("3":{"unlock":true)"), std::string::npos) << staff << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
  out.clear();
  ASSERT_EQ(testsupport::RunProgram(env, "--headless --pack-mode debug --autorun --frames 900", &out), 0) << out;
  const Json save = Get("/test/save?device=" + DeviceThere());
  ASSERT_TRUE(save.is_object() && save.contains("prefs")) << save.dump() << "\n" << server_.Log();
  // The unlocks made at start come before the login lets prefs changes through; the list reaches the
  // server's prefs with the next unlock after it, and a rebuild derives it again from the server's save.
  EXPECT_EQ(save["prefs"].value("USER_NPC_EMPLOY_KEY", std::string()), staff) << "and the staff record";

  // The second home: a fresh game in this process on the same device, rebuilt from the server's save.
  engine::PlayerPrefs::SetString(Orv::kDesktopDeviceIdKey, DeviceThere());
  engine::Settings::Set("server_url", server_.BaseUrl());
  Start();
  LoadingMainViewLogic* title = TitleScreen();
  ASSERT_NE(title, nullptr);
  FramesUntil([&] { return title->loginBtn->activeSelf(); }, 60 * 20);
  title->EnterLogic();
  ServerManager& server = ServerManager::Instance();
  FramesUntil([] { return OpenView<Orv::CommonAlertViewLogic>() != nullptr; }, 60 * 20);
  auto* alert = OpenView<Orv::CommonAlertViewLogic>();
  ASSERT_NE(alert, nullptr) << "the server's save is ahead";
  alert->GetViewData<Orv::CommonAlertViewData>()->SureCallback();
  FramesUntil([&] { return server.isProcessingFinish && !server.IsSyncServerData && !server.rebuild; }, 60 * 20);
  ObjectManager& models = ObjectManager::GetInstance();
  for (int npc : models.npcModel->ParseUnlockList(unlocked, "first home's").value_or(std::vector<int32_t>{}))
    EXPECT_TRUE(models.npcModel->IsUnlock(npc)) << "the rebuild brings NPC " << npc << " back";
  EXPECT_TRUE(models.npcEmployModel->isNpcSlotUnlock(3)) << "and the staff slot";
  EXPECT_TRUE(RedPoint::IsLit(RedPointConditionType::Condition_HasNewNpcSlot)) << "its red point";
}

}  // namespace
}  // namespace yelvo::test
