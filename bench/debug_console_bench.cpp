// The debug console's GUI pass: one pass of the immediate-mode GUI with the console open and every
// option group open, over the data pack's models (the getters read the real inventory, progress and
// pass). The time is the pass alone: the drawers' placing, text measuring and the option getters; the
// renderer's painting is not in it.
//   BM_ConsolePassAllGroupsOpen  one pass; `items` is the draw list's length
#include <benchmark/benchmark.h>

#include "DataPackBench.h"
#include "boot/res/ResMgr.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "debug/options/DebugConsole.h"
#include "engine/ui/ImmediateGui.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"

namespace {

void BM_ConsolePassAllGroupsOpen(benchmark::State& state) {
  StartOnTheDataPack();
  ResMgr::Instance().Init();
  GameConst::InitPackConfigData();
  StaticDataManager::GetInstance().LoadAllStaticData();
  LocalizedLang::InitLocalizationLang();
  ObjectManager& models = ObjectManager::GetInstance();
  models.userDataModel->InitModel();
  models.gameDataModel->InitModel();
  models.itemDataModel->InitModel();
  models.gameDataModel->InitGameVO();
  DebugConsole::Init();
  DebugConsole::ShowPanel();
  DebugConsole::OpenAllCategories();
  engine::ImmediateGui::RunPass();  // the first pass measures every text once
  for (auto _ : state) {
    engine::ImmediateGui::RunPass();
    benchmark::DoNotOptimize(engine::ImmediateGui::DrawList().data());
  }
  state.counters["items"] = static_cast<double>(engine::ImmediateGui::DrawList().size());
  engine::ResetEngine();
}
BENCHMARK(BM_ConsolePassAllGroupsOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
