#include "restaurant/TownWayPointManager.h"

#include "engine/base/Singleton.h"

TownWayPointManager& TownWayPointManager::Instance() { return engine::Singleton<TownWayPointManager>::Instance(); }

engine::GameObject* TownWayPointManager::GetPointByDiningroodIdAndPointType(int diningRoomId, int pointType) const {
  auto it = points_.find({diningRoomId, pointType});
  return it == points_.end() ? nullptr : it->second.Get();
}

void TownWayPointManager::SetPoint(int diningRoomId, int pointType, engine::GameObject* point) {
  points_[{diningRoomId, pointType}] = point;
}
