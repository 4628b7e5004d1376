// The challenge model's start over a saved store of 300 challenge levels, each with its best medals,
// its best score and a rank list of six rivals and the player: the record, the four dictionaries and
// the rank lists read and the rules set up (the start order of the model), as every launch does.
// Goal: under 5 ms. Also the first reading of the version-2 level rows (the home icon's first look).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "DataPackBench.h"
#include "challenge/ChallengeLevelModel.h"
#include "core/ConditionCtrl.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/text/Strings.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"

namespace {

constexpr int kLevels = 300;

// The data pack's tables, and a store holding version 2 with 300 finished levels.
ChallengeLevelModel& ModelOver300Levels() {
  StartOnTheDataPack();
  StaticDataManager::GetInstance().LoadAllStaticData();
  ConditionCtrl::Init();
  ObjectManager& om = ObjectManager::GetInstance();
  if (!om.gameDataModel->gameDataVO) om.gameDataModel->gameDataVO = std::make_shared<Orv::GameDataVO>();
  ChallengeLevelModel& model = *om.challengeLevelModel;
  model.InitModel();
  ChallengeLevelVO& vo = model.challengeLevelVo;
  vo.newChallengeIsOpen = true;
  vo.challengeVersion = 2;
  vo.maxChallengeLevelId = kLevels;
  vo.lastResetTime = 1700000000;
  model.stageStarDic.clear();
  model.stageScoreDic.clear();
  model.challengeRobots.clear();
  for (int id = 1; id <= kLevels; ++id) {
    model.stageStarDic.try_emplace(id, 1 + id % 3);
    model.stageScoreDic.try_emplace(id, 400 + id);
    std::vector<ChallengeRankVO>& list = model.challengeRobots[id];
    for (int r = 0; r < 6; ++r) {
      ChallengeRankVO rival;
      rival.userId = r;
      rival.headId = 1 + r;
      rival.userName = "Rival " + std::to_string(r);
      rival.initialScore = 100 * r;
      rival.createTime = 1700000000;
      rival.scoreIncrement = 5;
      rival.scoreMax = 100 * r + 90;
      list.push_back(rival);
    }
    ChallengeRankVO self;
    self.userId = -1;
    self.initialScore = 400 + id;
    list.push_back(self);
  }
  model.SaveData();
  model.SetChallengeScore(1, 401);  // writes the scores
  model.SetChallengeStar(kLevels, 3);  // writes the stars and the reward states
  model.SaveRankList();
  return model;
}

void BM_ChallengeModelStartOver300Levels(benchmark::State& state) {
  ChallengeLevelModel& model = ModelOver300Levels();
  for (auto _ : state) {
    model.InitModel();
    benchmark::DoNotOptimize(model.stageStarDic.size());
  }
  if (model.stageStarDic.size() != kLevels || model.challengeRobots.size() != kLevels)
    state.SkipWithError("the saved store was not read back");
}
BENCHMARK(BM_ChallengeModelStartOver300Levels)->Unit(benchmark::kMillisecond);

void BM_ChallengeLevelRowsFirstRead(benchmark::State& state) {
  ChallengeLevelModel& model = ModelOver300Levels();
  const std::string file = ObjectManager::GetInstance().gameDataModel->ChallengeFileName();
  const std::string stageKey = CsvDataCached::CacheKey(file, LANGUAGE_ENUM::all);
  const std::string playKey = CsvDataCached::CacheKey(engine::Strings::Replace(file, "stage", "gameplay"), LANGUAGE_ENUM::all);
  for (auto _ : state) {
    CsvDataCached::RemoveCsvFile(stageKey);
    CsvDataCached::RemoveCsvFile(playKey);
    model.ReloadChallenge();
    benchmark::DoNotOptimize(model.MaxChallengeStage);
  }
  if (model.mChallengeDic.empty()) state.SkipWithError("no challenge rows read");
}
BENCHMARK(BM_ChallengeLevelRowsFirstRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
