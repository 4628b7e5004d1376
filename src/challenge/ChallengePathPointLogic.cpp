/*
 * Shows a path point according to the player's progress and plays its opening and refresh clips
 * from timers. data must be set before Init, which hides the point without it.
 */
#include "challenge/ChallengePathPointLogic.h"

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeMapSupport.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "wordpuzzle/GameCsvData.h"

void ChallengePathPointLogic::Init() {
  challengeModel = ObjectManager::GetInstance().challengeLevelModel.get();
  // The level after the highest one reached counts as open: with maxChallengeLevelId at 4, the
  // point of level 5 shows and that of level 6 stays hidden.
  const bool open = challengeModel && data && challengeModel->challengeLevelVo.maxChallengeLevelId >= data->level_id - 1;
  gameObject().SetActive(open);
}

void ChallengePathPointLogic::PlayOpenAnim(float delay) {
  gameObject().SetActive(false);
  // Timers of hidden owners still run, so the point's own timer brings it back.
  ChallengeMapSupport::After(this, delay, "ChallengePathPoint.Open", [this] {
    gameObject().SetActive(true);
    ChallengeMapSupport::PlayClip(PathAnim.Get(), kOpenClip);
  });
}

void ChallengePathPointLogic::PlayRefreshAnim(float delay) {
  ChallengeMapSupport::After(this, delay, "ChallengePathPoint.Refresh",
                             [this] { ChallengeMapSupport::PlayClip(PathAnim.Get(), kRefreshClip); });
}

// Pending timers capture this point, so they must go with it.
void ChallengePathPointLogic::OnDestroy() { Orv::TimeManager::Instance().ClearSchedule(this); }
