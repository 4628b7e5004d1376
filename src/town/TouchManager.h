#pragma once
// The town's touch handling (drag, pinch, taps on the map), one component made on first access. Only
// its enabled flag exists so far; the scene utilities switch town touches with it.
#include "engine/scene/GameObject.h"

class TouchManager : public engine::Component {
 public:
  // The single instance, made on an object of its own when there is none.
  static TouchManager& Instance();
  // The instance when one exists; null otherwise (does not make one).
  static TouchManager* Find();

 private:
  static engine::Handle<TouchManager> instance_;  // weak: the object dies with its scene
};
