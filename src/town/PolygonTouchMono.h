#pragma once
// The base of every touchable town object: the picker calls it on the press that picked it, every held
// frame, and on the release. When it starts it finds its polygon colliders (its own, else its
// descendants'), counts the slot's skins and runs initData, whose base form keeps the object's size on
// screen constant while the town camera zooms (its local scale follows the orthographic size from
// TownCamera::orthographicSizeBase on, through SCREEN_SCAL_EVENT).
#include <cstdint>
#include <vector>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/EventData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"

class PolygonTouchMono : public engine::Component {
 public:
  virtual void initData();
  virtual void UpdateView() {}
  virtual void OnTouchDown() {}
  virtual void OnTouchUp() {}
  virtual void OnTouchCancel() {}
  virtual void OnTouchMove() {}
  virtual void ScreenScalEvent(int tag, const engine::EventData& data);
  void SetCurCollider2D(engine::PolygonCollider2D* c) { currentClickColl = c; }
  void InitCamera(engine::Camera* camera) { uiCamera = camera; }
  // A UI camera: its own, else the picker's (kept), else the one on the object named "UICamera" (kept).
  bool GetUICamera();

  std::vector<engine::Handle<engine::PolygonCollider2D>> polygonCollider2D;
  engine::Handle<engine::PolygonCollider2D> currentClickColl;
  engine::Handle<engine::Camera> uiCamera;
  bool isSelected = false;
  bool isAnimation = false;
  int32_t slotID = 0;
  int32_t cosplayCount = 0;
  engine::Vector3 selfBasicScal{1, 1, 1};
  float orthographicSize = 0;
  bool isInit = true;

  YELVO_FIELDS(PolygonTouchMono, engine::Component, slotID)

 protected:
  void Start() override;
  void OnDestroy() override;
  // The end handling of the base; slots replace it with their own.
  virtual void OnEnd();
};
