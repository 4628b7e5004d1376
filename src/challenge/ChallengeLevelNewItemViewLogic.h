#pragma once
// One page of the version-2 challenge map: a step's levels along a path of ten icons and eleven
// points, a wood box after the fifth level and a red box after the tenth (the step's two step
// rewards). Set up by the map at opening and at every page turn; the page turn ripples a clip
// along the path, one element after another.
#include <array>
#include <memory>
#include <vector>

#include "challenge/ChallengeNewIconViewLogic.h"
#include "challenge/ChallengeNewRewardLogic.h"
#include "challenge/ChallengePathPointLogic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

class ChallengeLevelModel;
class ChallengeLevelNewViewLogic;
class GameCsvData;
class IChallengeAnimation;
class IChallengeRewardVO;

class ChallengeLevelNewItemViewLogic : public engine::Component {
 public:
  static constexpr int kIcons = 10;
  static constexpr int kPoints = 11;
  static constexpr int kSlots = 23;
  static constexpr float kRippleStep = 0.02f;
  static constexpr float kPointGap = 1.0f;

  engine::Handle<engine::Image> woodBox, redBox;
  engine::Handle<ChallengeNewRewardLogic> WoodRewardLogic, RedRewardLogic;
  std::vector<engine::Handle<ChallengeNewIconViewLogic>> IconViewLogics;
  std::vector<engine::Handle<ChallengePathPointLogic>> PathPointLogics;
  engine::Handle<engine::GameObject> TreeEffectGo;

  std::vector<std::shared_ptr<GameCsvData>> data;
  engine::Handle<ChallengeLevelNewViewLogic> parentLogic;
  int unlockStep = 0;
  ChallengeLevelModel* challengeModel = nullptr;
  const IChallengeRewardVO* woodBoxRewardVo = nullptr;
  const IChallengeRewardVO* redBoxRewardVo = nullptr;
  // The 23 path slots (elements that ripple, or empty); made on the first turn.
  std::vector<engine::Handle<engine::Component>> challengeAnimations;

  // The row a path point leads to: the next level before the wood box, the level after it from there,
  // and the last level for the point towards the red box.
  static int PointRow(int point);
  void Init(const std::vector<std::shared_ptr<GameCsvData>>& rows, int step, ChallengeLevelNewViewLogic* map);
  void PlayPointAnim(int levelId, float delay);
  void PlayRefreshAnim(bool reverse);

  YELVO_FIELDS(ChallengeLevelNewItemViewLogic, engine::Component, woodBox, redBox, WoodRewardLogic, RedRewardLogic,
               IconViewLogics, PathPointLogics, TreeEffectGo)

 protected:
  void OnDestroy() override;

 private:
  void InitBox(ChallengeNewRewardLogic* widget, engine::Image* box, const IChallengeRewardVO* reward,
               const char* closed, const char* open);
};
