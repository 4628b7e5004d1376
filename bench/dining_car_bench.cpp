// The dining car on the data pack: a compose serving three customers whose wants cover all five letters,
// and one frame of the screen's choreography with those three customers seated and the five ice creams
// in flight (launched 0.2 s apart, not yet delivered), the one-second tick every sixtieth frame. Goal: one
// frame under 1 ms.
#include <benchmark/benchmark.h>

#include "DataPackBench.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "ui/ViewManager.h"

namespace {

void DiningBenchTick(int frames) {
  for (int i = 0; i < frames; ++i) {
    Orv::TimeManager::Instance().Update(1.0f / 60);
    engine::Application::Get().Tick(1.0f / 60);
  }
}

// The event open on its local period at stage 6 (the pack's condition 15 met).
DiningCarModel& DiningBenchModel() {
  StartOnTheDataPack();
  StaticDataManager::GetInstance().LoadAllStaticData();
  LocalizedLang::InitLocalizationLang();
  ObjectManager& models = ObjectManager::GetInstance();
  models.itemDataModel->InitModel();
  GameDataModel& game = *models.gameDataModel;
  game.InitModel();
  game.InitGameVO();
  game.GetGameDataVO(GameCSVType::MainLine)->stage = 6;
  ConditionCtrl::Init();
  DiningCarModel& car = *models.diningCarModel;
  car.InitModel();
  car.CheckOpen();
  return car;
}

// Three customers whose wants reach all five elements, and the letters for every piece.
void DiningBenchSeat(DiningCarModel& car) {
  const std::vector<std::vector<std::pair<int32_t, int32_t>>> wants = {{{0, 2}, {1, 1}}, {{2, 3}, {3, 1}}, {{4, 2}, {0, 1}, {1, 2}}};
  for (int32_t seat = 1; seat <= 3; ++seat) {
    DiningCarNpcData npc;
    npc.nameId = seat;
    for (auto [element, pieces] : wants[seat - 1]) {
      npc.needList.push_back(element);
      npc.needNumList.push_back(pieces);
      npc.haveNumList.push_back(0);
    }
    car.modelDataVO.mNpcDic.insert_or_assign(seat, npc);
  }
  for (int32_t slot = 0; slot < 5; ++slot) car.AddOwnDataByIdx(slot, 40);
}

void BM_DiningCarComposeThreeCustomers(benchmark::State& state) {
  DiningCarModel& car = DiningBenchModel();
  if (!car.HoldsPeriod()) {
    state.SkipWithError("the dining car did not start its period");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    DiningBenchSeat(car);
    car.IsCheckCompose();
    state.ResumeTiming();
    benchmark::DoNotOptimize(car.OnekeyCompose());
  }
}
BENCHMARK(BM_DiningCarComposeThreeCustomers)->Unit(benchmark::kMicrosecond);

DiningCarViewLogic* DiningBenchScreen() {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<DiningCarViewLogic*>(h.Get())) return v;
  return nullptr;
}

// The screen opened and settled, make tapped and the five flights launched (0.85 s on).
DiningCarViewLogic* DiningBenchFlightsUnderWay(DiningCarModel& car) {
  if (DiningCarViewLogic* old = DiningBenchScreen()) old->CloseView();
  DiningBenchTick(30);
  DiningBenchSeat(car);
  Orv::ViewManager::Instance().ShowView<DiningCarViewLogic>(std::make_shared<DiningCarViewData>(),
                                                            Orv::ViewManager::ViewLayer::NORMAL, false);
  DiningBenchTick(120);
  DiningCarViewLogic* view = DiningBenchScreen();
  if (!view) return nullptr;
  view->OnClickCompose();
  DiningBenchTick(51);
  return view;
}

void BM_DiningCarScreenFrameFiveFlights(benchmark::State& state) {
  DiningCarModel& car = DiningBenchModel();
  OpenTheViewCanvas();
  DiningCarViewLogic* view = DiningBenchFlightsUnderWay(car);
  if (!view || view->mComposeAniIdx != 5) {
    state.SkipWithError("the compose did not launch five elements");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    // The five stay in flight until the first is delivered at 1.85 s; then the choreography starts again.
    if (++frame % 55 == 0) {
      state.PauseTiming();
      view = DiningBenchFlightsUnderWay(car);
      state.ResumeTiming();
      if (!view) break;
    }
    if (frame % 60 == 0) Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
    Orv::TimeManager::Instance().Update(1.0f / 60);
    engine::Application::Get().Tick(1.0f / 60);
    benchmark::DoNotOptimize(view->mComposeAniIdx);
  }
}
BENCHMARK(BM_DiningCarScreenFrameFiveFlights)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
