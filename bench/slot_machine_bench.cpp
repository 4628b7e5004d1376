// The slot machine on the data pack's layout and tables: one fixed step of the three reels at top speed
// (every cell moved, wraps drawing new symbols), one engine frame of the screen during a spin (the frame's
// fixed steps, the panel's and the count-down's frame work, the lights' clip), and the weight hand-over of
// a reward leaving play over a 200-row probability table. Goal: the spin frame under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "DataPackBench.h"
#include "activities/ActivityVO.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/slotmachine/SlotMachineProbVO.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotMachineTurnItem.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "player/ItemDataModel.h"
#include "ui/ViewManager.h"

namespace {

SlotMachineViewLogic* SlotBenchOpen() {
  static SlotMachineViewLogic* view = nullptr;
  if (view) return view;
  StartOnTheDataPack();
  StaticDataManager::GetInstance().LoadAllStaticData();
  ObjectManager& models = ObjectManager::GetInstance();
  models.itemDataModel->InitModel();
  SlotMachineModel& machine = *models.slotMachineModel;
  machine.InitModel();
  ActivityVO period = RunningBenchPeriod("1024", nlohmann::ordered_json::object());
  machine.SetNewActivityData(period);
  OpenTheViewCanvas();
  Orv::ViewManager::Instance().ShowView<SlotMachineViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<SlotMachineViewLogic*>(h.Get())) view = v;
  engine::Application::Get().Tick(1.0f / 60);
  return view;
}

// The reels at top speed for as long as the benchmark runs.
void SlotBenchKeepSpinning(SlotMachineViewLogic& v) {
  for (SlotMachineTurnItem* reel : {v.turn1.Get(), v.turn2.Get(), v.turn3.Get()}) {
    reel->changeSpeedKeepFrame = 1 << 30;
    reel->speedKeepFrame = 1 << 30;
  }
}

void BM_SlotMachineReelsFixedStep(benchmark::State& state) {
  SlotMachineViewLogic* view = SlotBenchOpen();
  if (!view || !view->turn1) {
    state.SkipWithError("the slot machine did not open");
    return;
  }
  view->OnClickSpinFree();
  SlotBenchKeepSpinning(*view);
  SlotMachineTurnItem* reels[3] = {view->turn1.Get(), view->turn2.Get(), view->turn3.Get()};
  bool moving = true;
  for (auto _ : state)
    for (SlotMachineTurnItem* reel : reels) moving = reel->FerUpdate() && moving;
  if (!moving) state.SkipWithError("a reel stopped");
}
BENCHMARK(BM_SlotMachineReelsFixedStep)->Unit(benchmark::kMicrosecond);

void BM_SlotMachineSpinFrame(benchmark::State& state) {
  SlotMachineViewLogic* view = SlotBenchOpen();
  if (!view || !view->turn1) {
    state.SkipWithError("the slot machine did not open");
    return;
  }
  if (!view->isPlayAnimation) view->OnClickOnceSpin(false);
  SlotBenchKeepSpinning(*view);
  ObjectManager::GetInstance().itemDataModel->itemMap[1001] = ItemVO(1001, 1 << 30);
  for (auto _ : state) {
    Orv::TimeManager::Instance().Update(1.0f / 60);
    engine::Application::Get().Tick(1.0f / 60);
  }
  if (!view->startSpinTurn3) state.SkipWithError("the reels stopped");
}
BENCHMARK(BM_SlotMachineSpinFrame)->Unit(benchmark::kMicrosecond);

// 200 probability rows over 20 rewards of two kinds; each iteration hands one reward's rows over to the
// rest of its grade and kind (the rows are restored outside the timing).
void BM_SlotMachineWeightHandOver(benchmark::State& state) {
  SlotBenchOpen();
  SlotMachineModel& m = *ObjectManager::GetInstance().slotMachineModel;
  std::vector<SlotMachineRewardVO> rewards(20);
  std::vector<SlotMachineProbVO> rows(200);
  for (size_t i = 0; i < rewards.size(); ++i) {
    rewards[i].id = static_cast<int32_t>(i) + 1;
    rewards[i].type = i % 2 ? SlotMachineRewardType::Cosplay : SlotMachineRewardType::Character;
    rewards[i].weight = 10;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].id = static_cast<int32_t>(i) + 1;
    rows[i].grade = static_cast<int32_t>(i % 3) + 1;
    rows[i].type = static_cast<int32_t>(i % 2) + 2;
    rows[i].rewardId = static_cast<int32_t>(i % 20) + 1;
    for (float* c : rows[i].Columns()) *c = 10;
  }
  size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<SlotMachineProbVO> copy = rows;
    m.probList.clear();
    for (SlotMachineProbVO& r : copy) m.probList.push_back(&r);
    SlotMachineRewardVO& leaving = rewards[next++ % rewards.size()];
    state.ResumeTiming();
    m.AllocationWeight(leaving);
    benchmark::DoNotOptimize(m.probList.data());
    state.PauseTiming();
    m.probList.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SlotMachineWeightHandOver)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
