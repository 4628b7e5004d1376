#pragma once
// The piggy bank's offer: the coins saved, the bar between the bank's minimum and its capacity, what the
// player should do next, the bank's count-down and the buy button that pays out exactly the saved coins.
// Closes on its close button, on the verified purchase of the bank (its reward screen opening) and when
// the bank's time runs out while it is open (which closes the bank).
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "shop/PiggyBankShowViewData.h"
#include "ui/AniButton.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"

class PiggyBankModel;
class ShopVO;

class PiggyBankShowViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Shop/PiggyBankShowView")

 public:
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData;

  engine::Handle<engine::Transform> GrayBg, ContentBg, goldIcon2;
  engine::Handle<engine::RectTransform> goldIconNode;
  engine::Handle<engine::Image> progressBar;
  std::vector<engine::Handle<engine::Text>> progressGoldTextList;
  engine::Handle<engine::Text> TitleText, curPBCoinNum, ContentTitleText, ContentText, CountTimeText, BuyBtnText;
  engine::Handle<engine::GameObject> PigCollect, PigFull, BuyBtn, GrayBtn, CollectBtn, BubbleGo;
  engine::Handle<Orv::AniButton> CloseBtn;

  std::shared_ptr<PiggyBankShowViewData> Data;
  int CurPiggyBankCoin = 0;
  PiggyBankModel* piggyBankModel = nullptr;
  const ShopVO* PBProduct = nullptr;  // the bank's product, fetched when the view opens and for its buttons
  // 1 closed without purchase, 2 bought, 3 the purchase failed.
  int stateClose = 1;
  // Closing asks the home queue for its next pop-up; a purchase turns it off.
  bool isNoticeNext = true;
  bool mIsMarkClose = false;
  engine::Handle<engine::Animation> viewAnim;
  float mDeltaTime = 0;

  void OnEnter() override;
  void OnExit() override;
  void Update() override;
  // The back key closes the offer as its close button does (the queue goes on, the sound plays).
  void BackKeyClose() override { OnClickCloseBtn(); }
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void InitData();
  void InitView();
  void InitProgressShow();
  void InitContentTextShow();
  void InitPigShow();
  void InitBtnShow();
  void UpdateCountTimeShow();
  void OnClickCloseBtn();
  void OnClickHelpBtn();
  void OnClickBuyBtn();
  void OnPurchaseComplete(int tag, const engine::EventData& data);

  YELVO_FIELDS(PiggyBankShowViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, goldIcon2, goldIconNode, progressBar,
               progressGoldTextList, TitleText, curPBCoinNum, ContentTitleText, ContentText, CountTimeText, BuyBtnText,
               PigCollect, PigFull, BuyBtn, GrayBtn, CollectBtn, BubbleGo, CloseBtn)

 private:
  void Analytics(int dot);
};
