#pragma once
// Turns touches and the mouse into pointer events, as phones and the original's standalone module do:
//   press: down on the object (or its nearest ancestor) that handles it, else the click handler; the
//          drag handler found from the hit gets initialize-potential-drag;
//   move:  exit / enter along the hierarchy as the hovered object changes;
//   drag:  begin-drag once the pointer has moved pixelDragThreshold pixels from the press (a press on
//          something other than the drag handler then gets its pointer-up and loses the click), then drag;
//   release: up to the pressed object, click when released over the same handler, else drop; end-drag;
//          a finger's hover ends with it.
// Fingers keep their data (by finger id) while down; the mouse's left button is pointer -1.
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem;
class GameObject;

class PointerInputModule {
 public:
  static constexpr int kMouseLeftId = -1;

  explicit PointerInputModule(EventSystem& es) : es_(es) {}

  void Process();
  // Exits for everything hovered, every pointer forgotten.
  void Deactivate();
  PointerEventData* GetLastPointerEventData(int pointerId) const;
  bool IsPointerOverGameObject(int pointerId) const;

 private:
  PointerEventData& GetPointerData(int id, bool& created);
  void Raycast(PointerEventData& data);
  void ProcessTouches();
  void ProcessMouse();
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
  void DeselectIfSelectionChanged(GameObject* overGo, BaseEventData& data);

  EventSystem& es_;
  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  std::vector<std::unique_ptr<PointerEventData>> retired_;
  std::vector<RaycastResult> hits_;
  bool mouseSeen_ = false;
};

}  // namespace engine
