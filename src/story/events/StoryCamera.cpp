#include "story/events/StoryCamera.h"

#include "engine/scene/Transform.h"

void StoryCamera::SetCameraScale_Story(float scale) {
  storyScale = scale;
  ++scaleCalls;
}

void StoryCamera::MoveCamera(float x, float y) {
  engine::Vector3 p = transform().position();
  transform().set_position({x, y, p.z});
  ++moveCalls;
}
