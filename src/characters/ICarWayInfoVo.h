#pragma once
// A row of the car-way table (StoryDataManager's carWayInfoMap, by "id"): a way a spawned car drives,
// from BornPoint to ToPoint in MoveTime seconds playing AniName, and the ways it must not share a round
// with (RejectWay, names joined by ";"). Points are "x;y;z" texts (CarManage::GetVecPointByStr).
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class ICarWayInfoVo : public IStoryBaseData {
 public:
  int32_t ID = 0;
  std::string WayName;
  std::string RejectWay;
  std::string BornPoint;
  std::string ToPoint;
  float MoveTime = 0;
  std::string AniName;

  YELVO_FIELDS(ICarWayInfoVo, IStoryBaseData, ID, WayName, RejectWay, BornPoint, ToPoint, MoveTime, AniName)
};
