#pragma once
// A row of "StoryEffect": an effect template the story player creates.
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class IStoryEffectItem : public IStoryBaseData {
 public:
  std::string effectPath;

  YELVO_FIELDS(IStoryEffectItem, IStoryBaseData, effectPath)
};
