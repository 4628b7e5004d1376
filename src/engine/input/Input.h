#pragma once
// The input queue: touches, mouse buttons, pointer delta, wheel, the back key, a few editing keys and
// typed text. The window (or a test) queues raw events; at the start of each frame they become this
// frame's state. A button or finger changes at most once a frame: a release queued in the frame of its
// press (or a press in the frame of a release) waits, with what was queued after it, for the next frame.
#include <cstring>
#include <string>
#include <vector>

#include "engine/scene/MathTypes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// The keys the game reads besides the back key (text fields and the debug console).
enum class KeyCode { Backspace, Return, F12, Count };

class Input {
 public:
  // Queued by the window or tests; applied at the next BeginFrame.
  static void QueueTouch(int fingerId, Vector2 position, TouchPhase phase);
  static void QueueMouseButton(int button, bool down, Vector2 position);
  static void QueueMouseMove(Vector2 position);
  static void QueueWheel(float delta);
  static void QueueBackKey();
  static void QueueKey(KeyCode key);
  // Text typed on the keyboard (UTF-8), in the order typed.
  static void QueueText(const std::string& utf8);

  // This frame's state.
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  // The points a touch passed this frame, in order: where it stood at the frame's start (or began),
  // then each reported position. Several reports can land in one frame (a fast finger, a slow
  // frame); the touch itself keeps only the last. Empty for a finger that did not move or press.
  static std::vector<Vector2> TouchPath(int fingerId);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Whether a finger or the left mouse button is on the screen now (one let go in this frame is not).
  static bool PressHeld();
  // Whether a press is part of this frame: held now, or let go in this very frame (the click of that
  // release is still to be delivered, or has just been). A cancelled touch is no press.
  static bool PressHeldOrEnding();
  static Vector2 mousePosition();
  static Vector2 mouseDelta();
  static float mouseScrollDelta();
  static bool GetBackKeyDown();  // Escape on the desktop
  static bool GetKeyDown(KeyCode key);
  // This frame's typed text.
  static const std::string& inputString();
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);

  static void BeginFrame();
  static void Reset();

  // The per-frame axes "Mouse X" and "Mouse Y": this frame's pointer movement in pixels times
  // kMouseAxisScale (0.1, so one axis unit is 10 pixels); "Mouse ScrollWheel": this frame's wheel
  // turn times the same scale; 0 for any other name.
  static constexpr float kMouseAxisScale = 0.1f;
  static float GetAxis(const char* name);
};

}  // namespace engine
