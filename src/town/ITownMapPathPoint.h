#pragma once
// A row of the per-town path point tables "TownMapPoint" + town id: one way point of the restaurant paths.
#include <cstdint>
#include <vector>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/MathTypes.h"

// An action played at a way point.
struct ActionInfo {
  int32_t ActionId = 0;
  int32_t DiglogId = 0;
  float PlayTime = 0;
  YELVO_RECORD(ActionInfo, ActionId, DiglogId, PlayTime)
};

class ITownMapPathPoint : public IStoryBaseData {
 public:
  engine::Vector3 Point{};
  float RotationAngle = 0;  // degrees; 0 keeps the facing
  std::vector<int32_t> ToPoint;
  std::vector<int32_t> ActionType;
  std::vector<ActionInfo> ActionInfoList;
  int32_t SlotId = 0;
  int32_t AggregateId = 0;  // points sharing a value above 0 count as one place

  YELVO_FIELDS(ITownMapPathPoint, IStoryBaseData, Point, RotationAngle, ToPoint, ActionType, ActionInfoList, SlotId,
               AggregateId)
};
