#pragma once
// The way points of the town's restaurants, by dining room and point type (the event point is 18).
// Least form: the points are registered by whoever places them (the restaurant set-up, tests); a
// look-up of an unregistered point answers none.
#include <map>
#include <utility>

#include "engine/scene/GameObject.h"

class TownWayPointManager {
 public:
  static constexpr int EventPoint = 18;
  static TownWayPointManager& Instance();
  engine::GameObject* GetPointByDiningroodIdAndPointType(int diningRoomId, int pointType) const;
  void SetPoint(int diningRoomId, int pointType, engine::GameObject* point);

 private:
  std::map<std::pair<int, int>, engine::Handle<engine::GameObject>> points_;
};
