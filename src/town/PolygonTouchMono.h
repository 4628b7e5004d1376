#pragma once
// The base of every touchable town object: the picker calls it on the press that picked it, every held
// frame, and on the release. The bodies are empty here; kinds override what they react to.
#include <cstdint>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

class PolygonTouchMono : public engine::Component {
 public:
  virtual void UpdateView() {}
  virtual void OnTouchDown() {}
  virtual void OnTouchUp() {}
  virtual void OnTouchCancel() {}
  virtual void OnTouchMove() {}
  void SetCurCollider2D(engine::PolygonCollider2D* c) { currentClickColl = c; }

  engine::Handle<engine::PolygonCollider2D> currentClickColl;
  bool isSelected = false;
  bool isAnimation = false;
  int32_t slotID = 0;

  YELVO_FIELDS(PolygonTouchMono, engine::Component, slotID)
};
