#pragma once
// The payload of START_STORY and END_STORY: the story's id and whether it was ended by force. On the
// event bus it travels as the plain list [storyId, isForceEnd].
#include <cstdint>

#include "engine/scene/EventData.h"

struct EndStoryParams {
  int32_t storyId = -1;
  bool isForceEnd = false;

  engine::EventData ToEventData() const { return engine::EventData::List{engine::EventData(storyId), engine::EventData(isForceEnd)}; }
  static EndStoryParams FromEventData(const engine::EventData& data) {
    EndStoryParams p;
    const auto& list = data.AsList();
    if (list.size() != 2) return p;
    p.storyId = list[0].AsInt(-1);
    p.isForceEnd = list[1].AsBool();
    return p;
  }
};
