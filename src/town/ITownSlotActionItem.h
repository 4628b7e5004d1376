#pragma once
// A row of the slot action table "TownSlotActionList". For now it holds the fields the core services
// read; its feature adds the rest.
#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"
#include "town/SlotAtionCmd.h"

class ITownSlotActionItem : public IStoryBaseData {
 public:
  SlotAtionCmd actionCmd = SlotAtionCmd::None;

  YELVO_FIELDS(ITownSlotActionItem, IStoryBaseData, actionCmd)
};
