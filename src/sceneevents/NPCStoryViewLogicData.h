#pragma once
// What the NPC story pop-up is opened with: the NPC character, the dishes offered for feeding (the
// first two are used), whether the NPC has an order already (hides feeding) and where the coin reward
// of feeding starts its flight (none: the dish's reward label).
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "ui/ViewData.h"

class ICookBookVO;

class NPCStoryViewLogicData : public Orv::ViewData {
 public:
  int _characterID = 3;
  std::vector<const ICookBookVO*> cookbookVOList;  // rows of the recipe table, which lives for the run
  bool orderState = false;
  engine::Handle<engine::Transform> npcTransform;
};
