#pragma once
#include <cstdint>

#include "core/BaseModel.h"

// The challenge line's state record; for now the version that names the challenge level file.
class ChallengeLevelVo {
 public:
  int32_t challengeVersion = 1;
};

// The model of the challenge mode's progress. For now it holds the challenge version and notes its
// start-up and the calls of the level progress and language models in Orv::CallTrace
// ("ChallengeLevelModel.InitModel", "ChallengeLevelModel.CheckChallengeStageOpen",
// "ChallengeLevelModel.ReloadChallenge"); the stages, tickets and rivals come with its feature.
class ChallengeLevelModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // Raises the unlocked challenge stage to what the main line has reached.
  void CheckChallengeStageOpen();
  // Rebuilds the challenge level table in the current language.
  void ReloadChallenge();

  ChallengeLevelVo challengeLevelVo;
};
