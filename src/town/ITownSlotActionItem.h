#pragma once
// A row of the slot action table "TownSlotActionList": the id older saved commands carry, the clip name or
// template suffix (action) of a code, and the code.
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"
#include "town/SlotAtionCmd.h"

class ITownSlotActionItem : public IStoryBaseData {
 public:
  std::string action;
  SlotAtionCmd actionCmd = SlotAtionCmd::None;

  YELVO_FIELDS(ITownSlotActionItem, IStoryBaseData, action, actionCmd)
};
