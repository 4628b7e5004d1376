#include "sceneevents/SceneEventBubbleLogic.h"

#include "core/CallTrace.h"
#include "engine/scene/GameObject.h"

void SceneEventBubbleLogic::HideBubble(bool animated) {
  Orv::CallTrace::Record(std::string("SceneEventBubbleLogic.HideBubble ") + (animated ? "True" : "False"));
  gameObject().SetActive(false);
}
