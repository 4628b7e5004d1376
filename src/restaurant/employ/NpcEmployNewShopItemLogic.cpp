/*
 * Fills one hire card from its offer and carries out the hire when a button is tapped. The put-in
 * button goes straight to ChoseNpc, while the buy button goes through Pay first and turns to the
 * item shop on a refusal. ChoseNpc records the NPC in the slot, closes the owning view and swaps
 * the staff in the restaurant. The record comes before the events are sent, since the slot cells
 * that hear them read the NPC from the staff model.
 */
#include "restaurant/employ/NpcEmployNewShopItemLogic.h"

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "characters/ICharacterItem.h"
#include "engine/base/Log.h"
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/tween/Tweens.h"
#include "home/RedPointConditionType.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "player/EItemChgReason.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/NpcManager.h"
#include "restaurant/NpcModel.h"
#include "shop/ShopViewLogic.h"
#include "story/views/StoryTools.h"
#include "ui/ViewManager.h"

namespace {
const INpcItem* CardNpcRow(int npcId) { return StoryDataManager::GetInstance().NpcMap.GetItem(npcId); }
int CardItemCount(int id) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  return items ? items->GetItemNum(id) : 0;
}
void CardShow(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
void CardDispatch(UserEventType tag, int payload) { Orv::EventManager::Instance().DispatchEvent(tag, payload); }
}  // namespace

// hasOffer marks a card that was filled from an offer; OnClickBuy ignores a card without it.
std::vector<NpcEmployNewShopItemData> NpcEmployNewShopItemLogic::Cards(const std::vector<INPCEmployShopVO>& offers,
                                                                     int slotId) {
  std::vector<NpcEmployNewShopItemData> cards;
  for (const INPCEmployShopVO& offer : offers) {
    NpcEmployNewShopItemData card;
    card.npcShopVO = offer;
    card.hasOffer = true;
    card.npcSlotID = slotId;
    cards.push_back(card);
  }
  return cards;
}

// Ownership wins over the price, so an owned NPC offered for 500 still counts as free. An unowned
// one needs both a price below 1 and unlock type 3; at price 0 with another unlock type it gets
// the buy button, and Pay then takes nothing.
bool NpcEmployNewShopItemLogic::IsFreeOffer(const INPCEmployShopVO& offer) {
  if (offer.isNpcUnlock()) return true;
  const INpcItem* row = CardNpcRow(offer.NpcID);
  return offer.ConsumeNum < 1 && row && row->unlockType == 3;
}

void NpcEmployNewShopItemLogic::Init() {
  gameObject().SetActive(true);
  updateView();
}

void NpcEmployNewShopItemLogic::updateView() {
  Orv::BaseViewLogic* owner = parentLogic().Get();
  const INPCEmployShopVO& offer = data().npcShopVO;
  const INpcItem* row = CardNpcRow(offer.NpcID);
  // Without its NPC row the card is left as it was, with neither pictures nor buttons updated.
  if (!row) {
    engine::Debug::LogWarning("NpcShop: offer " + std::to_string(offer.ID) + " names NPC " + std::to_string(offer.NpcID) +
                              ", which NpcList lacks");
    return;
  }
  const ICharacterItem* cha = StoryDataManager::GetInstance().GetCharacterById(row->CharacterID);
  if (owner) {
    if (engine::Image* bg = imageHeadBg.Get())
      if (const engine::Sprite* s = owner->Load<engine::Sprite>(row->PicPortrait + "_bg")) bg->sprite = *s;
    if (engine::Image* h = imageHead.Get())
      if (const engine::Sprite* s = owner->Load<engine::Sprite>(row->PicPortrait)) h->sprite = *s;
  }
  LocalizedLang::SetUITextLocalization(occ_lbOcc.Get(), "NPC_EMPLOY_OCC_NAME_" + std::to_string(row->occupationType));
  if (engine::Text* name = occ_lbName.Get()) name->set_text(cha ? StoryTools::ParseDialogText(cha->gameName) : "");
  engine::Component* freeMark = Free.Get() ? &Free->transform() : nullptr;
  // The free mark and both buttons are hidden first, so a card filled again with another offer
  // keeps no button from the earlier one.
  CardShow(freeMark, false);
  CardShow(btn_replace.Get(), false);
  CardShow(btn_shop.Get(), false);
  if (IsFreeOffer(offer)) {
    CardShow(freeMark, true);
    CardShow(btn_replace.Get(), true);
  } else {
    CardShow(btn_shop.Get(), true);
    if (engine::Text* price = lbCoinNum.Get()) price->set_text(std::to_string(offer.ConsumeNum));
    // Any price item other than kDiamond gets the coin picture.
    if (engine::Image* mark = imageCoin.Get(); mark && owner)
      if (const engine::Sprite* s = owner->Load<engine::Sprite>(offer.ConsumeType == kDiamond ? "ui_hire_diamond" : "ui_hire_coin"))
        mark->sprite = *s;
  }
  LocalizedLang::SetUITextLocalization(lbReplace.Get(), "NPC_EMPLOY_Shop_Replace");
}

void NpcEmployNewShopItemLogic::OnClickReplace() {
  engine::Debug::Log("ClickReplace");
  ChoseNpc();
}

// Takes the price first and unlocks the NPC after it, so a refused payment returns with the NPC
// still not owned. A missing inventory counts as a refusal when there is a price, while a free
// offer needs no inventory at all.
bool NpcEmployNewShopItemLogic::Pay(const INPCEmployShopVO& offer) {
  if (offer.ConsumeNum > 0) {
    // Nothing to pay below 1: such an offer is put in as it stands, never sent to the item shop as a shortage.
    ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
    if (!items || items->ChangeItemNum(offer.ConsumeType, -offer.ConsumeNum, EItemChgReason::None, true) < 0) return false;
    items->UseItem(offer.ConsumeType, offer.ConsumeNum, EItemChgReason::None, InfoReportSource::UINpcEmploy, 0);
  }
  if (NpcModel* npcs = ObjectManager::GetInstance().npcModel.get()) npcs->UnlockNpc(offer.NpcID);
  return true;
}

// A shortage of coins or diamonds picks its own entry way; any other price item opens the shop as
// a plain visit.
void NpcEmployNewShopItemLogic::OpenShortageShop(int consumeType) {
  auto shop = std::make_shared<ShopViewData>();
  shop->enterWay = consumeType == kCoin      ? EnterShopViewWay::CoinNotEnough
                   : consumeType == kDiamond ? EnterShopViewWay::MoneyNotEnough
                                             : EnterShopViewWay::Initiative_Enter;
  Orv::ViewManager::Instance().ShowView<ShopViewLogic>(shop, Orv::ViewManager::ViewLayer::NORMAL, false);
}

int NpcEmployNewShopItemLogic::RecordHire(int slotId, int npcId) {
  NPCEmployModel* model = ObjectManager::GetInstance().npcEmployModel.get();
  if (!model) return 0;
  // The slot's present NPC is read before the next line overwrites it. It decides the report's
  // type here, and the caller needs it to know whom to remove from the restaurant.
  const int current = model->GetOneNpcSlotStateVO(slotId).npcID;
  model->SetNpcSlotUnlock(slotId, true, npcId);
  _Event_SetNpc(slotId, npcId, current <= 0);
  return current;
}

// Removes the old NPC, if there was one, before adding the new one to the same area. The events
// differ by case: a replacement brings the hiring screen back and refreshes the slot's cell,
// whereas a first hire closes the hiring screen and rechecks the red point for new slots.
void NpcEmployNewShopItemLogic::SwapStaff(int slotId, bool hadNpc, int areaId, int currentNpcId, int newNpcId, bool events) {
  NpcManager& npcs = NpcManager::Instance();
  if (hadNpc) npcs.RemoveServiceNpc(areaId, currentNpcId);
  npcs.AddServiceNpc(areaId, newNpcId, true);
  npcs.FocusToNpc(newNpcId, 0.01f, -1, static_cast<int>(engine::tween::Ease::OutCirc), {});
  if (events && hadNpc) {
    CardDispatch(UserEventType::NPC_EMPLOY_VIEW_EVENT, static_cast<int>(NpcEmployViewState::State_Show));
    CardDispatch(UserEventType::NPC_EMPLOY_INFO_Update, slotId);
  } else if (events) {
    CardDispatch(UserEventType::NPC_EMPLOY_VIEW_EVENT, static_cast<int>(NpcEmployViewState::State_Close));
    CardDispatch(UserEventType::RED_POINT, static_cast<int>(RedPointConditionType::Condition_HasNewNpcSlot));
  }
  // The callback captures nothing of the card, because the owner is closed before this runs and
  // the card may be gone a second later. The view manager is checked for the same reason when the
  // game is shutting down.
  engine::tween::DelayedCall(kMaskRelease, std::function<void()>([] {
    if (Orv::ViewManager::Exists()) Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  }), true);
}

void NpcEmployNewShopItemLogic::OnClickBuy() {
  if (!data().hasOffer) return;
  // A copy is taken because the offer is read again after ChoseNpc has closed the owner.
  const INPCEmployShopVO offer = data().npcShopVO;
  if (!Pay(offer)) {
    _closeNoMoneyViewAndShopView();
    return;
  }
  ChoseNpc();
  // Comes after the hire, so the slot-use report goes out before the purchase report. A price of 0
  // or below is not reported as a purchase.
  if (offer.ConsumeNum > 0) _Event_Buy(offer);
}

void NpcEmployNewShopItemLogic::_closeNoMoneyViewAndShopView() {
  CardDispatch(UserEventType::NPC_EMPLOY_VIEW_EVENT, static_cast<int>(NpcEmployViewState::State_Close));
  CloseOwner();
  OpenShortageShop(data().npcShopVO.ConsumeType);
}

void NpcEmployNewShopItemLogic::CloseOwner() {
  if (Orv::BaseViewLogic* owner = parentLogic().Get()) Orv::ViewManager::Instance().CloseView(&owner->gameObject(), false);
}

void NpcEmployNewShopItemLogic::ChoseNpc() {
  const int slotId = data().npcSlotID;
  const int newNpc = data().npcShopVO.NpcID;
  const int current = RecordHire(slotId, newNpc);
  // An unknown slot gives area 0. A current NPC of 0 or below means that there is nobody to
  // remove.
  const INPCEmploySlotVO* slot = StaticDataManager::GetInstance().NPCEmploySlotList.GetItem(slotId);
  ChangeNpc(current > 0, slot ? slot->RangeID : 0, current, newNpc);
}

void NpcEmployNewShopItemLogic::ChangeNpc(bool hadNpc, int areaId, int currentNpcId, int newNpcId) {
  CloseOwner();
  SwapStaff(data().npcSlotID, hadNpc, areaId, currentNpcId, newNpcId, true);
}

// The type is 1 for a hire into an empty slot and 2 for a replacement. A slot without a row
// reports map, area and occupation as 0.
std::string NpcEmployNewShopItemLogic::SlotUseJson(int slotId, int npcId, bool wasEmpty) {
  const INPCEmploySlotVO* slot = StaticDataManager::GetInstance().NPCEmploySlotList.GetItem(slotId);
  engine::json::Value p = engine::json::Value::object();
  p["slot_use_id"] = slotId;
  p["slot_use_map"] = slot ? slot->MapID : 0;
  p["slot_use_area"] = slot ? slot->RangeID : 0;
  p["slot_use_occupation"] = slot ? slot->Occupation : 0;
  p["slot_use_npc_id"] = npcId;
  p["slot_use_type"] = wasEmpty ? 1 : 2;
  return engine::json::Dump(p);
}

// The counts are taken after the payment, so the earlier count is rebuilt by adding the price
// back: 700 coins left after a price of 300 gives 1000 before and 700 after. Only the price item
// is corrected this way, and a price in any other item leaves both "before" fields out.
std::string NpcEmployNewShopItemLogic::BuyJson(const INPCEmployShopVO& offer) {
  const INpcItem* row = CardNpcRow(offer.NpcID);
  const int coins = CardItemCount(kCoin), diamonds = CardItemCount(kDiamond);
  engine::json::Value p = engine::json::Value::object();
  p["npc_buy_id"] = offer.NpcID;
  p["npc_buy_occupation"] = row ? row->occupationType : 0;
  p["npc_buy_cost_type"] = offer.ConsumeType;
  p["npc_buy_cost_number"] = offer.ConsumeNum;
  if (offer.ConsumeType == kCoin) {
    p["npc_buy_coin_number_before"] = coins + offer.ConsumeNum;
    p["npc_buy_diamonds_num_before"] = diamonds;
  } else if (offer.ConsumeType == kDiamond) {
    p["npc_buy_coin_number_before"] = coins;
    p["npc_buy_diamonds_num_before"] = diamonds + offer.ConsumeNum;
  }
  p["npc_buy_coin_number_after"] = coins;
  p["npc_buy_diamonds_num_after"] = diamonds;
  return engine::json::Dump(p);
}

void NpcEmployNewShopItemLogic::_Event_SetNpc(int slotId, int npcId, bool wasEmpty) {
  AnalyticInit::OnEvent("g_NPCEmployee", SlotUseJson(slotId, npcId, wasEmpty));
}

void NpcEmployNewShopItemLogic::_Event_Buy(const INPCEmployShopVO& offer) { AnalyticInit::OnEvent("g_NPCEmployee", BuyJson(offer)); }
