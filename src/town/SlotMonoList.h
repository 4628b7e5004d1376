#pragma once
// On a direct child of an area template: the slots of that area, one entry per slot with its anchor
// (the object under which the slot's look lives) and the local positions of its skin button and camera
// focus point. specailAreaID_LowPolygonLayer, when 1 or more, is the area object's sibling position
// (1-based) instead of the area number.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"

struct SlotMonoData {
  int32_t slotID = 0;
  engine::Handle<engine::GameObject> slotPosTran;
  engine::Vector3 cosplayImgLocalPosition{};
  engine::Vector3 cameraLocalPosition{};
  engine::Handle<engine::GameObject> cosplayPosImageTran;  // set at run time

  engine::Vector3 ConverLocalToWold_Camera() const;
  engine::Vector3 ConverLocalToWold_CosplayImg() const;

  YELVO_RECORD(SlotMonoData, slotID, slotPosTran, cosplayImgLocalPosition, cameraLocalPosition)
};

class SlotMonoList : public engine::Component {
 public:
  int32_t specailAreaID_LowPolygonLayer = 0;
  std::vector<SlotMonoData> SlotMonoDataList;

  // True when the name contains some entry's anchor name without its first four characters.
  bool isContainsSlot(const std::string& name) const;

  YELVO_FIELDS(SlotMonoList, engine::Component, specailAreaID_LowPolygonLayer, SlotMonoDataList)
};
