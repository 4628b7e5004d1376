#pragma once
// A skin reward of a challenge map whose building is not ready yet: the reward is claimed and kept, and
// the pop-up says which area's tasks open it. Its callback (the map's reward refresh) runs when it goes.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/ItemRewardVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class ChallengeSlotLockViewData : public Orv::ViewData {
 public:
  std::vector<ItemRewardVO> itemRewardList;
  std::string Text;
  engine::Action Callback;
};

class ChallengeSlotLockViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Challenge/ChallengeSlotLockView")

 public:
  engine::Handle<engine::Image> SucceedImage;
  engine::Handle<engine::Text> SucceedText, ClaimText, UnlockText;
  engine::Handle<engine::Transform> GrayBg, ContentBg, RewardsPanel;
  engine::Handle<engine::Button> ClaimBtn;
  engine::Handle<engine::GameObject> Light, m_Item;
  std::shared_ptr<ChallengeSlotLockViewData> Data;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void OnClickClaim();

  YELVO_FIELDS(ChallengeSlotLockViewLogic, Orv::BaseViewLogic, SucceedImage, SucceedText, ClaimText, UnlockText, GrayBg,
               ContentBg, RewardsPanel, ClaimBtn, Light, m_Item)
};
