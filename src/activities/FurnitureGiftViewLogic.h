#pragma once
// The furniture gift pop-up: the offer's skins, count-down and price, buying the pack, and a preview of
// its skins on the town after which the pop-up opens again while the offer runs. Its class function
// EventDotMethod is the analytics of every gift offer pop-up: the packs, the strategy offers, the
// ice-breaker and the furniture gift report their opening, closing and purchase results through it.
#include <memory>
#include <optional>
#include <vector>

#include "activities/FurnitureGiftViewData.h"
#include "engine/ui/Text.h"
#include "shop/ShopVO.h"
#include "town/TownSlotManager.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"

class FurnitureModel;
class FurnitureTableCellLogic;

class FurnitureGiftViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Activities/FurnitureGiftView")

 public:
  static constexpr int kGiftType = 6;

  engine::Handle<engine::Transform> ContentBg, GrayBg, scrollContent;
  engine::Handle<engine::GameObject> CloseBtn, LookBtn, countDownTimeBg, CellItem;
  engine::Handle<engine::Text> TitleText, countDownTimeText, BuyBtnText;
  std::shared_ptr<FurnitureGiftViewData> Data;
  FurnitureModel* furnitureModel = nullptr;
  std::optional<ShopVO> furniturePro;
  int stateClose = 1;
  std::vector<engine::Handle<FurnitureTableCellLogic>> cells;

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
  void OnClickLookBtn();
  void OnPurchaseComplete(int tag, const engine::EventData& data);
  void OnUpdateTimer(int tag, const engine::EventData& data);
  void UpdateCountTimeShow();
  // Slot → skin of the product's skins, the first entry per slot winning.
  static TownSlotManager::SlotSkinSet PreviewSet(const ShopVO& product);

  // dotType: 0 opened; 1 closed without buying, 2 closed after buying, 3 closed after a failed purchase;
  // 4 bought, 5 purchase failed. Types of 6 and above send nothing. state is the opening state (2 from
  // the home icon, 0 from a level, otherwise the queue's), giftType the caller's gift number.
  static void EventDotMethod(int dotType, int state, int giftType);

  YELVO_FIELDS(FurnitureGiftViewLogic, Orv::BaseViewLogic, ContentBg, GrayBg, scrollContent, CloseBtn, LookBtn,
               countDownTimeBg, CellItem, TitleText, countDownTimeText, BuyBtnText)

 private:
  void CloseAction();
  bool closing_ = false;
  bool listening_ = false;
};
