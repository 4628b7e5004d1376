// The weekend event's main view on the data pack's layout with the default goals (the largest third goal
// of the pack, 10 levels): opening it, which builds the ruler's ticks and gifts, plus one frame of its
// progress run, then closing it. Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "DataPackBench.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/weekend/WeekendGoLevelViewLogic.h"
#include "ui/ViewManager.h"

namespace {

// The order matters: the data pack is started first, then the clock and the event's data are
// fixed, and the view manager comes last, ready for ShowView.
void WeekendBenchSetUp() {
  StartOnTheDataPack();
  StaticDataManager::GetInstance().needCheck = false;
  StaticDataManager::GetInstance().isLoadFinish = true;
  // The clock takes milliseconds while beginTime below is in seconds. Both use the same moment, so
  // the event began 90000 seconds, or 25 hours, before now on each run. It is set before the
  // model's init calls so that they cannot see the real time.
  engine::Clock::SetNowMillis(1700000000000, false);
  WeekendGoLevelModel& model = *ObjectManager::GetInstance().weekendGoLevelModel;
  model.InitData();
  model.activityDataVo.activitySoleId = "bench";
  model.activityDataVo.beginTime = 1700000000 - 90000;
  // An empty object rather than a null pointer: it holds no goals, which leaves the default ones
  // in use.
  model.activityDataVo.parameters = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::object());
  model.InitNewActivityData();
  // Progress is written after InitNewActivityData, so setting up the new activity cannot replace
  // it.
  model.userWeekendGoLevelVO.FristSectionPassStage = 9;
  model.userWeekendGoLevelVO.FristSectionClaimList = {0, 1};
  model.userWeekendGoLevelVO.AutoPopSection_1 = model.userWeekendGoLevelVO.AutoPopSection_1_Claim = true;

  engine::GameObject& camObj = engine::GameObject::Create("UICamera");
  auto& cam = camObj.AddComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 1136 / 200.0f;
  engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
  auto& canvas = canvasObj.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &cam;
  Orv::ViewManager::Instance().InitViewManager(&canvas, &engine::GameObject::Create("GameRoot"));
}

void BM_WeekendRulerAndOneProgressFrame(benchmark::State& state) {
  WeekendBenchSetUp();
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  for (auto _ : state) {
    engine::GameObject* go = views.ShowView<WeekendGoLevelViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
    auto* view = go ? go->GetComponent<WeekendGoLevelViewLogic>() : nullptr;
    // A null view is tested before dialList is touched. The size check stops the benchmark from
    // timing a view that opened without its ten ticks. SkipWithError does not leave the loop by
    // itself, hence the return.
    if (!view || view->dialList.size() != 10) {
      state.SkipWithError("the weekend view did not build its ruler");
      return;
    }
    // The run's state is set by hand and Update is called directly, so one progress step is timed
    // without waiting for the view to start it or paying for a whole application tick.
    view->ProgressRuning = true;
    view->EveryFrameStage = 0.1f;
    view->Update();
    benchmark::DoNotOptimize(view->passLevel_run);
    // Closing the view and the tick after it are left out of the time. The tick gives the engine a
    // frame to deal with the closed view before the next iteration opens another. Pausing has a
    // small cost of its own, which matters for very short iterations.
    state.PauseTiming();
    views.CloseView(go, false);
    engine::Application::Get().Tick(1.0f / 60);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WeekendRulerAndOneProgressFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
