/*
 * Runs the icon's part in an unlock and in page turns: OnUnlockStart asks the map to play the path
 * point of the same level and hides the state texts until OnUnlockEnd, while PlayRefreshAnim
 * delays its clip by a timer.
 */
#include "challenge/ChallengeNewIconViewLogic.h"

#include "challenge/ChallengeLevelNewViewLogic.h"
#include "challenge/ChallengeMapSupport.h"
#include "wordpuzzle/GameCsvData.h"

void ChallengeNewIconViewLogic::OnUnlockStart(float wait) {
  if (ChallengeLevelNewViewLogic* map = parentLogic.Get()) map->PlayPointAnimById(data->level_id, wait);
  for (const auto& t : {LevelNDoingText, LevelNCompleteText, LevelHCompleteText}) ChallengeMapSupport::ShowComp(t, false);
}

void ChallengeNewIconViewLogic::PlayRefreshAnim(float delay) {
  ChallengeMapSupport::After(this, delay, "ChallengeNewIcon.Refresh",
                             [this] { ChallengeMapSupport::PlayClip(IconRefreshAnim.Get(), kRefreshClip); });
}
