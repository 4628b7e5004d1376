#pragma once
// A row of the AI action table "ChaAIAction": the character id and the action kind. For now it holds
// the fields the core services read; its feature adds the rest.
#include <cstdint>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class ICharacterAiActionItem : public IStoryBaseData {
 public:
  int32_t ChaID = 0;
  int32_t Type = 0;

  YELVO_FIELDS(ICharacterAiActionItem, IStoryBaseData, ChaID, Type)
};
