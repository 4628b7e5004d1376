#pragma once
// A row of the NPC greeting table "NpcGreet": one greeting of an NPC character, shown as it stands.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class INPCStoryGreetVO {
 public:
  int32_t id = 0;
  int32_t CharacterID = 3;
  std::string key;

  YELVO_RECORD(INPCStoryGreetVO, id, CharacterID, key)
};
