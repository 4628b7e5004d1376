// The clothes model's walk of the cloth table at start-up and when a level is won, over 1,000 cloth rows of level and
// bought-after-a-stage clothes (half already unlocked), and one tab switch of the dress-up screen that
// refreshes 60 entries (the screen opened on its layout for the heroine, whose hair and top tabs are given
// 60 clothes each; each iteration switches to the other tab).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "DataPackBench.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/ClothConfigVO.h"
#include "skins/RoleClothModel.h"
#include "ui/ViewManager.h"

namespace {

void DressupMainLineAt(int stage) {
  GameDataModel& games = *ObjectManager::GetInstance().gameDataModel;
  if (!games.gameDataVO) games.gameDataVO = std::make_shared<Orv::GameDataVO>();
  games.GetGameDataVO(GameCSVType::MainLine)->stage = stage;
}

void BM_PassLevelUnlockCloth(benchmark::State& state) {
  StartOnTheDataPack();
  auto& table = StaticDataManager::GetInstance().ClothConfigMap.list;
  table.clear();
  const int rows = static_cast<int>(state.range(0));
  for (int i = 0; i < rows; ++i) {
    ClothConfigVO row;
    row.characterID = 80 + i % 10;
    row.id = 1000 + i;
    row.clothType = 1 + i % 5;
    row.sourceType = i % 2 == 0 ? 2 : 4;
    row.sourceCondition = 1 + i % 500;
    row.price = "1004|10";
    table.push_back(row);
  }
  RoleClothModel& model = *ObjectManager::GetInstance().roleClothModel;
  model.InitModel();
  DressupMainLineAt(251);  // stage 250 passed: half the rows are due, two bought ones at the stage just won
  model.PassLevelUnlockCloth(false);
  const bool successView = state.range(1) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(model.PassLevelUnlockCloth(successView));
  size_t unlocked = 0;
  for (const auto& [cha, ids] : model.m_roleClothVO.RoleUnlockClothDic) unlocked += ids.size();
  state.counters["rows"] = rows;
  state.counters["unlocked"] = static_cast<double>(unlocked);
}
// Second argument: 0 the start-up call (the walk alone), 1 the results call (also announcing the two
// bought clothes of the stage just won, each an analytics event, and saving the tutorial's pointer).
BENCHMARK(BM_PassLevelUnlockCloth)->Args({1000, 0})->Args({1000, 1})->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_TabSwitchRefresh(benchmark::State& state) {
  StartOnTheDataPack();
  StaticDataManager::GetInstance().LoadAllStaticData();
  auto& table = StaticDataManager::GetInstance().ClothConfigMap.list;
  const int per = static_cast<int>(state.range(0));
  for (int type : {1, 2})
    for (int i = 0; i < per; ++i) {
      ClothConfigVO row;
      row.characterID = 89;
      row.id = 50000 + type * 1000 + i;
      row.clothType = type;
      row.iconName = type == 1 ? "ui_tex_chgCloth_cloth_1002" : "ui_tex_chgCloth_cloth_2002";
      row.sourceType = i % 4;
      row.sourceCondition = 1 + i % 9;
      row.price = i % 2 ? "1004|20" : "1001|200";
      row.order = i;
      table.push_back(row);
    }
  ObjectManager::GetInstance().roleClothModel->InitModel();
  DressupMainLineAt(5);
  engine::GameObject& camObj = engine::GameObject::Create("UICamera");
  auto& cam = camObj.AddComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 1136 / 200.0f;
  engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
  auto& canvas = canvasObj.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &cam;
  Orv::ViewManager::Instance().InitViewManager(&canvas, &engine::GameObject::Create("GameRoot"));
  engine::Clock::SetNowMillis(1'700'000'000'000, false);
  ChangeClothViewLogic::ShowChangeClothView(89, 1);
  ChangeClothViewLogic* view = nullptr;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<ChangeClothViewLogic*>(h.Get())) view = v;
  if (!view) {
    state.SkipWithError("the dress-up screen did not open");
    return;
  }
  int tab = 2;
  for (auto _ : state) {
    view->OnClickClothType(tab);
    tab = 3 - tab;
  }
  state.counters["entries"] = static_cast<double>(view->ActiveItems().size());
}
BENCHMARK(BM_TabSwitchRefresh)->Arg(60)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
