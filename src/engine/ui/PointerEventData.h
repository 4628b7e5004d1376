#pragma once
// What the event system hands to handlers: BaseEventData (selection, submit), PointerEventData (one
// finger or mouse button: where it is, what it pressed, dragged and hovers) and AxisEventData (moves).
// A RaycastResult is one hit of the event system's raycast.
#include <vector>

#include "engine/scene/MathTypes.h"
#include "engine/scene/Object.h"

namespace engine {

class BaseRaycaster;
class Camera;
class EventSystem;
class GameObject;

struct RaycastResult {
  Handle<GameObject> gameObject;
  Handle<BaseRaycaster> module;
  float distance = 0;
  float index = 0;
  int depth = 0;
  int sortingLayer = 0;  // sorting layer id
  int sortingOrder = 0;
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;

  bool isValid() const;
  void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* es = nullptr);
  virtual ~BaseEventData() = default;

  Handle<EventSystem> eventSystem;
  bool used = false;
  void Use() { used = true; }
  void Reset() { used = false; }
  GameObject* selectedObject() const;
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class PointerEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;

  Handle<GameObject> pointerEnter;     // the object the pointer is over
  Handle<GameObject> pointerPress;     // the object that took the press (set through SetPointerPress)
  Handle<GameObject> lastPress;
  Handle<GameObject> rawPointerPress;  // what was hit at the press, handler or not
  Handle<GameObject> pointerDrag;      // the object that receives drags
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Handle<GameObject>> hovered;

  bool eligibleForClick = false;
  int pointerId = -1;  // finger id, or -1 / -2 / -3 for the mouse buttons
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  float clickTime = 0;
  int clickCount = 0;
  Vector2 scrollDelta;
  bool useDragThreshold = true;
  bool dragging = false;
  InputButton button = InputButton::Left;

  void SetPointerPress(GameObject* go);
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;
  bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
  bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0; }
};

class AxisEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine
