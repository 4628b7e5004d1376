#pragma once
// Fixture for the start-up: the core fixture (clean engine, private home, memory store) on a portrait
// 640 x 1136 screen with the data pack's asset tables, plus helpers to start the main scene (optionally
// with another package configuration, from a bundle mounted over the data pack), to step frames at
// 60 per second as the program does, and to read the calls and analytics events the run recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "boot/LoadingMainViewLogic.h"
#include "boot/YelvoMariskMain.h"
#include "core/CallTrace.h"
#include "core/CoreTest.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"
#include "ui/ViewManager.h"

namespace yelvo::test {

class StartUpTest : public CoreTest {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    CoreTest::SetUp();
    engine::Debug::SetConsoleEcho(true);
    UsePhoneScreenAndDataPack();
    afterEachFrame = nullptr;
  }
  // The phone-sized screen and the data pack's asset tables.
  static void UsePhoneScreenAndDataPack() {
    engine::Screen::SetSize(640, 1136);
    auto built = AssetTableBuilder::BuildResourcesWrap(engine::Paths::DataDir());
    auto group = std::make_unique<AssetDataGroup>(built.table);
    group->refreshDictionary();
    AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
  }
  // A second start on the same home: the engine from scratch, the store file kept; a clock the test set
  // goes on from where it was (stepping with the frames), never back to the wall's time.
  static void RestartEngine() {
    const bool clockSet = engine::Clock::IsFixed();
    const int64_t now = engine::Clock::UnixMillis();
    engine::ResetEngine();
    if (clockSet) engine::Clock::SetNowMillis(now, true);
    UsePhoneScreenAndDataPack();
    engine::PlayerPrefs::UseMemory(false);
  }
  void TearDown() override {
    if (bundle_) engine::Assets::Unmount(bundle_, true);
    bundle_.reset();
    if (!bundleFile_.empty()) std::filesystem::remove(bundleFile_);
    CoreTest::TearDown();
    // The release build mode switches the console off; the next test starts with it on.
    engine::Debug::SetConsoleEcho(true);
  }

  // Mounts a package configuration over the data pack's.
  void UsePackConfig(const std::string& json) {
    bundleFile_ = (std::filesystem::path(home_) / "pack.zip").string();
    std::filesystem::create_directories(home_);
    ASSERT_TRUE(engine::Bundle::Write(bundleFile_, {{"pack_bundle_config.json", json}}));
    bundle_ = engine::Bundle::Open(bundleFile_);
    ASSERT_TRUE(bundle_);
    engine::Assets::Mount(bundle_);
  }

  // Loads the main scene and runs its first frame (the start-up sequence). Unless a test meets the daily
  // sign-in itself, the player has claimed today's day already, so that the sign-in pop-up (which greets
  // every later visit home) does not stand over what the test looks at.
  YelvoMariskMain* Start() {
    if (signInClaimedToday && !engine::PlayerPrefs::HasKey("SIGNIN_Last_KEY"))
      engine::PlayerPrefs::SetString("SIGNIN_Last_KEY", "0|" + std::to_string(engine::Clock::UnixMillis()));
    engine::SceneManager::LoadScene(YelvoMariskMain::kSceneName);
    auto* entry = dynamic_cast<YelvoMariskMain*>(engine::Application::Get().sceneEntry());
    EXPECT_NE(entry, nullptr);
    Frames(1);
    return entry;
  }

  bool signInClaimedToday = true;

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::Application::Get().Tick(kDt);
      if (afterEachFrame) afterEachFrame();
    }
  }
  // What a fixture does after every frame (what a player would do to any screen in the way).
  static inline std::function<void()> afterEachFrame;
  // Frames until `done` holds (at most `limit`); the frames stepped.
  template <class F>
  static int FramesUntil(F done, int limit = 2000) {
    int n = 0;
    while (!done() && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }

  static LoadingMainViewLogic* TitleScreen() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<LoadingMainViewLogic*>(h.Get())) return v;
    return nullptr;
  }

  // The analytics events of that name, as their parameter texts, in order.
  static std::vector<std::string> Events(const std::string& name) {
    std::vector<std::string> out;
    const std::string prefix = "AnalyticInit.OnEvent(" + name + ",";
    for (const auto& c : Orv::CallTrace::CallsStartingWith(prefix)) out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
    return out;
  }
  // The "g_loading" steps sent so far, in order.
  static std::vector<std::string> LoadingSteps() {
    std::vector<std::string> out;
    for (const auto& p : Events("g_loading")) {
      const auto at = p.find("\"g_loading_step\":\"");
      if (at == std::string::npos) continue;
      const auto from = at + 18;
      out.push_back(p.substr(from, p.find('"', from) - from));
    }
    return out;
  }
  // The recorded calls that are one of `names` (a call matches a name it starts with).
  static std::vector<std::string> CallsAmong(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& c : Orv::CallTrace::Calls())
      for (const auto& n : names)
        if (c.compare(0, n.size(), n) == 0) {
          out.push_back(n);
          break;
        }
    return out;
  }

  std::shared_ptr<engine::Bundle> bundle_;
  std::string bundleFile_;
};

}  // namespace yelvo::test
