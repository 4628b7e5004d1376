#pragma once
// The reward bubble of the challenge maps: shows a reward row's first reward (a building skin's art with
// a preview button, or the item's icon) and previews the skin on its slot in town, once the town task
// the row names is complete.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/text/OrderedDict.h"
#include "engine/ui/Image.h"
#include "home/ItemRewardVO.h"
#include "ui/BaseViewLogic.h"

class IChallengeRewardVO;

class ChallengeGiftPreviewLogic : public engine::Component {
 public:
  engine::Handle<engine::Image> BubbleIcon, RewardIcon;
  engine::Handle<engine::GameObject> PreviewIcon;
  const IChallengeRewardVO* data = nullptr;
  ItemRewardVO rewardVo;
  engine::Handle<Orv::BaseViewLogic> parentLogic;
  // Slot id → skin id of the skin being previewed (at most one).
  static engine::OrderedDict<int32_t, int32_t>& cosplayIds();

  void Init(const IChallengeRewardVO* row, Orv::BaseViewLogic* parent);
  void OnPreview();

  YELVO_FIELDS(ChallengeGiftPreviewLogic, engine::Component, BubbleIcon, RewardIcon, PreviewIcon)
};
