#pragma once
// One reward line of the ice-breaker pop-up: the item's icon at its scale and "x<count>", in the
// currency text for coins and gems and in the item text for everything else.
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"

class IceRewardItem : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::Text> RewardText, RewardItemText;
  engine::Handle<engine::Image> RewardIcon;
  std::optional<ItemVO> itemData;
  Orv::BaseViewLogic* parentLogic = nullptr;  // the pop-up, whose loader brings the icon
  engine::Vector3 IconScale = engine::Vector3::one();
  int GoldTextFontSize = -1;  // -1 keeps the layout's size
  int ItemTextFontSize = -1;

  // rewardTextFormat 0 shows the bare count in the currency text.
  void Init(int rewardTextFormat);
  void SetHorizontalLayoutSpacing(float spacing);

  YELVO_FIELDS(IceRewardItem, Orv::BaseViewLogic, RewardText, RewardItemText, RewardIcon)
};
