#pragma once
// The app-update pop-up, in two forms: the invitation to install a newer app version from the store,
// and, after the player has updated, the update reward ("UpdateReward"), which both of its buttons
// hand out. A mandatory upgrade reported while it is open closes it. Leaving it with no other view open
// shows the game notice when one is due.
#include <memory>
#include <vector>

#include "boot/VersionUpdateViewData.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"

class VersionUpdateViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/HotUpdate/VersionUpdateView")

 public:
  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Image> ContentBg;
  engine::Handle<engine::Image> CommonBgUI1;
  engine::Handle<engine::Text> CommonTitleLab;
  engine::Handle<engine::Text> UpdateAwardText;
  engine::Handle<engine::Text> ContentLab;
  engine::Handle<engine::Text> ContentInfoLab;
  engine::Handle<engine::Button> ConfirmButton;
  engine::Handle<engine::Text> ConfirmButtonLab;
  engine::Handle<engine::GameObject> RewardPos;
  engine::Handle<engine::Animation> ContentAni;

  static const std::vector<TopUIInfoType> TopSub;  // no counters
  std::shared_ptr<VersionUpdateViewData> Data;
  // Set by the opener of the reward form: the view then draws inside its parent's canvas.
  static bool VersionUpdateReward;
  std::vector<ItemVO> rewardList;

  // The configuration constant "UpdateReward" as items (none when it is missing or empty).
  static std::vector<ItemVO> ReadUpdateReward();

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  void OnClickJumpNetShop();
  void OnClickClose();
  void OnClickGift() {}
  void OnMandatoryUpgrade(int tag, const engine::EventData& data);

  YELVO_FIELDS(VersionUpdateViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, CommonBgUI1, CommonTitleLab, UpdateAwardText,
               ContentLab, ContentInfoLab, ConfirmButton, ConfirmButtonLab, RewardPos, ContentAni)

 protected:
  void Awake() override;

 private:
  void RemoveOwnCanvas();
};
