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
  // The count's text and colour and the icon at its natural size times `iconScale`, scaled further down
  // to fit `box` (the layout's size of the icon) when its picture is larger.
  static void ShowItem(Orv::BaseViewLogic& cell, engine::Image* icon, engine::Text* count, const ItemVO& item,
                       bool isDouble, float iconScale, engine::Vector2 box);
  // The layout's size of a cell's icon, kept in `kept` from the first call (before a picture resizes it).
  static engine::Vector2 IconBox(engine::Image* icon, engine::Vector2& kept);

  void InitAwardItemData(const ItemVO* item, bool isDouble);

 private:
  engine::Vector2 iconBox{};

  YELVO_FIELDS(TakeawayAwardItemLogic, Orv::BaseViewLogic, ItemNode, TimerGo, ImgIcon, LabNum, TimerGoText)
};
