#pragma once
// The offer view of a gift pack (types 1007 to 1010): the pack's looks, its rewards in one or two rows,
// the price, discount and count-down, buying through the shop, and the result of that purchase. Opened
// by the pack's home icon (state 2) or by the home pop-up queue (its entry's state).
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
class ItemVO;

class CommonGiftViewData : public Orv::ViewData {
 public:
  int commonGiftType = -1;
  CommonActivityGiftBaseModel* dataModel = nullptr;
  int state = 0;
};

// The looks of a pack by type: the icon sprite and, "" for unchanged, the picture's backdrop, the tag
// and the picture, with the element of materialList the picture takes.
struct CommonGiftLooks {
  const char* iconPath = "";
  const char* contentIconBg = "";
  const char* discountSignBg = "";
  const char* contentIcon = "";
  int material = 0;
};

class CommonGiftViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Activities/CommonGiftView")

 public:
  engine::Handle<engine::Transform> GrayBg, ContentBg;
  engine::Handle<engine::Text> TitleLb, discountText, Offtext, BuyText, countDownTimeText;
  engine::Handle<engine::Image> ContentIconBg, ContentIcon, discountSignBg;
  engine::Handle<engine::GameObject> CloseBtn, BuyButton, countDownTimeBg, clock, TwoRowRewardNode, OneRowRewardNode,
      rewardItem;
  engine::Handle<engine::Transform> rewardListCoin, rewardListProp, rewardListOneProp, rewardListOneCoin;
  // Four hidden images whose material and tint the pack picture takes.
  std::vector<engine::Handle<engine::Image>> materialList;

  std::shared_ptr<CommonGiftViewData> Data;
  int activityType = -1;
  CommonActivityGiftBaseModel* dataModel = nullptr;
  int giftType = 2;
  std::optional<ShopVO> productInfo;
  int stateClose = 1;  // 1 closed, 2 bought, 3 purchase failed
  std::string TitleKey = "Pack_Coin";

  void OnEnter() override;
  void OnExit() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickBuyBtn();
  void OnClickCloseBtn();
  // The back key closes it as the close button does.
  void BackKeyClose() override { OnClickCloseBtn(); }
  void OnPurchaseComplete(int tag, const engine::EventData& data);
  void UpdateCountTimeShow();
  static CommonGiftLooks LooksOf(int type);
  void OnUpdateTimer(int tag, const engine::EventData& data);
  void CreateAwardItem(const ItemVO& item, engine::Transform* parent, float scale);

  YELVO_FIELDS(CommonGiftViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleLb, discountText, Offtext, BuyText,
               countDownTimeText, ContentIconBg, ContentIcon, discountSignBg, CloseBtn, BuyButton, countDownTimeBg, clock,
               TwoRowRewardNode, OneRowRewardNode, rewardItem, rewardListCoin, rewardListProp, rewardListOneProp,
               rewardListOneCoin, materialList)

 private:
  void _initData();
  bool _initView();
  void _initLooks();
  void _initRewards();
  void Finish();
  bool closing_ = false;
  bool barsPushed_ = false;
};
