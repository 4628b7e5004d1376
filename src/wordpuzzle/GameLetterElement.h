#pragma once
// The view of a collectable element on a letter cell (a coin, a goal item, a challenge item or dish):
// its icon, its entrance and breathing loop, its jump to another cell and, on challenge levels, the
// reminder bubble after 10 s without a touch. Pooled (layout "GameLetterElement"); main thread only.
#include <memory>

#include "boot/res/ResBase.h"
#include "engine/tween/Tween.h"
#include "wordpuzzle/ElementInfoVo.h"

class GameCsvData;

class GameLetterElement : public ResBase {
 public:
  static constexpr float kDishScale = 0.52f;

  ElementInfoVo Data;
  std::shared_ptr<GameCsvData> Config;
  float bubbleCDTime = 10;
  float lastTouchUITime = 0;
  engine::tween::TweenHandle animSeq;
  engine::tween::TweenHandle moveAnimSeq;
  engine::tween::TweenHandle scaleAnimSeq;

  void initView() override;
  void Recovery() override;
  void SetData(const ElementInfoVo& data);
  void UpdateView();
  void PlayScaleAnimation(float delay);
  void PlayMoveAnimation(engine::Vector3 targetPos);
  void ShowChallengeBubbleAnim();

  YELVO_FIELDS(GameLetterElement, ResBase, bubbleCDTime)

 protected:
  void Update() override;
};
