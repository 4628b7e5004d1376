#pragma once
// The story camera beside the town camera, on the camera object "town_camera". For now it keeps what the
// story's camera curves ask of it (the story zoom and the camera's x and y) and counts the asks; the
// zoom and pan curves, shake and follows come with the story camera itself.
#include "engine/scene/Component.h"

class StoryCamera : public engine::Component {
 public:
  // The story zoom (orthographic size factor) the curves set.
  void SetCameraScale_Story(float scale);
  // Moves the camera object to x, y (z kept).
  void MoveCamera(float x, float y);

  float storyScale = 1;
  int scaleCalls = 0;
  int moveCalls = 0;

  YELVO_FIELDS(StoryCamera, engine::Component, storyScale)
};
