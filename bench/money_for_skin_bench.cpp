// Opening the decoration shop over 30 themes of 12 skins: the theme table replaced by 30 rows whose skins
// sit on slots of town 1 (half of the themes open), the shop opened on its layout; each iteration opens it
// (rows parsed and sorted, one cell per theme, the first theme's six skin cells, the list laid out) and
// closes it at once. The goal is for the opening, not for its enter animation.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "DataPackBench.h"
#include "core/ObjectManager.h"
#include "player/UserDataModel.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "skins/CosplayDataModel.h"
#include "skins/MoneyForSkinItemLogic.h"
#include "skins/MoneyForSkinViewLogic.h"
#include "skins/MoneyForSkinVO.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "ui/ViewManager.h"

namespace {

void ShopBenchFrame() {
  Orv::TimeManager::Instance().Update(1.0f / 60);
  engine::Application::Get().Tick(1.0f / 60);
}

bool SetUpShopOver(int themes, int skins) {
  StartOnTheDataPack();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  ObjectManager& models = ObjectManager::GetInstance();
  models.townModel->InitModel();
  models.cosplayDataModel->InitModel();
  models.userDataModel->userDataVo.curTownMapID = 1;
  auto& rows = tables.MoneyForSkinDataList.list;
  rows.clear();
  static const int kSlots[] = {1001, 1003, 1004, 1010, 1030, 1060};
  static const int kItems[] = {1001, 1004, 1002};
  for (int t = 1; t <= themes; ++t) {
    MoneyForSkinVO row;
    row.id = t;
    row.task = t % 2 == 0 ? 1001 : 1201;  // areas 1 (open at task day 2) and 3 (closed)
    for (int s = 0; s < skins; ++s) {
      if (s) row.reward += ";";
      row.reward += "2|" + std::to_string(kSlots[s % 6]) + "|" + std::to_string(2 + s / 6) + "," +
                    std::to_string(kItems[s % 3]) + "|" + std::to_string(10 + s);
    }
    rows.push_back(row);
  }
  TownTaskModel& tasks = *models.townTaskModel;
  tasks.ReceiveTaskDic.emplace();
  TownTaskVO vo;
  vo.TaskID = 1101;
  tasks.ReceiveTaskDic->insert_or_assign(vo.TaskID, vo);
  TownTaskManager::Instance().taskModel = &tasks;
  engine::GameObject& camObj = engine::GameObject::Create("UICamera");
  auto& cam = camObj.AddComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 1136 / 200.0f;
  engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
  auto& canvas = canvasObj.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &cam;
  Orv::ViewManager::Instance().InitViewManager(&canvas, &engine::GameObject::Create("GameRoot"));
  return true;
}

MoneyForSkinViewLogic* OpenShop() {
  Orv::ViewManager::Instance().ShowView<MoneyForSkinViewLogic>(std::make_shared<MoneyForSkinViewData>(),
                                                              Orv::ViewManager::ViewLayer::NORMAL, false);
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<MoneyForSkinViewLogic*>(h.Get()); v && !v->IsClosed()) return v;
  return nullptr;
}

void BM_OpenTheShop(benchmark::State& state) {
  SetUpShopOver(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  MoneyForSkinViewLogic* warm = OpenShop();  // the layout and its pictures loaded once, as on a device
  if (!warm) {
    state.SkipWithError("the shop did not open");
    return;
  }
  Orv::ViewManager::Instance().CloseView(&warm->gameObject(), false);
  ShopBenchFrame();
  size_t cells = 0;
  for (auto _ : state) {
    MoneyForSkinViewLogic* v = OpenShop();
    state.PauseTiming();
    cells = 0;
    for (size_t i = 0; v && v->Item(i); ++i) ++cells;
    if (v) Orv::ViewManager::Instance().CloseView(&v->gameObject(), false);
    ShopBenchFrame();
    state.ResumeTiming();
  }
  state.counters["theme cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_OpenTheShop)->Args({30, 12})->Iterations(50)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
