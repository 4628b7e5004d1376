#pragma once
// A row of the map-area table "TownMap": id is the map (town) the area belongs to; the first row of a
// town (area 0) stands for the whole map (its base map part, camera rectangle and zoom limit). isUnLock
// starts as defalutUnLock and turns true when the area opens; it is never saved.
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/Fields.h"

enum class AreaUnLockType : int { None = 0, ProsperityLevel = 1, TaskDay = 2 };

class ITownMapArea : public IStoryBaseData {
 public:
  static constexpr const char* bigMap = "TownMap_";
  static constexpr const char* mapPart = "_area_";
  static constexpr char flag = ';';

  int32_t areaID = 0;
  AreaUnLockType unlockType = AreaUnLockType::None;
  int32_t unlockNumber = 0;
  int32_t aiAreaID = 0;
  float maxCameraScale = 0;
  std::string cameraMoveRect;  // "x;y;width;height" in world units
  int32_t enterMapPosSlotID = 0;
  int32_t enterAreaPosSlotID = 0;
  int32_t prosperityPlus = 0;
  int32_t hotUpdateArea = 0;  // 1: the area needs the downloadable assets
  bool defalutUnLock = false;
  bool isUnLock = false;

  // "TownMap_" + id, cached.
  const std::string& GetMapName();
  // "TownMap_" + id + "_area_" + areaID, cached.
  const std::string& GetAreaName();
  // The parsed camera rectangle; parsed again while it is all zeros. A text of any count but four
  // numbers (or a piece that is no number) is a data error: logged, the rectangle stays zero.
  engine::Rect GetCameraMoveRect();

  YELVO_FIELDS(ITownMapArea, IStoryBaseData, areaID, unlockType, unlockNumber, aiAreaID, maxCameraScale, cameraMoveRect,
               enterMapPosSlotID, enterAreaPosSlotID, prosperityPlus, hotUpdateArea, defalutUnLock, isUnLock)

 private:
  std::string mapName;
  std::string areaName;
  engine::Rect cameraMoveRectData{};
};
