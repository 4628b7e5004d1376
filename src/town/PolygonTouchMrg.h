#pragma once
// The town's touch picking: on a press of the primary pointer it picks, under the pointer, one touchable
// town component (the polygon colliders on the layers "TownView" and "TownTouch", at most 5 hits) and
// hands it the press, each held frame and the release. A press over the UI is refused and clears the
// stored pick, so its hold and release reach nothing. POLYGONTOUCH_IGNORE_CLICK switches it off; while a
// story plays it stays off whatever false arrives. The per-frame advance notes its first call in
// Orv::CallTrace ("PolygonTouchMrg.Update"); InitPolygonTouch notes itself
// ("PolygonTouchMrg.InitPolygonTouch"). The slot picks, culling and characters come with the slots' touch.
#include <utility>
#include <vector>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"

class PolygonTouchMono;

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
  static constexpr int kTouchLayers = (1 << 8) | (1 << 18);  // "TownView", "TownTouch"
  static constexpr float errorValue = 0.3f;
  bool polygonsBuilt = false;
  int updates = 0;

  // The object a slot shows now, for picking; for now it records the pair (the picking comes with the
  // town's touch).
  void SetSlotObj(engine::GameObject* anchor, engine::GameObject* obj);
  // Adds the slot polygons of a newly opened area; for now noted ("PolygonTouchMrg.AddTargetPolygonBySlotMonoList").
  void AddTargetPolygonBySlotMonoList(engine::GameObject* area);
  std::vector<std::pair<engine::Handle<engine::GameObject>, engine::Handle<engine::GameObject>>> slotObjs;

  // The component picked at the last accepted press (none after a refused one).
  engine::Handle<PolygonTouchMono> slotTouchMono;
  std::vector<engine::PolygonCollider2D*> collider2DResults = std::vector<engine::PolygonCollider2D*>(5, nullptr);
  int colliderResultNum = 0;
  // The town component under a screen point, first by the pick order (the plain tap targets for now).
  PolygonTouchMono* GetPolygonTouchMonoByCheckType(engine::Vector2 screen);
  static bool CheckGuiRaycastObjects();

  // The slots on screen (the skin buttons follow them) and the build timer shown last; the culling fills the
  // list, and until it comes CalculteSlotIsRender notes itself ("PolygonTouchMrg.CalculteSlotIsRender").
  std::vector<int> renderSlotIDList;
  engine::Handle<engine::Component> cosplayBuildInfo;
  void CalculteSlotIsRender();
};
