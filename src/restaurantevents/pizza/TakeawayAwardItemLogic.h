#pragma once
// A reward of the selected order in the pizza screen's details panel: icon, "x" and the count (yellow
// while the double-reward mark runs) and, for a timed item, its hours. A clone set up by
// InitAwardItemData; TakeawayOrderFinishItemLogic is the same cell in the finished order's flight.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"

class TakeawayAwardItemLogic : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::GameObject> ItemNode, TimerGo;
  engine::Handle<engine::Image> ImgIcon;
  engine::Handle<engine::Text> LabNum, TimerGoText;

  // The icon of an item: the small gem and coin pictures, else the item table's icon ("" when unknown).
  static std::string IconName(int32_t itemId);
  // The count's text and colour and the icon at its natural size times `iconScale`.
  static void ShowItem(Orv::BaseViewLogic& cell, engine::Image* icon, engine::Text* count, const ItemVO& item,
                       bool isDouble, float iconScale);

  void InitAwardItemData(const ItemVO* item, bool isDouble);

  YELVO_FIELDS(TakeawayAwardItemLogic, Orv::BaseViewLogic, ItemNode, TimerGo, ImgIcon, LabNum, TimerGoText)
};
