#pragma once
// The mandatory-upgrade pop-up: server sync has declared this app version too old. It shows the update
// reward and leads only to the store; it has no close action and keeps the back key, so the game
// cannot go on in this version.
#include <memory>
#include <vector>

#include "boot/LowVersionUpgradeViewData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"

class LowVersionUpgradeViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/HotUpdate/LowVersionUpgradeView")

 public:
  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Image> ContentBg;
  engine::Handle<engine::Text> CommonTitleLab;
  engine::Handle<engine::Text> UpdateAwardText;
  engine::Handle<engine::Text> ContentLab;
  engine::Handle<engine::Text> ContentInfoLab;
  engine::Handle<engine::Button> ConfirmButton;
  engine::Handle<engine::Text> ConfirmButtonLab;
  engine::Handle<engine::GameObject> RewardPos;
  std::shared_ptr<LowVersionUpgradeViewData> Data;
  std::vector<ItemVO> rewardList;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  bool OnBackPressed() override { return true; }
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  void OnClickJumpNetShop();

  YELVO_FIELDS(LowVersionUpgradeViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, CommonTitleLab, UpdateAwardText,
               ContentLab, ContentInfoLab, ConfirmButton, ConfirmButtonLab, RewardPos)
};
