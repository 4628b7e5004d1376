#pragma once
// The whole game with the town under the home screen: the start up to the title with the town built, the
// town alone on screen, a second start on the same store, prepared homes, pictures of the town and taps
// through the window's input queue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "boot/LoadingMainViewLogic.h"
#include "boot/StartUpTest.h"
#include "activities/ActivityVO.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "home/MainUIViewLogic.h"
#include "player/GameDataModel.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "story/VxStoryManager.h"
#include "support/OpenView.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "town/TownViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewManager.h"

namespace yelvo::test {

class TownRunTestFixture : public StartUpTest {
 protected:
  // A home past stage 3 meets the dining car's first week, and the home queue shows its screen; a run
  // about something else closes it as a player would (its close hands the queue on). The screen opened
  // from its icon or the town (states 2 and 3) stays.
  void SetUp() override {
    StartUpTest::SetUp();
    afterEachFrame = [] {
      if (!Orv::ViewManager::Exists()) return;  // never made here: the game makes it in its own order
      for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
        if (auto* car = dynamic_cast<DiningCarViewLogic*>(h.Get());
            car && car->Data && car->Data->state != 2 && car->Data->state != 3 && !car->IsClosed() && car->ViewNode.Get() &&
            car->ViewNode->activeSelf()) {
          car->CloseView();
          return;
        }
    };
  }
  static TownModel& Town() { return *ObjectManager::GetInstance().townModel; }

  // From the start to the title screen, with the town built under it.
  void StartToTitle() {
    Start();
    FramesUntil([] { return TitleScreen() && TitleScreen()->loginBtn->activeSelf(); }, 60 * 20);
    ASSERT_NE(TitleScreen(), nullptr);
    ASSERT_NE(OpenView<TownViewLogic>(), nullptr);
  }
  // From the title's play button to the home screen with nothing in the way (null when it never shows).
  MainUIViewLogic* ToHomeFromTitle() {
    StartToTitle();
    LoadingMainViewLogic* title = TitleScreen();
    if (!title) return nullptr;
    TapUi(*title->loginBtn);
    FramesUntil([] { return OpenView<MainUIViewLogic>() != nullptr && !Orv::ViewManager::Instance().GetTouchMaskVisible(); },
                60 * 30);
    Frames(60);
    return OpenView<MainUIViewLogic>();
  }
  // The town alone on screen, as after the title.
  static void ShowTown() {
    if (LoadingMainViewLogic* title = TitleScreen()) title->gameObject().SetActive(false);
    OpenView<TownViewLogic>()->SetTownViewVisible(true);
    Frames(2);
  }
  // A prepared home of tests/e2e (a JSON object from store key to stored text).
  static nlohmann::json ReadHome(const std::string& file) {
    std::string text;
    EXPECT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/tests/e2e/" + file, text)) << file;
    return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
  }
  static void WriteHome(const nlohmann::json& home) {
    for (auto it = home.begin(); it != home.end(); ++it) engine::PlayerPrefs::SetString(it.key(), it->get<std::string>());
  }

  // The main line at stage 6, past the stages that unlock town 1 and let it open, with the town's
  // conditions applied again.
  static void ReachStageSix() {
    auto& progress = *ObjectManager::GetInstance().gameDataModel;
    if (!progress.gameDataVO) progress.gameDataVO = std::make_shared<Orv::GameDataVO>();
    progress.gameDataVO->stage = 6;
    progress.gameDataVO->level_id = 6;
    Town().IsCanOpenTownMapFunByCondition();
  }

  // A running pizza delivery period (id "tour-pizza") with orders in all three states (waiting, one on
  // its way, the cheapest first), 7 pizzas in hand, 4 deliveries, the first box claimed and a doubled
  // reward on the third order.
  static TakeawayModel& StartPizzaPeriod() {
    TakeawayModel& pizza = *ObjectManager::GetInstance().takeawayModel;
    ActivityVO period;
    period.id = "tour-pizza";
    period.activityId = "1022";
    period.type = 1;
    period.countdown = 1;
    period.beginTime = Orv::TimeManager::GetTimeStamp(true) - 60;
    period.endTime = period.beginTime + 3 * 86400;
    period.showTime = period.endTime + 86400;
    period.parameters = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json{
        {"Orders", "4"}, {"Details", "1,3,300,5;2,6,900,3;1,2,120,4"}, {"Reward", "1|1001|20,1|1004|2;1|1001|80;1|1001|10"},
        {"BoxConfig", "3;8;15"}, {"BoxReward", "1|1001|50;1|1004|10;1|1001|200"}, {"Conversion", "5|1001"},
        {"pack1", "3,30"}, {"pack2", "15"}});
    pizza.InitNewActivityData(period);
    auto& orders = pizza.modelDataVO.npcDataDic;
    orders.clear();
    const int64_t now = Orv::TimeManager::GetTimeStamp(true);
    for (const TakeawayModelNpcData& o : {TakeawayModelNpcData{0, 2, 0, 120, 0}, TakeawayModelNpcData{3, 1, 0, 900, 0},
                                          TakeawayModelNpcData{5, 0, 1, now + 200, 0}, TakeawayModelNpcData{7, 2, 0, 120, 0}})
      orders.insert_or_assign(o.positionId, o);
    pizza.SaveUserPBData();
    pizza.AddOwnItemNum(7);
    pizza.SetProgressNum(4);
    pizza.SetBoxState(1, 1);
    pizza._SetDoubleRewardMark(2);
    return pizza;
  }

  static engine::GameObject* Anchor(int slot) { return TownSlotManager::Instance().GetSlotTransformBySlotID(slot); }
  static engine::Vector3 AnchorPos(int slot) { return Anchor(slot)->transform().position(); }
  // Where a point of the town is on screen (pixels from the bottom-left).
  static engine::Vector2 ScreenOf(engine::Vector3 world) {
    const engine::Vector3 s = VxStoryManager::Instance().mCamera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // The town alone on screen, drawn offscreen (kept in YELVO_SCREENSHOT_DIR under `name` when given); null
  // where this machine cannot render.
  static std::shared_ptr<engine::Texture2D> Snapshot(const char* name = nullptr) {
    ShowTown();
    auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
    if (!renderer) return nullptr;
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
    if (const char* dir = std::getenv("YELVO_SCREENSHOT_DIR"); frame && dir && name)
      engine::Files::WriteAllBytes((std::filesystem::path(dir) / name).string(), frame->EncodeToPNG());
    return frame;
  }
  // The whole window drawn offscreen, the UI over the town; null where this machine cannot render.
  static std::shared_ptr<engine::Texture2D> Picture() {
    auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
    if (!renderer) return nullptr;
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    return renderer->CaptureFrame();
  }
  // The colour drawn at a point of the town.
  static engine::Color32 At(const engine::Texture2D& frame, engine::Vector3 world) {
    const engine::Vector2 s = ScreenOf(world);
    return frame.GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
  }

  // A finger (the mouse's first button) down and up again at a screen point, a frame apart.
  static void TapAt(engine::Vector2 at, int framesAfter = 1) {
    engine::Input::QueueMouseButton(0, true, at);
    Frames(1);
    engine::Input::QueueMouseButton(0, false, at);
    Frames(framesAfter);
  }
  // The player first closes what the home's queue shows (each counted pop-up as it comes).
  static void ClosePopUps() {
    for (int i = 0; i < 8 && Orv::ViewManager::Instance().GetOpenViewIdx() > 0; ++i) {
      auto& list = Orv::ViewManager::Instance().GetViewLogicList();
      for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (auto* v = it->Get(); v && !v->IsClosed() && dynamic_cast<Orv::IBaseViewCounter*>(v)) {
          v->CloseView();
          break;
        }
      Frames(60);
    }
  }
  // A tap on a point of the town.
  static void TapTown(engine::Vector3 world, int framesAfter = 1) { TapAt(ScreenOf(world), framesAfter); }
  // A tap on a UI object, at its position under its canvas's camera.
  static void TapUi(engine::GameObject& obj, int framesAfter = 1) {
    engine::Canvas* canvas = obj.GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    TapAt(engine::RectTransformUtility::WorldToScreenPoint(cam, obj.transform().position()), framesAfter);
  }
};

}  // namespace yelvo::test
