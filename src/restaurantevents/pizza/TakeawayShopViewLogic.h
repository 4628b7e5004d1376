#pragma once
// The pizza event's shop of buffs: double pizzas per won level for a while, paid with a rewarded video
// and limited per day, and double order rewards for the rest of the period, bought as a gift pack. A
// video's buff is granted as soon as the video has succeeded; the flying icon and the roll-up of the
// time left only show it. The rules live in TakeawayModel.
#include <optional>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class TakeawayModel;

class TakeawayShopViewData : public Orv::ViewData {
 public:
  engine::Action callBack;  // after a successful purchase
};

class TakeawayShopViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Takeaway/TakeawayShopView")

 public:
  static constexpr const char* kVideoScene = "20";
  static constexpr const char* kTopClip = "SuccessView_huobi_ani";

  engine::Handle<engine::GameObject> GrayBg, ContentBg, CellNode, VideoNode, VideoTipBg, BuyNode, BuyRewardShopItemNode,
      RewardBaseNode, RewardOtherNode, TopPosition, FlyNode, FlyNodeTuoWei, FlyIcon;
  engine::Handle<engine::Button> BtnVideo, BtnBuy;
  engine::Handle<engine::GameObject> ImgBtnVideoBg, ImgBtnVideoBgGray, ImgBtnBuyBg, ImgBtnBuyBgGray;
  engine::Handle<engine::Text> VideoLabTitle, VideoLabInfo1, VideoLabInfo2, VideoLabAD, VideoLabTips, ImgItemNum,
      BuyLabTitle, BuyLabInfo1, BuyLabInfo2, LabBtnBuy, LabTitle, TopLabTimer;
  engine::Handle<engine::Image> ImgItemIcon;
  engine::Handle<engine::Animation> TopIconAnim;
  engine::Handle<engine::ParticleSystem> TopIconFanKui;

  std::shared_ptr<TakeawayShopViewData> Data;
  TakeawayModel* mModel = nullptr;
  bool m_IsCanSeeVideo = false;
  bool m_IsCanBuy = false;
  std::optional<ShopVO> productInfo;
  engine::tween::TweenHandle m_TimerAction;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  void OnClickDoubleItem();
  void OnClickDoubleReward();
  void OnClickClose();
  // The video's success: the buff now, then the flight that shows it.
  void OnVideoSuccess();
  void RefreshVideoPart();
  void RefreshPackPart();
  void RefreshTimer(int tag = 0, const engine::EventData& data = {});
  void OnPurchaseResult(int tag, const engine::EventData& data);

  YELVO_FIELDS(TakeawayShopViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, CellNode, VideoNode, VideoTipBg, BuyNode,
               BuyRewardShopItemNode, RewardBaseNode, RewardOtherNode, TopPosition, FlyNode, FlyNodeTuoWei, FlyIcon,
               BtnVideo, BtnBuy, ImgBtnVideoBg, ImgBtnVideoBgGray, ImgBtnBuyBg, ImgBtnBuyBgGray, VideoLabTitle,
               VideoLabInfo1, VideoLabInfo2, VideoLabAD, VideoLabTips, ImgItemNum, BuyLabTitle, BuyLabInfo1, BuyLabInfo2,
               LabBtnBuy, LabTitle, TopLabTimer, ImgItemIcon, TopIconAnim, TopIconFanKui)

 private:
  void Fly(int64_t before, int64_t after);
  void RollTimer(int64_t from, int64_t to);
  int64_t BuffLeft() const;
};
