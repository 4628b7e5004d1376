#pragma once
// The tip bubble over one buff of the event list (layout "BuffTipsView"): the prosperity bonus of skins
// and decoration, or the time bonus of hired staff. It closes on the next release of a touch or of the
// mouse button anywhere.
#include "engine/scene/MathTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class BuffTipsViewData : public Orv::ViewData {
 public:
  bool isProsperityReward = true;
  int buff_cosplay = 0;  // percent
  int buff_map = 0;      // percent
  int buff_npc = 0;      // seconds
  engine::Vector3 pos{0, 0, 0};
};

class BuffTipsViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/SceneEvent/BuffTipsView")

  engine::Handle<engine::Image> ContentBg;
  engine::Handle<engine::Text> lbBubbleTitle, lbBubbleTips_1_1, lbBubbleTips_1_2, lbBubbleTips_2_1, lbBubbleTips_2_2;
  std::shared_ptr<BuffTipsViewData> Data;

  void OnEnter() override;
  void InitView();
  void _Event();
  void OnClickClose();

  YELVO_FIELDS(BuffTipsViewLogic, Orv::BaseViewLogic, ContentBg, lbBubbleTitle, lbBubbleTips_1_1, lbBubbleTips_1_2,
               lbBubbleTips_2_1, lbBubbleTips_2_2)

 protected:
  void Update() override;
};
