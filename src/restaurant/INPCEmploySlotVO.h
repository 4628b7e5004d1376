#pragma once
// A row of the staff slot table "NpcSlot", keyed by Id: the town and area of the slot, the staff
// occupation it takes (numbered as CharacterAiType), the silhouette the hiring screen shows, its
// unlock rule (1 a task, Param the task id; 2 prosperity, Param the level named) and its default NPC.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class INPCEmploySlotVO {
 public:
  static constexpr int32_t IsUnlockType_Task = 1;
  static constexpr int32_t IsUnlockType_Prosperity = 2;

  int32_t Id = 0;
  int32_t MapID = 1;
  int32_t RangeID = 101;
  int32_t Occupation = 1;
  std::string shadow;
  int32_t ConditionType = 1;
  int32_t Param = 1;
  int32_t DefaultNpcId = -1;

  YELVO_RECORD(INPCEmploySlotVO, Id, MapID, RangeID, Occupation, shadow, ConditionType, Param, DefaultNpcId)
};
