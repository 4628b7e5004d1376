#pragma once
// A live sub-event of a restaurant scene event: its row, area, way point, dish and the lent guest's body.
// Least form: the scene events that create and run these come with their feature; the NPC states read
// the fields and the population manager hands it to an NPC (NpcAiBase::CurSubEvent).
#include <cstdint>

#include "engine/scene/Object.h"

class CharacterBase;
class ICookBookVO;
class ISceneSubEventVO;
class ITownMapPathPoint;

class CookieSenceSubEvent {
 public:
  int32_t SubEventId = 0;
  const ISceneSubEventVO* SubEventVo = nullptr;  // type 1 and 2: guest-and-dish sub-events
  int32_t AreaId = 0;
  const ITownMapPathPoint* TownPoint = nullptr;
  const ICookBookVO* cookbookVo = nullptr;
  engine::Handle<CharacterBase> character;

  void Dispose() {
    SubEventId = 0;
    SubEventVo = nullptr;
    AreaId = 0;
    TownPoint = nullptr;
    cookbookVo = nullptr;
    character = nullptr;
  }
};
