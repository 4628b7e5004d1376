// The recipe book over 300 recipes: the derived lists and the page order of a tab (each book opening and
// refill asks them), and the book's first frame on the data pack's layout (opened, its pages bound, one
// frame drawn by the scene). Goal: the lists and the page order under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "DataPackBench.h"
#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "core/ObjectManager.h"
#include "core/RegisterGame.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/cookbook/CookBookViewLogic.h"
#include "ui/ViewManager.h"

namespace {

// The data pack's tables with the recipe table replaced by 300 shown recipes of both tabs, in states
// spread over all five, and the records made from them.
CookBookModel& BookOf300() {
  StartOnTheDataPack();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  auto& rows = tables.CookBookMap.list;
  const ICookBookVO first = rows.empty() ? ICookBookVO{} : rows.front();
  rows.clear();
  for (int id = 1; id <= 300; ++id) {
    ICookBookVO row = first;
    row.ID = id;
    row.Type = id % 5 == 0 ? 2 : 1;
    row.Quality = 1 + id % 4;
    row.IsShow = 1;
    row.StartTime.clear();
    row.EndTime.clear();
    rows.push_back(row);
  }
  tables.CookBookMap.InitMap();
  CookBookModel& book = *ObjectManager::GetInstance().cookBookModel;
  book.InitModel();
  int k = 0;
  for (CookBookVO* vo : book.GetCookBookList()) vo->Status = static_cast<CookBookStatus>(1 + (k++ * 7) % 5);
  return book;
}

void BM_DerivedListsAndPageOrder300(benchmark::State& state) {
  BookOf300();
  CookBookManager& rules = CookBookManager::Instance();
  for (auto _ : state) {
    rules.CheckCookBookStatus();
    benchmark::DoNotOptimize(rules.GetCookBookListByType(1).size());
    benchmark::DoNotOptimize(rules.GetCookBookListByType(2).size());
  }
}
BENCHMARK(BM_DerivedListsAndPageOrder300)->Unit(benchmark::kMicrosecond);

void BM_BookFirstFrame(benchmark::State& state) {
  BookOf300();
  OpenTheViewCanvas();
  for (auto _ : state) {
    Orv::ViewManager::Instance().ShowView<CookBookViewLogic>(std::make_shared<CookBookViewData>(),
                                                            Orv::ViewManager::ViewLayer::NORMAL, false);
    Orv::TimeManager::Instance().Update(1.0f / 60);
    engine::Application::Get().Tick(1.0f / 60);
    state.PauseTiming();
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get()) h->CloseView();
    engine::Application::Get().Tick(1.0f / 60);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BookFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
