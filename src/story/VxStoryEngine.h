#pragma once
// The story engine component, attached to the dialog layer during loading. For now it is empty; cut-
// scene playback comes with the story engine.
#include "engine/scene/Component.h"

class VxStoryEngine : public engine::Component {
 public:
  YELVO_NO_FIELDS(VxStoryEngine, engine::Component)
};
