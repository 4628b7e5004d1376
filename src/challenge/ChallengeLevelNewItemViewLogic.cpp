/*
 * Fills one map page from a step's rows and plays the page's two animations. Init runs again on
 * the same widgets for another step, so it both shows and hides: an icon or point that a short
 * step has no row for is switched off, and comes back with a fuller step. It stores the map and
 * the model first, because the points, icons and boxes set up after that work from them.
 * PlayRefreshAnim changes no data, so the caller has to run Init for the new page itself.
 */
#include "challenge/ChallengeLevelNewItemViewLogic.h"

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeLevelNewViewLogic.h"
#include "challenge/ChallengeMapSupport.h"
#include "challenge/ChallengeNewIconViewLogic.h"
#include "challenge/ChallengeNewRewardLogic.h"
#include "challenge/ChallengePathPointLogic.h"
#include "challenge/IChallengeRewardVO.h"
#include "core/ObjectManager.h"
#include "engine/scene/GameObject.h"
#include "wordpuzzle/GameCsvData.h"

// Rows count from 0. Points 0 to 4 give rows 1 to 5 and points 5 to 9 give rows 5 to 9, so row 5
// has a point on either side of the wood box; point 10 stays on row 9.
int ChallengeLevelNewItemViewLogic::PointRow(int point) {
  if (point < 5) return point + 1;
  if (point <= 9) return point;
  return 9;
}

void ChallengeLevelNewItemViewLogic::Init(const std::vector<std::shared_ptr<GameCsvData>>& rows, int step,
                                          ChallengeLevelNewViewLogic* map) {
  data = rows;
  unlockStep = step;
  parentLogic = engine::Handle<ChallengeLevelNewViewLogic>(map);
  challengeModel = ObjectManager::GetInstance().challengeLevelModel.get();
  // Without rows or a map the widgets keep what they showed, though the fields above already hold
  // the new values.
  if (rows.empty() || !map) return;
  const int count = static_cast<int>(rows.size());
  for (int i = 0; i < static_cast<int>(PathPointLogics.size()); ++i) {
    ChallengePathPointLogic* point = PathPointLogics[i].Get();
    if (!point) continue;
    const int row = PointRow(i);
    // With seven rows, points 0 to 6 stay visible, while point 7 asks for row 7 and is hidden.
    if (row >= count) {
      point->gameObject().SetActive(false);
      continue;
    }
    point->gameObject().SetActive(true);
    point->data = rows[row];
    point->parentLogic = parentLogic;
    point->Init();
  }
  // In path order: the finished level's medals set the wait that the next level's unlock reads.
  for (int i = 0; i < static_cast<int>(IconViewLogics.size()); ++i) {
    ChallengeNewIconViewLogic* icon = IconViewLogics[i].Get();
    if (!icon) continue;
    if (i >= count) {
      icon->gameObject().SetActive(false);
      continue;
    }
    icon->gameObject().SetActive(true);
    icon->data = rows[i];
    icon->parentLogic = parentLogic;
    icon->Init();
  }
  // Both boxes start empty on every page, so a step with fewer step rewards shows no box of another.
  woodBoxRewardVo = redBoxRewardVo = nullptr;
  const std::vector<const IChallengeRewardVO*> rewards = challengeModel ? challengeModel->GetStageRewards(step)
                                                                        : std::vector<const IChallengeRewardVO*>{};
  if (!rewards.empty()) woodBoxRewardVo = rewards[0];
  if (rewards.size() >= 2) redBoxRewardVo = rewards[1];
  InitBox(WoodRewardLogic.Get(), woodBox.Get(), woodBoxRewardVo, "ui_challenge_new_wood_box",
          "ui_challenge_new_wood_box_open");
  InitBox(RedRewardLogic.Get(), redBox.Get(), redBoxRewardVo, "ui_challenge_new_red_box", "ui_challenge_new_red_box_open");
}

void ChallengeLevelNewItemViewLogic::InitBox(ChallengeNewRewardLogic* widget, engine::Image* box,
                                             const IChallengeRewardVO* reward, const char* closed, const char* open) {
  if (!reward) {
    if (widget) widget->Clear();
    if (box) box->gameObject().SetActive(false);
    return;
  }
  if (box) box->gameObject().SetActive(true);
  if (widget) widget->Init(reward, parentLogic.Get());
  // State 2 selects the open sprite; without a model the box is drawn closed.
  const bool claimed = challengeModel && challengeModel->GetRewardState(reward->id) == 2;
  ChallengeMapSupport::SetSprite(parentLogic.Get(), box, claimed ? open : closed);
}

void ChallengeLevelNewItemViewLogic::PlayPointAnim(int levelId, float delay) {
  for (const auto& h : PathPointLogics) {
    ChallengePathPointLogic* point = h.Get();
    // A level can own two points: on a full page the level in row 5 plays point 4 after the given
    // delay and point 5 one second later.
    if (!point || !point->data || point->data->level_id != levelId) continue;
    point->PlayOpenAnim(delay);
    delay += kPointGap;
  }
}

void ChallengeLevelNewItemViewLogic::PlayRefreshAnim(bool reverse) {
  // Built once and kept for later turns, since a turn changes the widgets' rows and not the
  // widgets.
  if (challengeAnimations.empty()) {
    challengeAnimations.assign(kSlots, {});
    auto put = [this](int slot, engine::Component* c) { challengeAnimations[slot] = engine::Handle<engine::Component>(c); };
    // Icons take even slots: 0 to 4 go to 0 to 8 and 5 to 9 go to 12 to 20, leaving 10 and 22 to
    // the boxes. Points take the odd slots.
    for (int i = 0; i < static_cast<int>(IconViewLogics.size()) && i < kIcons; ++i)
      put(i <= 4 ? 2 * i : 2 * i + 2, IconViewLogics[i].Get());
    for (int i = 0; i < static_cast<int>(PathPointLogics.size()) && i < kPoints; ++i) put(2 * i + 1, PathPointLogics[i].Get());
    put(10, WoodRewardLogic.Get());
    put(22, RedRewardLogic.Get());
  }
  float t = 0;
  for (int k = 0; k < kSlots; ++k) {
    auto* slot = dynamic_cast<IChallengeAnimation*>(challengeAnimations[reverse ? kSlots - 1 - k : k].Get());
    // An empty slot costs no time, as t grows only after a started clip; with all 23 filled the
    // last one starts at 0.44 seconds.
    if (!slot) continue;
    slot->PlayRefreshAnim(t);
    t += kRippleStep;
  }
}

void ChallengeLevelNewItemViewLogic::OnDestroy() {
  challengeAnimations.clear();
  if (engine::GameObject* fx = TreeEffectGo.Get()) engine::Destroy(fx);
}
