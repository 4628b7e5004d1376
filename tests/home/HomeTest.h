#pragma once
// Fixture for the home screen: the core fixture with the asset tables of data/, a portrait screen with
// the main canvas under "UICamera", the view manager on it, and the clock fixed at a known local time
// (UTC). Frames are stepped as the scene entry drives them (scheduler first).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "core/CallTrace.h"
#include "core/CoreTest.h"
#include "core/StaticDataManager.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/store/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "home/MainPopManager.h"
#include "ui/ViewRegistry.h"
#include "seasonevents/SignInModel.h"
#include "server/NetManager.h"
#include "shop/IShopItem.h"
#include "shop/PiggyBankModel.h"
#include "support/PiggyBankSetup.h"
#include "server/ServerManager.h"
#include "server/ServerSyncTest.h"
#include "support/SealedMachine.h"
#include "support/UiCanvas.h"
#include "ui/ViewManager.h"

namespace yelvo::test {

class HomeTest : public CoreTest {
 protected:
  static constexpr int64_t kNowSeconds = 1700000000;  // 2023-11-14 22:13:20 UTC

  void SetUp() override {
    CoreTest::SetUp();
    engine::Clock::SetNowMillis(kNowSeconds * 1000, false);
    engine::Screen::SetSize(640, 1136);
    auto built = AssetTableBuilder::BuildResourcesWrap(engine::Paths::DataDir());
    auto group = std::make_unique<AssetDataGroup>(built.table);
    group->refreshDictionary();
    AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
    const UiSpace space = CreateMainUiSpace();
    canvas = space.canvas;
    gameLayer = &engine::GameObject::Create("GameRoot");
    Orv::ViewManager::Instance().InitViewManager(canvas, gameLayer);
    Orv::CallTrace::Clear();
    SetDeviceOnline(false);  // nothing leaves for a server unless a test sets one up
    SignedInToday();
  }

  // The sign-in's stored last claim: made today (the sign-in is not due, every fixture's default) or
  // yesterday (due, with the next day).
  static void SignedInToday() { StoreLastSignIn(kNowSeconds * 1000); }
  static void SignedInYesterday() { StoreLastSignIn((kNowSeconds - 86400) * 1000); }
  static void StoreLastSignIn(int64_t utcMillis) {
    ObjectManager::GetInstance().signInModel->SaveItem(SignInModel::SignInLastKey, "0|" + std::to_string(utcMillis));
  }

  // The sync service as a full login leaves it and the device online; the server address is the sealed
  // test programs' closed port, so a request that leaves is seen in flight (RequestInFlight) and never
  // answered.
  static void LogInToClosedServer() {
    ServerManager& s = ServerManager::Instance();
    s.CacheUploadedData = true;
    s.isLoginSuccess = true;
    s.CanUploadData = true;
    SetDeviceOnline(true);
  }
  static ServerManager& S() { return ServerManager::Instance(); }
  // The address of the request in flight, or empty.
  static std::string RequestInFlight() {
    NetManager& net = NetManager::Instance();
    return net.IsSending() && net.webRequest ? net.webRequest->Url() : std::string();
  }

  static void Step(int n = 1, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(dt);
      engine::Application::Get().Tick(dt);
    }
  }
  // The mouse presses and releases on the object, as the player clicks it in the window.
  void ClickByMouse(const engine::GameObject& target) { ClickByMouseAt(target, target.transform().position()); }
  // The same at a world point on the object's canvas (off the object's middle).
  void ClickByMouseAt(const engine::GameObject& onCanvas, engine::Vector3 world) {
    if (!canvas->gameObject().GetComponent<engine::GraphicRaycaster>()) canvas->gameObject().AddComponent<engine::GraphicRaycaster>();
    if (!engine::EventSystem::current()) engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::Canvas* c = onCanvas.GetComponentInParent<engine::Canvas>();
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(c ? c->rootCanvas()->worldCamera.Get() : nullptr, world);
    engine::Input::QueueMouseButton(0, true, at);
    Step(1, 0.02f);
    engine::Input::QueueMouseButton(0, false, at);
    Step(1, 0.02f);
  }
  // A key, or text, typed in the window, and the frame that reads it.
  static void PressKey(engine::KeyCode k) {
    engine::Input::QueueKey(k);
    Step(1, 0.02f);
  }
  static void TypeText(const std::string& text) {
    engine::Input::QueueText(text);
    Step(1, 0.02f);
  }
  static ObjectManager& Models() { return ObjectManager::GetInstance(); }
  // The open view of that class, or null.
  template <class T>
  static T* Find() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<T*>(h.Get())) return v;
    return nullptr;
  }
  static MainPopManager& Queue() { return MainPopManager::Instance(); }
  // A real piggy bank, open or closed for an hour from now, sold by product 15 of the local catalogue.
  static void SetPiggyBank(bool open) { testsupport::SetPiggyBank(open, kNowSeconds); }
  // The views the queue asked to open, in order ("SignInViewLogic", "CommonGiftViewLogic,COMMON_GOLD_GIFT,state=0").
  static std::vector<std::string> Opened() {
    std::vector<std::string> out;
    const std::string prefix = "MainPopManager.OpenPopView(";
    for (const auto& c : Orv::CallTrace::CallsStartingWith(prefix)) out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
    return out;
  }

  engine::Canvas* canvas = nullptr;
  engine::GameObject* gameLayer = nullptr;
};

}  // namespace yelvo::test
