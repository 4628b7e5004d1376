#pragma once
// The town's scene events. For now it holds what the characters ask of it: where a world point stands
// on the UI canvas, and whether the story camera sees it. The events themselves grow here.
#include <string>

#include "core/CallTrace.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

class SceneEventManager {
 public:
  static SceneEventManager& Instance();

  // The point through the story camera onto the screen, then into the main canvas ("Canvas") through the
  // UI camera ("UICamera"); (0, 0) when any of them is missing or the conversion fails. The cameras and
  // the canvas are found on first need and kept while they live.
  engine::Vector2 ConvertUIPosition(engine::Vector3 worldPosition);
  // False without a story camera; otherwise true only for a point in front of it whose viewport x and y
  // both lie within 0 to 1.
  bool IsInFrustum(engine::Vector3 worldPosition);
  // Every scene-event bubble shown or hidden (around the NPC groups); the events come later, for now
  // noted ("SceneEventManager.SetEventBubbleActive(true)").
  // Places the scene events of the shown map after the NPC population is rebuilt; the events come later,
  // for now noted ("SceneEventManager.InitEvent").
  void InitEvent() { Orv::CallTrace::Record("SceneEventManager.InitEvent"); }
  void SetEventBubbleActive(bool isShow) {
    Orv::CallTrace::Record(std::string("SceneEventManager.SetEventBubbleActive(") + (isShow ? "true" : "false") + ")");
  }

 private:
  engine::Camera* StoryCamera();
  engine::Handle<engine::Camera> storyCamera_;
  engine::Handle<engine::Camera> uiCamera_;
  engine::Handle<engine::RectTransform> canvas_;
};
