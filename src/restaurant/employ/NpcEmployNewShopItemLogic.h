#pragma once
// A hire card (layout "NpcEmployNewShopItem"): one NPC offered for one staff slot, a list item of the staff
// book or the staff shop, which owns it (portraits load through the owner's loader, and a hire closes the
// owner at once). An owned NPC, or a free offer (price below 1 with unlock type 3), is put in with the
// put-in button; any other is bought with the buy button for its price and put in at once. A refused
// payment opens the item shop on the shortage's entry way instead. A hire records the NPC in the slot,
// swaps it into the restaurant, moves the camera onto it, tells the hiring screens, and frees the touch
// mask a second later (unscaled time). The price mark shows the price item (coin or diamond). Reports slot use and purchases ("g_NPCEmployee").
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurant/INPCEmployShopVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IListItem.h"

class NpcEmployNewShopItemData {
 public:
  INPCEmployShopVO npcShopVO;
  bool hasOffer = false;
  int32_t npcSlotID = 1;
};

class NpcEmployNewShopItemLogic : public engine::Component,
                                  public Orv::IListItem<NpcEmployNewShopItemData, engine::Handle<Orv::BaseViewLogic>> {
 public:
  static constexpr int kCoin = 1001;
  static constexpr int kDiamond = 1004;
  static constexpr float kMaskRelease = 1.0f;

  engine::Handle<engine::Image> imageHeadBg, imageHead, imageCoin;
  engine::Handle<engine::Text> occ_lbOcc, occ_lbName, lbReplace, lbCoinNum;
  engine::Handle<engine::Button> btn_replace, btn_shop;
  engine::Handle<engine::GameObject> Free;

  void Init() override;
  void updateView();
  void OnClickReplace();
  void OnClickBuy();
  void ChoseNpc();
  void ChangeNpc(bool hadNpc, int areaId, int currentNpcId, int newNpcId);
  void _Event_Buy(const INPCEmployShopVO& offer);
  // The slot-use report of a hire, with whether the slot was empty.
  static void _Event_SetNpc(int slotId, int npcId, bool wasEmpty);
  void _closeNoMoneyViewAndShopView();

  // The "g_NPCEmployee" texts of a hire into a slot and of a purchase (counts read now, after the payment).
  static std::string SlotUseJson(int slotId, int npcId, bool wasEmpty);
  static std::string BuyJson(const INPCEmployShopVO& offer);
  // The steps a hire shares with the older slot shop's cards.
  // Pays the offer (a price of 0 or below is free) and makes its NPC owned; false when the inventory refuses.
  static bool Pay(const INPCEmployShopVO& offer);
  // The item shop on the shortage's entry way of the price item.
  static void OpenShortageShop(int consumeType);
  // Records the NPC in the slot (seen) and reports the slot use; the slot's NPC before, 0 or less for none.
  static int RecordHire(int slotId, int npcId);
  // Swaps the staff in the restaurant, moves the camera onto the new one and, with events, tells the hiring
  // screens; the touch mask goes a second later (unscaled time).
  static void SwapStaff(int slotId, bool hadNpc, int areaId, int currentNpcId, int newNpcId, bool events);
  // One card per offer, for the slot.
  static std::vector<NpcEmployNewShopItemData> Cards(const std::vector<INPCEmployShopVO>& offers, int slotId);
  // Whether the offer is put in without paying: owned, or free to have.
  static bool IsFreeOffer(const INPCEmployShopVO& offer);

  YELVO_FIELDS(NpcEmployNewShopItemLogic, engine::Component, imageHeadBg, imageHead, imageCoin, occ_lbOcc, occ_lbName, lbReplace,
               lbCoinNum, btn_replace, btn_shop, Free)

 private:
  void CloseOwner();
};
