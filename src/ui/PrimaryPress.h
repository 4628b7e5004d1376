#pragma once
// The primary pointer this frame: the left mouse button, or on a phone the touches (the desktop window
// reports its left button as touch 0 too).
#include "engine/input/Input.h"

namespace Orv {

inline bool PrimaryPressThisFrame() {
  if (engine::Input::GetMouseButtonDown(0)) return true;
  for (const engine::Touch& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Began) return true;
  return false;
}

// Whether the primary button went up this frame: the left mouse button, or a touch that ended.
inline bool PrimaryReleaseThisFrame() {
  if (engine::Input::GetMouseButtonUp(0)) return true;
  for (const engine::Touch& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) return true;
  return false;
}

// Where the primary pointer is: the first touch, else the mouse.
inline engine::Vector2 PrimaryPointerPosition() {
  return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
}

// How far the primary pointer moved this frame.
inline engine::Vector2 PrimaryPointerDelta() {
  return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).deltaPosition : engine::Input::mouseDelta();
}

}  // namespace Orv
