#pragma once
// A row of "StoryAudio": a sound the story player plays.
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class IStoryAudioItem : public IStoryBaseData {
 public:
  std::string audioPath;

  YELVO_FIELDS(IStoryAudioItem, IStoryBaseData, audioPath)
};
