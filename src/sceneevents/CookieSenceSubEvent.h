#pragma once
// A live sub-event of a restaurant scene event: its id, row, area, way point, the dish of a guest
// sub-event and the lent guest's body. Held by the scene event model's live list (shared with its bubble
// and the guest's AI); never saved.
#include <cstdint>
#include <string>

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

  // The dish's name key when a dish is set, else the row's.
  std::string GetName() const;
  // The dish picture when a dish is set; else the row's view icon (view) or town bubble icon.
  std::string GetIcon(bool view) const;
  int GetProsperity() const;
  int Type() const;

  void Dispose() {
    SubEventId = 0;
    SubEventVo = nullptr;
    AreaId = 0;
    TownPoint = nullptr;
    cookbookVo = nullptr;
    character = nullptr;
  }
};
