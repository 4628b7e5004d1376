#pragma once
// Whether the primary button went down this frame: the left mouse button, or on a phone any touch
// that began this frame.
#include "engine/input/Input.h"

namespace Orv {

inline bool PrimaryPressThisFrame() {
  if (engine::Input::GetMouseButtonDown(0)) return true;
  for (const engine::Touch& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Began) return true;
  return false;
}

}  // namespace Orv
