#pragma once
// The boot component of the first scene: when it is created it replaces that scene by the main scene
// (a single load; the boot scene is dropped).
#include "engine/scene/Component.h"

class EnterScene : public engine::Component {
 public:
  YELVO_NO_FIELDS(EnterScene, engine::Component)

 protected:
  void Awake() override;
};
