// One headless frame of the version-2 challenge map while its pages turn with the medal and unlock
// animations running: the map opened on its layout for a player with steps 1 to 3 unlocked and levels
// 1 to 14 finished, past its entry; the pages turn back and forth between steps 2 and 3 (a turn every
// 0.6 s, the page view set up again at its end), and each set-up replays the new medals of one level
// and the unlock of the next. Each iteration is one frame at 60 frames a second. Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "DataPackBench.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeLevelNewItemViewLogic.h"
#include "challenge/ChallengeLevelNewViewLogic.h"
#include "core/ConditionCtrl.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "platform/ABTestManager.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "ui/ViewManager.h"

namespace {

void MapFrame() {
  Orv::TimeManager::Instance().Update(1.0f / 60);
  engine::Application::Get().Tick(1.0f / 60);
}

ChallengeLevelNewViewLogic* OpenMap() {
  StartOnTheDataPack();
  StaticDataManager::GetInstance().LoadAllStaticData();
  ConditionCtrl::Init();
  LocalizedLang::InitLocalizationLang();
  ObjectManager& om = ObjectManager::GetInstance();
  om.itemDataModel->InitModel();
  if (!om.gameDataModel->gameDataVO) om.gameDataModel->gameDataVO = std::make_shared<Orv::GameDataVO>();
  om.gameDataModel->gameDataVO->stage = om.gameDataModel->gameDataVO->level_id = 100;
  ABTestManager::SetChallengeABTestTag(1);
  ChallengeLevelModel& model = *om.challengeLevelModel;
  model.InitModel();
  model.CheckNewChallengeOpen();
  model.challengeLevelVo.challengeStage = 3;
  for (int id = 1; id <= 14; ++id) model.SetChallengeStar(id, 1 + id % 3);
  for (auto& [id, state] : model.rewardStateDic) state = 2;  // nothing left to collect
  model.StarChangeStageId = model.OldStarValue = model.UnlockStageId = -1;
  model.currentChallengeStage = 2;
  OpenTheViewCanvas();
  Orv::ViewManager::Instance().ShowView<ChallengeLevelNewViewLogic>(nullptr, Orv::ViewManager::ViewLayer::BACKGROUND, true);
  for (int i = 0; i < 60; ++i) MapFrame();  // past the entry
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<ChallengeLevelNewViewLogic*>(h.Get())) return v;
  return nullptr;
}

void BM_ChallengeMapTurningFrame(benchmark::State& state) {
  ChallengeLevelNewViewLogic* map = OpenMap();
  if (!map || !map->levelItemLogic.Get() || map->currentPage != 2) {
    state.SkipWithError("the map did not open on page 2");
    return;
  }
  ChallengeLevelModel& model = *map->challengeLevelModel;
  int turns = 0;
  for (auto _ : state) {
    if (!map->isPlayRefreshAnim) {
      // The page set up at the end of this turn replays level 14's medals, or level 21's and the
      // unlock of level 22.
      const bool forward = map->currentPage == 2;
      const int level = forward ? 21 : 14;
      model.StarChangeStageId = level;
      model.OldStarValue = 0;
      model.UnlockStageId = level;
      if (forward)
        map->OnNextClick();
      else
        map->OnPreviousClick();
      ++turns;
    }
    MapFrame();
  }
  state.counters["turns"] = turns;
}
BENCHMARK(BM_ChallengeMapTurningFrame)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
