#pragma once
// One dot of the path between two level icons on a version-2 map page. It belongs to the level it
// leads to and shows once that level may be played; the unlock of that level opens it with a clip.
#include <memory>

#include "challenge/IChallengeAnimation.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class ChallengeLevelModel;
class ChallengeLevelNewViewLogic;
class GameCsvData;

class ChallengePathPointLogic : public engine::Component, public IChallengeAnimation {
 public:
  static constexpr const char* kOpenClip = "ChallengeLevelNewItem_PathPoint_ani";
  static constexpr const char* kRefreshClip = "ChallengeLevel_RefreshTheLevelPath_ani";

  engine::Handle<engine::Animation> PathAnim;
  std::shared_ptr<GameCsvData> data;
  engine::Handle<ChallengeLevelNewViewLogic> parentLogic;
  ChallengeLevelModel* challengeModel = nullptr;

  // Active exactly when the row's level is not locked.
  void Init();
  // Hidden now; shown with its opening clip after the delay.
  void PlayOpenAnim(float delay);
  void PlayRefreshAnim(float delay) override;

  YELVO_FIELDS(ChallengePathPointLogic, engine::Component, PathAnim)

 protected:
  void OnDestroy() override;
};
