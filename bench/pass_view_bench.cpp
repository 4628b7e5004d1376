// The season pass screen over a season of 100 rows on the data pack's layout: one frame of scrolling
// (the list moves on by 37 canvas units, bouncing at its ends, the table updates its window of cells and
// the big-reward slot is re-evaluated from the list's new bottom edge) and the frame run by the scene.
// Goal: one scroll frame under 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "DataPackBench.h"
#include "core/ConditionCtrl.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserConfigModel.h"
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "seasonevents/IPuzzlePassVO.h"
#include "seasonevents/PuzzlePassModel.h"
#include "seasonevents/PuzzlePassViewLogic.h"
#include "ui/ViewManager.h"

namespace {

constexpr int kPassBenchRows = 100;

// The data pack with season 1 replaced by 100 rows (a big reward every seventh), the season running at
// level 40 and the pass view open on the canvas.
PuzzlePassViewLogic* PassViewOf100() {
  StartOnTheDataPack();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  auto& rows = tables.PuzzlePassList.list;
  IPuzzlePassVO first;
  for (const IPuzzlePassVO& r : rows)
    if (r.type == 1) {
      first = r;
      break;
    }
  rows.erase(std::remove_if(rows.begin(), rows.end(), [](const IPuzzlePassVO& r) { return r.type == 1; }), rows.end());
  for (int i = 0; i < kPassBenchRows; ++i) {
    IPuzzlePassVO r = first;
    r.id = 1000 + i;
    r.level = i + 1;
    r.exp = 30 + i;
    r.is_special = (i + 1) % 7 == 0 ? 1 : 0;
    rows.push_back(r);
  }
  ObjectManager& models = ObjectManager::GetInstance();
  models.gameDataModel->InitModel();
  models.gameDataModel->InitGameVO();
  models.gameDataModel->gameDataVO->stage = 30;
  models.itemDataModel->InitModel();
  tables.userConfigModel->userConstantConfig["PuzzlePass"] = "bench;1;1013;10;30";
  PuzzlePassModel& pass = *models.puzzlePassModel;
  pass.InitModel();
  pass.userPuzzlePassDataVO.isHadJudgePuzlePassView = true;
  pass.InitNewActivityData();
  pass.ChangePuzzlePassLevel(40);

  OpenTheViewCanvas();
  pass.ShowPuzzlePassView();
  for (int i = 0; i < 120; ++i) {
    Orv::TimeManager::Instance().Update(1.0f / 60);
    engine::Application::Get().Tick(1.0f / 60);
  }
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<PuzzlePassViewLogic*>(h.Get())) return v;
  return nullptr;
}

void BM_PassViewScrollFrame100Rows(benchmark::State& state) {
  PuzzlePassViewLogic* view = PassViewOf100();
  if (!view || !view->TableView.Get() || !view->TableViewContent.Get()) {
    state.SkipWithError("the pass view did not open");
    return;
  }
  engine::RectTransform& content = *view->TableViewContent.Get();
  const float range = static_cast<float>(kPassBenchRows - 1) * PuzzlePassViewLogic::kCellHeight - 480;
  float y = content.anchoredPosition().y;
  float step = 37;
  for (auto _ : state) {
    y += step;
    if (y > range || y < 0) {
      step = -step;
      y = std::clamp(y, 0.0f, range);
    }
    content.set_anchoredPosition({content.anchoredPosition().x, y});
    view->TableView->onEventScroll();
    view->OnScrollListener({});
    Orv::TimeManager::Instance().Update(1.0f / 60);
    engine::Application::Get().Tick(1.0f / 60);
    benchmark::DoNotOptimize(view->lastTimeBigRewardLevel);
  }
}
BENCHMARK(BM_PassViewScrollFrame100Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
