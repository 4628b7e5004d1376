#pragma once
// A card of the older slot shop (layout part of "NpcEmployNpcSlotShopView", copied once per offer): the
// NPC's picture, occupation text and icon, the put-in or buy button with the price item's icon, and a "new"
// badge while the staff model announces this NPC for its occupation (the announcement is taken back as
// soon as the card shows). Its hire waits for the shop's exit motion; for a slot of another town the town
// map switches first. A refused payment opens the item shop over the slot shop.
#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurant/INPCEmployShopVO.h"
#include "ui/BaseViewLogic.h"

class NpcEmployNpcSlotShopViewLogic;

class NpcEmployNpcSlotShowItemLogic : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::GameObject> npcShopItemBase, newIcon;
  engine::Handle<engine::Image> imgPortrait, imgOcc, imgPrice;
  engine::Handle<engine::Text> lbOcc, lbPrice, lbNew;
  engine::Handle<engine::Button> btnReplace, btnBuy;

  INPCEmployShopVO npcShopVO;
  int npcSlotID = -1;
  engine::Handle<NpcEmployNpcSlotShopViewLogic> shop;

  void SetData(const INPCEmployShopVO& offer, int slotId, int index, NpcEmployNpcSlotShopViewLogic* owner);
  void OnClickReplace();
  void OnClickBuy();

  YELVO_FIELDS(NpcEmployNpcSlotShowItemLogic, Orv::BaseViewLogic, npcShopItemBase, newIcon, imgPortrait, imgOcc, imgPrice,
               lbOcc, lbPrice, lbNew, btnReplace, btnBuy)

 private:
  void Hire();
  void ChangeAfterExit();
};
