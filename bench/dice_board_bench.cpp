// The dice board screen on the data pack's layout and tables: opening it until the pages in view have
// built their cells (the list of 12 entries, 0.05 s, then every present page draws its 36 map rows), and
// one frame of a walk (the token jumping, a cell redrawn, the highlight and the light placed, the list's
// window updated). Goal: one walk frame under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "DataPackBench.h"
#include "activities/ActivityVO.h"
#include "core/Display.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/diceboard/RichmanViewLogic.h"
#include "player/ItemDataModel.h"
#include "story/tutorial/GuideManager.h"
#include "ui/ViewManager.h"

namespace {

void DiceBenchFrame() {
  Orv::TimeManager::Instance().Update(1.0f / 60);
  engine::Application::Get().Tick(1.0f / 60);
}

RichmanViewLogic* DiceBenchFind() {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<RichmanViewLogic*>(h.Get()); v && !v->IsClosed()) return v;
  return nullptr;
}

// The data pack, a dice period with plenty of dice, the tutorial done, the canvas up.
void DiceBenchStart() {
  StartOnTheDataPack();
  StaticDataManager::GetInstance().LoadAllStaticData();
  Orv::Display::DesignScreenHeight = 1136;
  ObjectManager& models = ObjectManager::GetInstance();
  models.itemDataModel->InitModel();
  RichmanModel& board = *models.richmanModel;
  board.InitModel();
  ActivityVO period = RunningBenchPeriod("1023", nlohmann::ordered_json{{"StartDice", "100000"}});
  board.SetNewActivityData(period);
  GuideManager::Instance().mGuideModel.AddFinish("Guide_5_021");
  OpenTheViewCanvas();
}

void BM_DiceBoardOpenUntilPagesBuilt(benchmark::State& state) {
  DiceBenchStart();
  for (auto _ : state) {
    Orv::ViewManager::Instance().ShowView<RichmanViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
    for (int i = 0; i < 5; ++i) DiceBenchFrame();  // past the 0.05 s build delay
    RichmanViewLogic* view = DiceBenchFind();
    if (!view) {
      state.SkipWithError("the board did not open");
      return;
    }
    benchmark::DoNotOptimize(view->mScrollContentHeight);
    state.PauseTiming();
    view->CloseView();
    DiceBenchFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DiceBoardOpenUntilPagesBuilt)->Unit(benchmark::kMillisecond);

void BM_DiceBoardWalkFrame(benchmark::State& state) {
  DiceBenchStart();
  Orv::ViewManager::Instance().ShowView<RichmanViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  for (int i = 0; i < 5; ++i) DiceBenchFrame();
  RichmanViewLogic* view = DiceBenchFind();
  if (!view) {
    state.SkipWithError("the board did not open");
    return;
  }
  RichmanModel& board = *ObjectManager::GetInstance().richmanModel;
  for (auto _ : state) {
    if (!view->WalkRunning()) {
      state.PauseTiming();
      // The landing's reward screen closes; the token goes back near the start, so that every walk stays
      // on the pages in view.
      for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
        if (Orv::BaseViewLogic* v = h.Get(); v && v != view && v->isView && !v->IsClosed()) v->CloseView();
      if (board.GetGirdIdx(false) > 20) {
        board.modelDataVO.currentIdx = 0;
        board.SetGirdOldIdx(0);
      }
      view->_PlayWalkGridAnim(false, 3);
      state.ResumeTiming();
    }
    DiceBenchFrame();
    benchmark::DoNotOptimize(board.m_OldGridIdx);
  }
}
BENCHMARK(BM_DiceBoardWalkFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
