#pragma once
// The home icon of a strategy gift: as a pack's icon, with the offer's own sprite, opening the strategy
// offer view (state 2).
#include "activities/CommonGiftIconUIViewLogic.h"

class CommonStrategyGiftIconUIViewLogic : public CommonGiftIconUIViewLogic {
 public:
  void OnClickUI() override;

  YELVO_NO_FIELDS(CommonStrategyGiftIconUIViewLogic, CommonGiftIconUIViewLogic)

 protected:
  std::string IconSprite(int type) const override;
};
