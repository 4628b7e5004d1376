#pragma once
#include "core/CallTrace.h"
#include <cstdint>
#include <map>

#include "core/BaseModel.h"

// The challenge line's state record; for now the version that names the challenge level file.
class ChallengeLevelVo {
 public:
  int32_t challengeVersion = 1;
  // The highest challenge level reached and its unlock step (read by analytics).
  int32_t maxChallengeLevelId = 0;
  int32_t challengeStage = 0;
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

  // Keep the best medals and score of a challenge level (noted in Orv::CallTrace until the challenge
  // records come).
  void SetChallengeStar(int32_t levelId, int32_t stars);
  void SetChallengeScore(int32_t levelId, int32_t score);
  int32_t GetChallengeStar(int32_t levelId) const;
  int32_t GetChallengeScore(int32_t levelId) const;
  ChallengeLevelVo challengeLevelVo;

 private:
  std::map<int32_t, int32_t> bestStars_, bestScores_;
 public:
  // Answers for the home pop-up queue and icons (settable until the challenge mode comes);
  // ChallengeIsNewOpen makes the queue show the challenge preview first.
  bool ChallengeIsNewOpen = false;
  bool challengeOpenState = false, challengeLevelIsOpen = false, IsUnlockStep = false;
  bool GetChallengeOpenState() const { return challengeOpenState; }
  bool ChallengeLevelIsOpen() const { return challengeLevelIsOpen; }
  // Whether the challenge levels' icon shows (settable until the feature comes).
  bool challengeLevelIconOpen = false;
  bool judgeChallengeLevelOpen() const { return challengeLevelIconOpen; }
  void CheckNewChallengeOpen();
  // The unlock step and the stage of a challenge level's row: 1 while the challenge table is absent.
  int32_t GetStageByLevelId(int32_t levelId) const { (void)levelId; return 1; }
  int32_t GetStageIdByLevelId(int32_t levelId) const { (void)levelId; return 1; }
  // Enters the challenge scene and opens its map; noted in Orv::CallTrace ("ChallengeLevelModel.AutoOpenChallengeView")
  // until the challenge screens come.
  void AutoOpenChallengeView();

 public:
  // The rebuild from a server save asks for it; noted in Orv::CallTrace until the feature comes.
  void SyncChallengeByServer() { Orv::CallTrace::Record("ChallengeLevelModel.SyncChallengeByServer"); }
};
