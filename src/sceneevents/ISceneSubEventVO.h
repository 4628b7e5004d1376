#pragma once
// A row of the scene sub-event table "SceneSubEvent", keyed by type (the first row of a type is the one
// used): its name and pictures, the prosperity it shows, the seconds it takes off the event, the energy
// it costs and the action the event waiter plays for it.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class ISceneSubEventVO {
 public:
  int32_t id = 1;
  std::string name = "SubEvents";  // text key
  int32_t type = 1;                // 1 and 2 guests; every other type a spot
  std::string bubbleIcon;          // sprite of the town bubble
  std::string icon;                // sprite of the sub-event view
  int32_t prosperity = 3;
  int32_t time = 3;
  int32_t energy = 3;
  int32_t action = 11;

  static bool IsGuestType(int t) { return t == 1 || t == 2; }

  YELVO_RECORD(ISceneSubEventVO, id, name, type, bubbleIcon, icon, prosperity, time, energy, action)
};
