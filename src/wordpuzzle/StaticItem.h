#pragma once
// Keeps the chosen world values of its object fixed: each locked value (Enable… false) is put back to
// its stored value every frame it differs. OnStart stores the current values.
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

class StaticItem : public engine::Component {
 public:
  bool EnableRotate = true;
  bool EnableScale = true;
  bool EnablePosition = true;
  engine::Quaternion mOriginRotation{};
  engine::Vector3 mOriginScale{};
  engine::Vector3 mOriginPosition{};

  void OnStart();

  YELVO_FIELDS(StaticItem, engine::Component, EnableRotate, EnableScale, EnablePosition)

 protected:
  void Update() override;
};
