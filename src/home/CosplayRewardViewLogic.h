#pragma once
// The shared reward preview (a row of items in a bubble). For now the least form: it takes its data,
// stands at the given world position and notes its opening in Orv::CallTrace as
// "CosplayRewardViewLogic.OnEnter(<id>x<count>,…)"; the item cells come with the home screen.
#include <memory>

#include "engine/anim/Animation.h"
#include "home/CosplayRewardViewData.h"
#include "ui/BaseViewLogic.h"

class CosplayRewardViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Common/CosplayRewardView")

 public:
  engine::Handle<engine::Animation> bubbleAni;  // optional: the bubble's idle motion
  std::shared_ptr<CosplayRewardViewData> Data;

  void OnEnter() override;

  YELVO_FIELDS(CosplayRewardViewLogic, Orv::BaseViewLogic, bubbleAni)
};
