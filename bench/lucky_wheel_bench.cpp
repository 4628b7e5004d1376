// A frame of the daily lucky wheel's screen while it turns at top speed: the data pack's layout with its
// eight cells on the canvas, the per-frame turn, the pointer's tick test and, every few frames, a new
// pointer tween; the whole engine frame is measured.
#include <benchmark/benchmark.h>

#include "DataPackBench.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "minigames/wheel/WheelModel.h"
#include "minigames/wheel/WheelViewLogic.h"
#include "ui/ViewManager.h"

namespace {

WheelViewLogic* LuckyWheelSetup() {
  static WheelViewLogic* view = nullptr;
  if (view) return view;
  StartOnTheDataPack();
  StaticDataManager::GetInstance().LoadAllStaticData();
  engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
  Orv::ViewManager::Instance().InitViewManager(&canvasObj.AddComponent<engine::Canvas>(), nullptr);
  WheelModel& wheel = *ObjectManager::GetInstance().wheelModel;
  wheel.activityDataVo.activitySoleId = "5001";
  wheel.activityDataVo.parameters = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json{
      {"RewardObtain1", "1;1001;100|1;2002;1|1;1004;5|1;2001;1|1;1001;300|1;2003;1|1;1004;20|1;2000;2"},
      {"Price", "1001;0"},
      {"Rate", "20;20;10;15;10;10;5;10"}});
  wheel.InitNewActivityData();
  wheel.showWheelView();
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<WheelViewLogic*>(h.Get())) view = v;
  if (!view) return nullptr;
  view->maxFlatSpeedFrame = 1 << 30;  // it never slows down
  view->onClickSpin();
  return view;
}

void BM_LuckyWheelTurningFrame(benchmark::State& state) {
  WheelViewLogic* view = LuckyWheelSetup();
  if (!view) {
    state.SkipWithError("the wheel view did not open");
    return;
  }
  const float before = view->wheelRotation;
  for (auto _ : state) {
    Orv::TimeManager::Instance().Update(1.0f / 60);
    engine::Application::Get().Tick(1.0f / 60);
  }
  if (!view->Spining || view->wheelRotation == before) state.SkipWithError("the wheel did not turn");
}
BENCHMARK(BM_LuckyWheelTurningFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
