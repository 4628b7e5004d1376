// A second home on the same device, with less progress than the server holds, enters the game, is
// asked to reload, and is rebuilt to the server's level and items behind the loading view, without a
// restart, ending on the home screen with the input given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "boot/StartUpTest.h"
#include "core/ObjectManager.h"
#include "engine/app/Settings.h"
#include "home/MainUIViewLogic.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "server/ServerLoadingViewLogic.h"
#include "server/ServerManager.h"
#include "support/GameServerProcess.h"
#include "support/ProgramRun.h"
#include "ui/CommonAlertViewLogic.h"

namespace yelvo::test {
namespace {

namespace fs = std::filesystem;

template <class T>
T* OpenView() {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<T*>(h.Get())) return v;
  return nullptr;
}

class ServerRebuildRunTest : public StartUpTest {
 protected:
  void TearDown() override {
    engine::Settings::Reset();
    StartUpTest::TearDown();
    server_.Stop();
    fs::remove_all(otherHome_);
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

  // The second home: a fresh game in this process.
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

}  // namespace
}  // namespace yelvo::test
