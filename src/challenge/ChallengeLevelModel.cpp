#include "challenge/ChallengeLevelModel.h"

#include "core/CallTrace.h"

void ChallengeLevelModel::InitModel() { Orv::CallTrace::Record("ChallengeLevelModel.InitModel"); }

void ChallengeLevelModel::CheckChallengeStageOpen() { Orv::CallTrace::Record("ChallengeLevelModel.CheckChallengeStageOpen"); }

void ChallengeLevelModel::ReloadChallenge() { Orv::CallTrace::Record("ChallengeLevelModel.ReloadChallenge"); }

namespace {
void KeepBest(std::map<int32_t, int32_t>& tab, int32_t levelId, int32_t value) {
  auto [it, added] = tab.emplace(levelId, value);
  if (!added && value > it->second) it->second = value;
}
int32_t Lookup(const std::map<int32_t, int32_t>& tab, int32_t levelId) {
  auto it = tab.find(levelId);
  return it == tab.end() ? 0 : it->second;
}
}  // namespace

void ChallengeLevelModel::SetChallengeStar(int32_t levelId, int32_t stars) {
  Orv::CallTrace::Record("ChallengeLevelModel.SetChallengeStar(" + std::to_string(levelId) + "," +
                         std::to_string(stars) + ")");
  KeepBest(bestStars_, levelId, stars);
}

void ChallengeLevelModel::SetChallengeScore(int32_t levelId, int32_t score) {
  Orv::CallTrace::Record("ChallengeLevelModel.SetChallengeScore(" + std::to_string(levelId) + "," +
                         std::to_string(score) + ")");
  KeepBest(bestScores_, levelId, score);
}

int32_t ChallengeLevelModel::GetChallengeStar(int32_t levelId) const { return Lookup(bestStars_, levelId); }
int32_t ChallengeLevelModel::GetChallengeScore(int32_t levelId) const { return Lookup(bestScores_, levelId); }

void ChallengeLevelModel::CheckNewChallengeOpen() { Orv::CallTrace::Record("ChallengeLevelModel.CheckNewChallengeOpen"); }

void ChallengeLevelModel::AutoOpenChallengeView() { Orv::CallTrace::Record("ChallengeLevelModel.AutoOpenChallengeView"); }
