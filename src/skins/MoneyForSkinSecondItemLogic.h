#pragma once
// One skin cell of the decoration shop: the skin's picture, its price and price icon, and its state (a
// lock on an unbuilt slot, preview on a buyable skin with the buy button on the theme's first entry only,
// the completed mark on an owned one). Buying and previewing open the skin chooser in the shop's context.
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skins/MoneyForSkinViewData.h"
#include "town/ITownCosplayItem.h"
#include "ui/BaseViewLogic.h"

class MoneyForSkinSecondItemLogic : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::Image> bgImg, icon, priceIcon;
  engine::Handle<engine::Text> priceText;
  engine::Handle<engine::GameObject> lockNode, previewBtn, confirmBtn, completeNode;

  MoneyForSkinSmallCellData mCellData;
  CosplayConsumeType mConsumyType = CosplayConsumeType::CCT_Star;
  int mState = 0;
  bool mCanBuy = false;
  std::shared_ptr<MoneyForSkinSecondItemData> Data;
  engine::Sprite mDefaultIcon;  // the layout's picture, shown for a skin without one

  static int GetUnLockState(int slotId, int skinId);
  static CosplayConsumeType ConsumeTypeOf(int needItemId);
  void UpdateItemInfo(std::shared_ptr<MoneyForSkinSecondItemData> data);
  void OnClickPreview() { CosplayChange(true); }
  void OnClickConfirm() { CosplayChange(false); }
  void OnClickLock();
  void OnClickBgImg();
  void CosplayChange(bool preview);

  YELVO_FIELDS(MoneyForSkinSecondItemLogic, Orv::BaseViewLogic, bgImg, icon, priceIcon, priceText, lockNode, previewBtn,
               confirmBtn, completeNode)
};
