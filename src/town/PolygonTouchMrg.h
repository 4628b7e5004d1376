#pragma once
// The town's touch picking. So far: the camera that renders the UI canvas and the game layer (stored by
// Init), the ignore switch of POLYGONTOUCH_IGNORE_CLICK, and the per-frame advance, which counts frames
// and notes its first call in Orv::CallTrace ("PolygonTouchMrg.Update"). InitPolygonTouch notes itself
// ("PolygonTouchMrg.InitPolygonTouch"); the pickable polygons come with the town's slots.
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"

class PolygonTouchMrg {
 public:
  static PolygonTouchMrg& Instance();
  static bool Exists();

  // Stores the game layer and the UI camera, and starts listening for the ignore switch.
  void Init(engine::GameObject* gameLayer, engine::Camera* uiCamera);
  void Update(float dt);
  // Builds the pickable polygons of the current town's slots (none until the town has slots).
  void InitPolygonTouch();
  void OnIgnoreClick(int tag, const engine::EventData& data);

  engine::Handle<engine::Camera> uiCamea;
  engine::Handle<engine::GameObject> gameLayer;
  bool ignoreClick = false;
  bool polygonsBuilt = false;
  int updates = 0;

  // The object a slot shows now, for picking; for now it records the pair (the picking comes with the
  // town's touch).
  void SetSlotObj(engine::GameObject* anchor, engine::GameObject* obj);
  // Adds the slot polygons of a newly opened area; for now noted ("PolygonTouchMrg.AddTargetPolygonBySlotMonoList").
  void AddTargetPolygonBySlotMonoList(engine::GameObject* area);
  std::vector<std::pair<engine::Handle<engine::GameObject>, engine::Handle<engine::GameObject>>> slotObjs;
};
