#pragma once
// The small sub-view of the NPC story pop-up that says an action is not available now, with a back
// button that hands control back to the pop-up.
#include <memory>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class NPCStoryTipsViewLogicData : public Orv::ViewData {
 public:
  engine::Action closeCall;
  std::string tipsKey;
};

class NPCStoryTipsViewLogic : public Orv::BaseViewLogic {
 public:
  std::shared_ptr<NPCStoryTipsViewLogicData> Data;
  engine::Handle<engine::Text> lbTips, lbBack;

  void PreData(std::shared_ptr<NPCStoryTipsViewLogicData> data) { viewData = std::move(data); }
  void OnEnter() override;
  void OnClickBack();

  YELVO_FIELDS(NPCStoryTipsViewLogic, Orv::BaseViewLogic, lbTips, lbBack)
};
