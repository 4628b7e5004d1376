#pragma once
// The whole game against the stand-in server with its test hooks (and the test's extra arguments, such as
// an activity seed): every other address a closed loopback port, again after a restart; the game's clock
// stepping with the frames from the wall's time at the start; frames with the network given its time; the open views; the start to a logged-in home; the frame drawn offscreen.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "e2e/TownRunTestFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/app/Settings.h"
#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "engine/store/Files.h"
#include "core/ObjectManager.h"
#include "platform/TestStoreBridge.h"
#include "player/UserDataModel.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "home/MainUIViewLogic.h"
#include "server/ServerManager.h"
#include "story/tutorial/GuideManager.h"
#include "support/GameServerProcess.h"
#include "support/LoginStandIn.h"
#include "support/SealedMachine.h"
#include "support/StoreStandIn.h"
#include "ui/ViewManager.h"

namespace yelvo::test {

class StoreRunTestFixture : public TownRunTestFixture {
 protected:
  void SetUp() override {
    TownRunTestFixture::SetUp();
    ::setenv("YELVO_AUDIO", "off", 1);
    // The game's clock starts at the wall's time (the server's activities and orders are dated by it) and
    // then steps with the frames: two reads in one frame agree, however slow the machine.
    engine::Clock::SetNowMillis(engine::Clock::UnixMillis(), true);
    // The login stand-in first: the server checks bindings with its public key.
    ASSERT_TRUE(testsupport::StartLoginStandIn(login_)) << login_.LastError();
    testsupport::GameServerProcess::Options options;
    options.extraArgs = {"--test-hooks", "--login-public-key", testsupport::LoginPublicKey(login_)};
    for (const std::string& a : ServerArgs()) options.extraArgs.push_back(a);
    ASSERT_TRUE(server_.Start(options)) << server_.LastError();
    SetAddresses();
  }
  virtual std::vector<std::string> ServerArgs() const { return {}; }
  // The server's arguments as scripts/run starts it: "--activities <file>" for each seed file it names
  // (as absolute paths).
  static std::vector<std::string> RunScriptSeedArgs() {
    std::string script;
    EXPECT_TRUE(engine::Files::ReadAllText(YELVO_SOURCE_DIR "/scripts/run", script));
    std::vector<std::string> out;
    const std::regex seed("--activities\\s+(\\S+)");
    for (std::sregex_iterator it(script.begin(), script.end(), seed), end; it != end; ++it)
      out.insert(out.end(), {"--activities", std::string(YELVO_SOURCE_DIR "/") + (*it)[1].str()});
    return out;
  }
  // The game server and its store are the test's; every other address a closed loopback port (again after a restart,
  // which resets the settings).
  void SetAddresses() {
    engine::Settings::Set("server_url", server_.BaseUrl() + "/");
    engine::Settings::Set("store_url", server_.StoreUrl("/store"));
    engine::Settings::Set("login_url", login_.Url("/login"));
    const std::string closed = testsupport::ClosedServerUrl();
    for (const char* key : {"manifest_url", "dictionary_url"}) engine::Settings::Set(key, closed + "/");
    engine::Settings::Set("error_report_url", "http://run@127.0.0.1:" + closed.substr(closed.rfind(':') + 1) + "/errors/1");
  }
  void TearDown() override {
    server_.Stop();
    login_.Stop();
    engine::Settings::Reset();
    TownRunTestFixture::TearDown();
  }
  // Frames with the network given its time, until `done`: at most `frames` frames, not counting those
  // that wait on a request in flight (a reply takes what the machine's load makes it take; the
  // transfers' own time-outs end one that never comes, and a long wait is cut at two minutes of frames).
  template <class F>
  static bool Wait(F done, int frames = 60 * 20) {
    int waiting = 0;
    for (int i = 0; i < frames && waiting < 60 * 120 && !done();) {
      Frames(1);
      if (engine::net::Net::PendingCount() > 0) {
        engine::net::Net::WaitForActivity(5);
        ++waiting;
      } else {
        ++i;
      }
    }
    return done();
  }
  template <class T>
  static T* Showing() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<T*>(h.Get()); v && !v->IsClosed() && v->gameObject().activeInHierarchy()) return v;
    return nullptr;
  }
  // Closes, one a round, what the home queue opened over the home screen (pop-ups, event screens),
  // leaving the home's own layers (the home screen, the top bar, the town, its characters) and the views
  // `keep` names.
  static void CloseQueuedViews(const std::function<bool(Orv::BaseViewLogic&)>& keep = {}, int rounds = 10) {
    for (int round = 0; round < rounds; ++round) {
      Frames(30);
      bool closed = false;
      for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
        Orv::BaseViewLogic* v = h.Get();
        if (!v || v->IsClosed() || !v->isView) continue;
        const std::string name = v->gameObject().name();
        if (dynamic_cast<MainUIViewLogic*>(v) || name.starts_with("TopUIView") || name.starts_with("TownView") ||
            name.starts_with("CharacterView") || (keep && keep(*v)))
          continue;
        v->CloseView();
        closed = true;
        break;
      }
      if (!closed) return;
    }
  }
  static void Tap(const engine::GameObject& obj, int after = 30) { TapUi(const_cast<engine::GameObject&>(obj), after); }
  MainUIViewLogic* ToHomeLoggedIn() {
    StartToTitle();
    if (!TitleScreen()) return nullptr;
    Tap(*TitleScreen()->loginBtn, 1);
    Wait([] { return Showing<MainUIViewLogic>() && !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 40);
    EXPECT_TRUE(Wait([] { return ServerManager::Instance().isLoginSuccess; })) << "logged in to the stand-in server";
    Frames(60);
    return Showing<MainUIViewLogic>();
  }
  // The task line's prepared home logged in, every tutorial done, the main line at stage 6 (past the
  // first levels' conditions); null when the home screen did not come.
  MainUIViewLogic* ToTaskLineHomeAtStageSix() {
    WriteHome(ReadHome("task_line_home.json"));
    MainUIViewLogic* home = ToHomeLoggedIn();
    if (!home) return nullptr;
    GuideManager::Instance().FinishAllGuide();
    GuideManager::Instance().HasOpenGuide = false;
    ReachStageSix();
    return home;
  }
  // The colour at a UI object's centre moved by (dx, dy) screen pixels.
  static engine::Color32 ColourAt(const engine::Texture2D& frame, const engine::GameObject& obj, float dx, float dy) {
    engine::Canvas* canvas = obj.GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(cam, obj.transform().position());
    return frame.GetPixel32(static_cast<int>(p.x + dx), static_cast<int>(p.y + dy));
  }
  static bool Green(engine::Color32 c) { return c.g > c.r + 40 && c.g > c.b + 40; }
  // What a /test/ endpoint ("/test/save", "/test/activities") answers for this device's account; null
  // when the answer is no JSON.
  nlohmann::ordered_json DeviceTestJson(const std::string& endpoint) {
    auto r = engine::net::WebRequest::Get(server_.Url(endpoint + "?device=" + SDKManager::Instance().nativeManager->GetDeviceID()));
    r->Send();
    Wait([&] { return r->IsDone(); }, 600);
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(r->Text(), nullptr, false);
    return doc.is_discarded() ? nlohmann::ordered_json() : doc;
  }
  // This home's buyer at the store (the test store's order file), and a sale the store makes to it and
  // to the logged-in account as if the game had asked and then gone before the answer came.
  static std::string StoreBuyer() {
    std::string text;
    engine::Files::ReadAllText(TestStoreBridge::FilePath(), text);
    const nlohmann::ordered_json file = nlohmann::ordered_json::parse(text, nullptr, false);
    return file.is_object() ? file.value("buyer", std::string()) : std::string();
  }
  nlohmann::ordered_json SoldWhileAway(const std::string& productId, const std::string& payload) {
    return testsupport::StoreCall(server_, "purchase",
                                  {{"productId", productId},
                                   {"account", ObjectManager::GetInstance().userDataModel->UserId()},
                                   {"buyer", StoreBuyer()},
                                   {"developerPayload", payload}});
  }
  testsupport::GameServerProcess server_;
  testsupport::GameServerProcess login_;  // the login stand-in the server checks bindings against
};

}  // namespace yelvo::test
