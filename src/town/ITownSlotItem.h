#pragma once
// A row of the per-town slot tables "TownSlotList" + town id: id is the slot id (its town is id / 1000);
// aiAreaID 0 or less for none. themePre names the slot's templates and scene objects.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

enum class ITownSlotType : int {
  None = 0, Chair = 1, Table = 2, Wall = 3, Refrigerator = 4, KnifeAndFork = 5, MicrowaveOven = 6, Floor = 7,
  FlowerBed = 8, Awning = 9, Door = 10, Painting = 11, SlotMenu = 12, Carpet = 13, Kennel = 14, Indicator = 15,
  Flowerpot = 16, Vase = 17, Electric = 18, Cabinet = 19, Shelf = 20, Weeds = 21, Carton = 22, WalkDoor = 23,
  Kitchen_sundries = 24, Kitchen_cook = 25, kitchen_console = 26, Kitchen_fan = 27, Kitchen_gas = 28,
  Kitchen_oven = 29, Kitchen_robam = 30, Kitchen_sink = 31, Kitchen_trash = 32, Kitchen_window = 33,
  Kitchen_gutter = 34, Open_hall_door = 35, Scene_sculpture_or_scence = 36, Hall_Jukebox = 37,
  SpecialHandle_UnLockArea = 100, SpecialHandle_CreateSpecialSlot = 200, SpecialHandle_TownClear = 300,
  SpecialHandle_PuzzlePass = 301,
};

// A slot's link table: the tapped object's names -> (other slot id -> its objects to animate; none: the
// object named after that slot's themePre).
using SlotLinkTable = std::map<std::vector<std::string>, std::map<int, std::optional<std::vector<std::string>>>>;

class ITownSlotItem : public IStoryBaseData {
 public:
  std::string name;
  std::string themePre;
  ITownSlotType slotType = ITownSlotType::None;
  std::string buildEffect;
  std::string overEffect;
  std::string linkAction;
  int32_t specialLogic = 0;  // an ITownSlotType choosing the special handler; below 1 none
  int32_t clickEffect = 0;
  int32_t aiAreaID = 0;
  int32_t cosplayTag = 0;
  // Parsed linkAction, filled by the slot manager the first time the slot is set up.
  std::optional<SlotLinkTable> linkDic;

  YELVO_FIELDS(ITownSlotItem, IStoryBaseData, name, themePre, slotType, buildEffect, overEffect, linkAction,
               specialLogic, clickEffect, aiAreaID, cosplayTag)
};
