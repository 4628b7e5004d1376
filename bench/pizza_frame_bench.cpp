// The pizza-delivery screen on the data pack's layout with eight customers, all on their way: eight heads
// counting down and eight cars driving their paths. One frame of the scene with the one-second tick every
// sixtieth frame (the heads' count-downs and the panel's refresh). Goal: one frame under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "DataPackBench.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"
#include "story/tutorial/GuideManager.h"
#include "ui/ViewManager.h"

namespace {

// The screen open with eight long deliveries under way (each a quarter into its trip).
TakeawayViewLogic* PizzaScreenWithEightCars() {
  // The steps build on one another: tables, models, the running period, the eight deliveries, then
  // the canvas and last the view, so that the screen opens with the deliveries already in the
  // model.
  StartOnTheDataPack();
  StaticDataManager::GetInstance().LoadAllStaticData();
  LocalizedLang::InitLocalizationLang();
  ObjectManager& models = ObjectManager::GetInstance();
  models.itemDataModel->InitModel();
  GuideManager::Instance().FinishGuide(TakeawayModel::kGuideName);
  TakeawayModel& pizza = *models.takeawayModel;
  pizza.InitModel();
  // One reading of the clock serves the period and the deliveries, so their times stay consistent:
  // the period began 60 seconds ago and ends a day from now.
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  ActivityVO period;
  period.id = "bench-pizza";
  period.activityId = "1022";
  period.type = 1;
  period.countdown = 1;
  period.beginTime = now - 60;
  period.endTime = now + 86400;
  period.showTime = now + 2 * 86400;
  period.parameters = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json{
      {"Orders", "8"}, {"Details", "1,3,4000,5;2,6,4000,5"}, {"Reward", "1|1001|20,1|1004|2;1|1001|80"},
      {"BoxConfig", "3;8;15"}, {"BoxReward", "1|1001|50;1|1004|10;1|1001|200"}, {"Conversion", "5|1001"}});
  pizza.InitNewActivityData(period);
  // Emptied after the period has started, so that exactly the keys 0 to 7 written below remain.
  pizza.modelDataVO.npcDataDic.clear();
  // Both Details entries carry 4000 and each delivery ends at now + 3000, so 1000 of 4000 has
  // passed: the quarter of the trip. The second field alternates between 0 and 1 with the spot.
  for (int spot = 0; spot < 8; ++spot)
    pizza.modelDataVO.npcDataDic.insert_or_assign(spot, TakeawayModelNpcData{spot, spot % 2, 1, now + 3000, 0});
  pizza.SaveUserPBData();

  engine::GameObject& camObj = engine::GameObject::Create("UICamera");
  auto& cam = camObj.AddComponent<engine::Camera>();
  cam.orthographic = true;
  // The float divisor matters: 1136 / 200.0f is 5.68, while integer division would give 5.
  cam.orthographicSize = 1136 / 200.0f;
  engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
  auto& canvas = canvasObj.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &cam;
  // The view manager receives its canvas here, so this has to come before ShowView.
  Orv::ViewManager::Instance().InitViewManager(&canvas, &engine::GameObject::Create("GameRoot"));
  Orv::ViewManager::Instance().ShowView<TakeawayViewLogic>(std::make_shared<TakeawayViewData>(),
                                                           Orv::ViewManager::ViewLayer::NORMAL, false);
  // Two simulated seconds (120 frames of 1/60) pass before anything is measured, which keeps the
  // opening of the screen out of the timings.
  for (int i = 0; i < 120; ++i) {
    Orv::TimeManager::Instance().Update(1.0f / 60);
    engine::Application::Get().Tick(1.0f / 60);
  }
  // Returns the first view of this type in the list. Null means that none opened, and the
  // benchmark then reports an error instead of measuring.
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<TakeawayViewLogic*>(h.Get())) return v;
  return nullptr;
}

// The library may call this function several times while it settles on an iteration count, so the
// whole set-up has to be repeatable. It runs before the loop and is not timed.
void BM_PizzaScreenFrameEightHeadsEightCars(benchmark::State& state) {
  TakeawayViewLogic* view = PizzaScreenWithEightCars();
  // The pointers are tested before childCount is reached. Fewer than eight cars would make a
  // lighter frame and a flattering time, so that counts as a failure too.
  if (!view || !view->ImgCarNode.Get() || view->ImgCarNode->childCount() < 8) {
    state.SkipWithError("the pizza screen did not open with its eight cars");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    // The counter is raised first, so the first tick comes in iteration 60, not at the start. The
    // reported time is an average in which one frame in sixty also carries the tick's work.
    if (++frame % 60 == 0) Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
    Orv::TimeManager::Instance().Update(1.0f / 60);
    engine::Application::Get().Tick(1.0f / 60);
    benchmark::DoNotOptimize(view->ImgCarNode->GetChild(0)->localPosition());
  }
}
BENCHMARK(BM_PizzaScreenFrameEightHeadsEightCars)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
