/*
 * Shows one skin with its price and state, and opens the skin chooser for preview or purchase.
 * UpdateItemInfo works out the consume type, the state and whether buying is allowed, and the
 * click handlers rely on those stored results, so it must run before them. CosplayChange packs
 * them into a context, reports the tap and hands over to the chooser, whose closing callback may
 * bring the shop back.
 */
#include "skins/MoneyForSkinSecondItemLogic.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/Utils.h"
#include "home/MainPopManager.h"
#include "player/LocalizedLang.h"
#include "skins/CosplayChoose_Star.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/MoneyForSkinItemLogic.h"
#include "skins/MoneyForSkinModel.h"
#include "skins/MoneyForSkinViewLogic.h"
#include "town/TownModel.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {
void SkinCellShow(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* o = h.Get()) o->SetActive(on);
}
}  // namespace

// EntryState reads just the slot and the skin, so a temporary entry with the other fields left at
// their defaults is enough.
int MoneyForSkinSecondItemLogic::GetUnLockState(int slotId, int skinId) {
  MoneyForSkinSmallCellData e;
  e.slotId = slotId;
  e.skinId = skinId;
  return MoneyForSkinModel::EntryState(e);
}

// Every id other than the two named here, including 0, is paid in stars.
CosplayConsumeType MoneyForSkinSecondItemLogic::ConsumeTypeOf(int needItemId) {
  if (needItemId == 1001) return CosplayConsumeType::CCT_COIN;
  if (needItemId == 1004) return CosplayConsumeType::CCT_MONEY;
  return CosplayConsumeType::CCT_Star;
}

void MoneyForSkinSecondItemLogic::UpdateItemInfo(std::shared_ptr<MoneyForSkinSecondItemData> data) {
  Data = std::move(data);
  if (!Data) return;
  mCellData = Data->cellData;
  mConsumyType = ConsumeTypeOf(Data->needMoneyType);
  mState = GetUnLockState(mCellData.slotId, mCellData.skinId);
  // Buying needs a built slot, an unowned skin and the first place in the theme. With three
  // buyable skins, only the first shows the confirm button; the other two offer a preview.
  mCanBuy = mState == 1 && Data->first;
  // Cells are pooled, so both names are written each time; otherwise a reused cell could keep its
  // tutorial name.
  gameObject().set_name(Data->guide ? "GuideMoneyForSkinSecondItem" : "MoneyForSkinSecondItem(Clone)");
  if (engine::GameObject* b = confirmBtn.Get()) b->set_name(Data->guide ? "GuideMoneyForSkinSecondItemBtnConfirm" : "ConfirmButton");
  if (engine::Image* img = icon.Get()) {
    // The skin's picture is a sprite of the town's atlas, named by the skin row; the frame of the layout
    // keeps its size. A pooled cell may still show an earlier skin, so a skin without a picture gets the
    // default image back rather than keeping that one.
    if (!mDefaultIcon) mDefaultIcon = img->sprite;
    const auto file = StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(mCellData.slotId, mCellData.skinId);
    const engine::Sprite* picture = file && !file->empty() ? Load<engine::Sprite>(*file) : nullptr;
    img->sprite = picture ? *picture : mDefaultIcon;
  }
  if (engine::Text* t = priceText.Get()) t->set_text(std::to_string(mCellData.price));
  if (engine::Image* pi = priceIcon.Get()) {
    // Stars use a fixed sprite, which also stands in when another currency's item has no row.
    std::string sprite = "uimain_star";
    if (mConsumyType != CosplayConsumeType::CCT_Star)
      if (const IItemVO* item = StaticDataManager::GetInstance().GetIItemVOByItemId(Data->needMoneyType)) sprite = item->icon;
    if (const engine::Sprite* s = Load<engine::Sprite>(sprite)) pi->sprite = *s;
  }
  SkinCellShow(lockNode, mState == 0);
  SkinCellShow(previewBtn, mState == 1);
  SkinCellShow(confirmBtn, mCanBuy);
  SkinCellShow(completeNode, mState == 2);
  // Runs after the nodes are switched, since greying skips inactive graphics.
  Orv::Utils::SetUIDrey(&gameObject(), mState == 0, Data->grayMaterial);
  // The background takes taps in two cases, an unbuilt slot or a buyable skin that is not first,
  // and those taps lead to the tip.
  if (engine::Image* bg = bgImg.Get()) bg->raycastTarget = !mCanBuy && mState != 2;
}

void MoneyForSkinSecondItemLogic::OnClickLock() {
  // The tip's text separates an unbuilt slot from a skin whose slot is already built.
  const std::string key = mState == 0 ? "Decoration_title1" : "Decoration_title";
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
      std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey(key), 2.0f), Orv::ViewManager::ViewLayer::POP);
}

void MoneyForSkinSecondItemLogic::OnClickBgImg() { OnClickLock(); }

// The flag selects which reports are sent, not what the chooser allows: isPreview follows mCanBuy,
// so the first buyable skin opened by its preview button is still passed on as purchasable.
void MoneyForSkinSecondItemLogic::CosplayChange(bool preview) {
  if (!Data) return;
  auto context = std::make_shared<CosplayChoose_Star>();
  engine::Transform* cellParent = transform().parent();
  // The shop view is looked up from the parent upwards; a cell without a parent passes a null
  // origin.
  Orv::BaseViewLogic* origin = cellParent ? cellParent->GetComponentInParent<MoneyForSkinViewLogic>() : nullptr;
  context->viewLogicFrom = engine::Handle<Orv::BaseViewLogic>(origin);
  context->isFocus = true;
  context->slotId = mCellData.slotId;
  context->curCosplayId = mCellData.skinId;
  context->curConsumeNum = mCellData.price;
  context->curConsumeType = mConsumyType;
  context->isPreview = !mCanBuy;
  context->groupId = Data->configId;
  context->unlockCount = Data->unlockCount;
  context->switchMapSource = static_cast<int>(SwitchMapSource::Star);
  const std::string skinText = std::to_string(mCellData.slotId) + "|" + std::to_string(mCellData.skinId);
  const int theme = Data->configId;
  const bool diamonds = mConsumyType == CosplayConsumeType::CCT_MONEY;
  // The preview button's opening closes its preview report, whether or not the skin could be bought.
  context->closeCallBack = [preview, theme, skinText, diamonds](int tag) {
    if (preview) MoneyForSkinItemLogic::EventDotMoneyForSkinItem(4, theme, skinText);
    // The shop comes back only for tag 0 and a price not in CCT_MONEY; in other cases the callback
    // leaves it closed.
    if (tag == 0 && !diamonds) MoneyForSkinViewLogic::Show(0);
  };
  // Kind 5 is sent when the chooser is opened to buy, before any purchase has been made.
  if (preview) MoneyForSkinItemLogic::EventDotMoneyForSkinItem(3, theme, skinText);
  else MoneyForSkinItemLogic::EventDotMoneyForSkinItem(5, theme, skinText);
  Orv::EventManager::Instance().DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::MoneyForSkinPreviewCloseMainUI), 0);
  CosplayChoseViewLogic::Open(context);
  MainPopManager::Instance().SetMarkPopState(true);
}
