#pragma once
// One restaurant row of the staff hiring screen: the town's picture, names and staffing progress, and,
// once opened, its slot track below. The last row (map -1) only announces restaurants to come. A row of a
// locked town above map 1 refuses to open. Tutorial scripts address a row by its object names
// ("NpcEmployRestaurantItem_" + map, "restaurantBg_" + map).
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/NPCEmployModel.h"
#include "ui/BaseViewLogic.h"
#include "ui/IListItem.h"

class NpcEmployNpcSlotTableLogic;
class NpcEmployNpcSlotViewLogic;

class NpcEmployRestaurantItemLogic
    : public engine::Component,
      public Orv::IListItem<std::vector<INPCEmploySlotVO>, engine::Handle<Orv::BaseViewLogic>> {
 public:
  static constexpr float kWidth = 627;
  static constexpr float kClosedHeight = 300;
  static constexpr float kOpenExtra = 640;  // the row's picture, names and margin over the track

  engine::Handle<engine::Image> restaurantBg, progressPeopleNum;
  engine::Handle<engine::GameObject> restaurantNode, LineParent, trackTemplate;
  engine::Handle<engine::Text> lbCommingSoon, lbRestaurantName1, lbRestaurantName2, lbRestaurantName3,
      lbPeopleNumProgress;

  bool isShowRoomState = false;
  bool isPlayRoomAni = false;
  bool isCommingSoon = false;
  RestaurantType restType = RestaurantType::Restaurant_1;  // not read: the coming-soon row is told by its map id
  engine::Handle<NpcEmployNpcSlotTableLogic> RestaurantNpcSlotTableLogic;
  std::vector<float> ItemHeightList{kClosedHeight, kClosedHeight};

  // Staffed (unlocked with an NPC) of all slots.
  static std::pair<int, int> Progress(const std::vector<INPCEmploySlotVO>& slots);
  // The two title keys of a town (the second one for a locked town is "_title3").
  static std::pair<std::string, std::string> TitleKeys(int mapId, bool mapUnlocked);
  // The list's vertical position for a focus h pixels below the content's top; nothing below 800.
  static bool FocusPosition(float h, float contentHeight, float& position);

  void Init() override;
  void UpdateView();
  void OnClickRestaurant();
  void FocusNpcSlot(int slotId);
  int MapId() const { return data().empty() ? 0 : data().front().MapID; }
  NpcEmployNpcSlotViewLogic* Screen() const;

  YELVO_FIELDS(NpcEmployRestaurantItemLogic, engine::Component, restaurantBg, progressPeopleNum, restaurantNode,
               LineParent, trackTemplate, lbCommingSoon, lbRestaurantName1, lbRestaurantName2, lbRestaurantName3,
               lbPeopleNumProgress)

 private:
  void SetRowHeight(float h);
};
