/*
 * Fills one offer card and carries its hire through to the staff swap. A buy tap has to pay first,
 * while a replace tap goes straight to Hire; from there both take the same path. Hire switches the
 * town map when the slot lies in another town, then ChangeAfterExit records the hire and hands the
 * swap to the shop's closing as a callback. The offer and slot id stored by SetData feed all these
 * steps, so it must run before any tap.
 */
#include "restaurant/employ/NpcEmployNpcSlotShowItemLogic.h"

#include <string>

#include "characters/ICharacterItem.h"
#include "core/EventManager.h"
#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "home/RedPointConditionType.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/employ/NpcEmployNewShopItemLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotShopViewLogic.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"

namespace {
void SlotCardShow(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
void SlotCardSprite(Orv::BaseViewLogic* owner, engine::Image* image, const std::string& name) {
  // An empty name or a sprite that fails to load leaves the image as it was.
  if (!owner || !image || name.empty()) return;
  if (const engine::Sprite* s = owner->Load<engine::Sprite>(name)) image->sprite = *s;
}
}  // namespace

void NpcEmployNpcSlotShowItemLogic::SetData(const INPCEmployShopVO& offer, int slotId, int index,
                                            NpcEmployNpcSlotShopViewLogic* owner) {
  npcShopVO = offer;
  npcSlotID = slotId;
  shop = owner;
  if (engine::GameObject* base = npcShopItemBase.Get()) base->set_name("npcShopItemBase_" + std::to_string(index));
  if (engine::Button* b = btnReplace.Get()) b->gameObject().set_name("npcShopItemBtnReplace_" + std::to_string(index));
  const INpcItem* row = StoryDataManager::GetInstance().NpcMap.GetItem(offer.NpcID);
  const ICharacterItem* cha = row ? StoryDataManager::GetInstance().GetCharacterById(row->CharacterID) : nullptr;
  // An offer whose NPC has no row falls back to occupation 0 and keeps the template's portrait,
  // since the name passed below is then empty.
  const int occ = row ? row->occupationType : 0;
  SlotCardSprite(owner, imgPortrait.Get(), cha ? cha->potraitName : "");
  LocalizedLang::SetUITextLocalization(lbOcc.Get(), "NPC_EMPLOY_OCC_NAME_" + std::to_string(occ));
  SlotCardSprite(owner, imgOcc.Get(), "ui_npcEmploy_occ_icon_" + std::to_string(occ));
  // Both buttons go off first, so whatever state the template was saved in, just the one chosen
  // below is shown.
  SlotCardShow(btnReplace.Get(), false);
  SlotCardShow(btnBuy.Get(), false);
  if (NpcEmployNewShopItemLogic::IsFreeOffer(offer)) {
    SlotCardShow(btnReplace.Get(), true);
  } else {
    SlotCardShow(btnBuy.Get(), true);
    if (engine::Text* price = lbPrice.Get()) price->set_text(std::to_string(offer.ConsumeNum));
    if (const IItemVO* item = StaticDataManager::GetInstance().GetIItemVOByItemId(offer.ConsumeType))
      SlotCardSprite(owner, imgPrice.Get(), item->icon);
  }
  NPCEmployModel* model = ObjectManager::GetInstance().npcEmployModel.get();
  // The answer is kept in a local because the announcement is removed further down, after which
  // the model could no longer be asked.
  const bool announced = model && model->HasRedPoint_Activity_newNpcOfNpc(occ, offer.NpcID);
  if (engine::GameObject* badge = newIcon.Get()) badge->SetActive(announced);
  if (announced) {
    LocalizedLang::SetUITextLocalization(lbNew.Get(), "UI_Common_New");
    model->RemoveRedPointNpc_Activity(occ, offer.NpcID);
  }
}

void NpcEmployNpcSlotShowItemLogic::OnClickReplace() { Hire(); }

void NpcEmployNpcSlotShowItemLogic::OnClickBuy() {
  // Payment comes before the hire, and a refusal returns with the slot unchanged.
  if (!NpcEmployNewShopItemLogic::Pay(npcShopVO)) {
    // The item shop opens over the slot shop, which stays.
    NpcEmployNewShopItemLogic::OpenShortageShop(npcShopVO.ConsumeType);
    return;
  }
  // Hire can close the shop that holds this card, so the event is built from a copy and not from
  // the member. An offer with a ConsumeNum of 0 reports nothing.
  const INPCEmployShopVO offer = npcShopVO;
  Hire();
  if (offer.ConsumeNum > 0) AnalyticInit::OnEvent("g_NPCEmployee", NpcEmployNewShopItemLogic::BuyJson(offer));
}

void NpcEmployNpcSlotShowItemLogic::Hire() {
  const INPCEmploySlotVO* slot = StaticDataManager::GetInstance().NPCEmploySlotList.GetItem(npcSlotID);
  TownModel* towns = ObjectManager::GetInstance().townModel.get();
  // Without a slot row or a town model the switch is skipped and the hire goes on at once.
  if (slot && towns && slot->MapID != TownMapCtrl::GetCurTownMapID()) {
    // The callback runs when the map switch is done, by which time the card may be gone, so it
    // holds a handle and checks it instead of capturing the raw pointer.
    const engine::Handle<NpcEmployNpcSlotShowItemLogic> self(this);
    towns->OpenTownMapByTownID(slot->MapID, [self] {
      if (NpcEmployNpcSlotShowItemLogic* card = self.Get()) card->ChangeAfterExit();
    }, SwitchMapSource::NPCEmploy);
    return;
  }
  ChangeAfterExit();
}

void NpcEmployNpcSlotShowItemLogic::ChangeAfterExit() {
  const INPCEmploySlotVO* slot = StaticDataManager::GetInstance().NPCEmploySlotList.GetItem(npcSlotID);
  const int area = slot ? slot->RangeID : 0;
  const int current = NpcEmployNewShopItemLogic::RecordHire(npcSlotID, npcShopVO.NpcID);
  // A result above 0 stands for staff being replaced. With 0, both events go out before the shop
  // starts to close, and the swap later gets false for its two flags.
  if (current <= 0) {
    Orv::EventManager::Instance().DispatchEvent(UserEventType::NPC_EMPLOY_VIEW_EVENT,
                                                static_cast<int>(NpcEmployViewState::State_Close));
    Orv::EventManager::Instance().DispatchEvent(UserEventType::RED_POINT,
                                                static_cast<int>(RedPointConditionType::Condition_HasNewNpcSlot));
  }
  // The swap may run after the card is gone, so the lambda captures plain values and nothing of
  // the card.
  const int slotId = npcSlotID, npc = npcShopVO.NpcID;
  auto change = [slotId, current, area, npc] {
    NpcEmployNewShopItemLogic::SwapStaff(slotId, current > 0, area, current, npc, current > 0);
  };
  NpcEmployNpcSlotShopViewLogic* owner = shop.Get();
  // With no shop to close there is no exit to wait for, so the swap runs right away.
  if (!owner) {
    change();
    return;
  }
  owner->CloseViewAin(engine::Action::Forever(change, "NpcEmployNpcSlotShowItemLogic.Change"), false);
}
