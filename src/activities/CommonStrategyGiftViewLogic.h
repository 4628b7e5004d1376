#pragma once
// The offer view of a strategy gift (gold 1021, gem 1020): the board in the offer's looks (the gem offer
// loads the images suffixed 2 and shows the second box effect), the first reward, the discount, the
// count-down, buying through the shop and that purchase's result; three clips enter, idle and leave.
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class CommonActivityGiftBaseModel;

class CommonStrategyGiftViewData : public Orv::ViewData {
 public:
  int commonGiftType = -1;
  CommonActivityGiftBaseModel* dataModel = nullptr;
  int state = 0;
};

class CommonStrategyGiftViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Activities/CommonStrategyGiftView")

 public:
  static constexpr const char* kBeginClip = "CommonStrategyGiftView_begin_ani";
  static constexpr const char* kIdleClip = "CommonStrategyGiftView_idle_ani";
  static constexpr const char* kOverClip = "CommonStrategyGiftView_over_ani";

  engine::Handle<engine::Transform> GrayBg, ContentBg, BoardNode;
  engine::Handle<engine::Image> ImgBoardContent, ImgBoxIcon, ImgBoardSideLeft, ImgBoardSideRight, ImgBoardSideTopLeft,
      ImgBoardSideTopRight, ImgDiscountBg, ImgRewardIcon, CloseBtn, CountDownTimeBg, Clock;
  engine::Handle<engine::Text> LabDiscount, LabBubble, LabRewardNum, BuyBtnLab, LabTitle, CountDownTimeText;
  std::vector<engine::Handle<engine::GameObject>> BoxEffectArr;

  std::shared_ptr<CommonStrategyGiftViewData> Data;
  CommonActivityGiftBaseModel* dataModel = nullptr;
  int activityType = -1;
  std::optional<ShopVO> productInfo;
  int imgTypeIdx = 1;
  int giftType = 1;
  int stateClose = 1;  // 1 closed, 2 bought, 3 purchase failed
  std::string TitleKey = "Pack_Coin";

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickBuyBtn();
  void OnClickCloseBtn();
  // The back key closes it as the close button does.
  void BackKeyClose() override { OnClickCloseBtn(); }
  void OnPurchaseComplete(int tag, const engine::EventData& data);
  void UpdateCountTimeShow();
  void OnUpdateTimer(int tag, const engine::EventData& data);

  YELVO_FIELDS(CommonStrategyGiftViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, BoardNode, ImgBoardContent, ImgBoxIcon,
               ImgBoardSideLeft, ImgBoardSideRight, ImgBoardSideTopLeft, ImgBoardSideTopRight, ImgDiscountBg, ImgRewardIcon,
               CloseBtn, CountDownTimeBg, Clock, LabDiscount, LabBubble, LabRewardNum, BuyBtnLab, LabTitle, CountDownTimeText,
               BoxEffectArr)

 private:
  void _initData();
  void _initIconImageShow();
  void _initRewardItemShow();
  void _initDiscountShow();
  void _setLbString();
  void Finish();
  bool closing_ = false;
  bool barsPushed_ = false;
};
