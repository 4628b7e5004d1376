#pragma once
// The pointer arrow of the challenge home icons: offered at most once per five main-line levels
// (counted from the record's LastOpenStageId, which both icons share) and only when no home pop-up is
// left to show; shown from the second one-second tick after the icon appeared and hidden at the fifth.
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"

class ChallengeLevelModel;
class ResLoader;

class ChallengeIconArrow {
 public:
  static constexpr const char* kEffect = "effect_xinshouyindao_jiantou_wu";
  static constexpr int kShowSeconds = 5;

  ChallengeIconArrow(engine::Vector3 at, engine::Vector3 turn) : position(at), angles(turn) {}

  // Where the arrow sits under the button image and how it turns.
  engine::Vector3 position, angles;
  bool isShowArrow = false;
  int ArrowShowTime = kShowSeconds;
  engine::Handle<engine::GameObject> ArrowEffect;

  // When the icon is shown: offers the arrow when due (saves the record's LastOpenStageId).
  void OnShown(ChallengeLevelModel& model, engine::Transform* buttonImage, ResLoader* loader);
  // One second passed.
  void Tick();
};
