#pragma once
// The UI event system: one per scene, as a component. While enabled it turns this frame's touches (or,
// without touches, the mouse) into pointer events on what the raycast hits (PointerInputModule), keeps
// the selected object and sends it update-selected each frame. Disabling it switches all UI input off:
// hovered objects get their exit, pointers are forgotten and the selection is cleared.
// The frame runs ProcessFrame() from the "ui-input" services hook, before the scene entry and updates.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerInputModule;

class EventSystem : public Component {
 public:
  EventSystem();
  ~EventSystem() override;

  Handle<GameObject> firstSelectedGameObject;
  bool sendNavigationEvents = true;
  int pixelDragThreshold = 10;

  // The first enabled event system of an active object; null when there is none.
  static EventSystem* current();
  // Every event system that has woken, enabled or not.
  static std::vector<EventSystem*> All();
  // All UI input on or off: enables or disables every event system.
  static void SetUiInputEnabled(bool on);

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  bool alreadySelecting() const { return selecting_; }
  // Sends deselect to the old selection and select to the new one.
  void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);

  // Every hit at the pointer's position, nearest first.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
  // Whether the pointer (a finger id, or -1 for the mouse) is over a UI object.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  PointerInputModule& inputModule() { return *module_; }

  // Engine use: one frame of input for the current event system.
  static void ProcessFrame();
  // Strict order of two hits: true when `a` is nearer (comes first).
  static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);
  static void ResetRegistry();

  YELVO_FIELDS(EventSystem, Component, firstSelectedGameObject, sendNavigationEvents, pixelDragThreshold)

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Handle<GameObject> selected_;
  bool selecting_ = false;
  std::unique_ptr<PointerInputModule> module_;
};

}  // namespace engine
