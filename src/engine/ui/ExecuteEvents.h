#pragma once
// Delivering one event to one object: Execute calls the handler on every active, enabled component of
// the target that implements the interface and says whether any did (exceptions are logged, not
// passed on); ExecuteHierarchy delivers to the first object from the root upwards that can handle it and
// returns that object. The handler functions name the event kinds:
//   ExecuteEvents::Execute(go, data, ExecuteEvents::pointerClickHandler);
#include <exception>
#include <string>
#include <vector>

#include "engine/ui/ComponentCast.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class ExecuteEvents {
 public:
  template <class H>
  using EventFunction = void (*)(H&, BaseEventData&);

  static void pointerEnterHandler(IPointerEnterHandler& h, BaseEventData& e) { if (auto* p = AsPointer(e)) h.OnPointerEnter(*p); }
  static void pointerExitHandler(IPointerExitHandler& h, BaseEventData& e) { if (auto* p = AsPointer(e)) h.OnPointerExit(*p); }
  static void pointerDownHandler(IPointerDownHandler& h, BaseEventData& e) { if (auto* p = AsPointer(e)) h.OnPointerDown(*p); }
  static void pointerUpHandler(IPointerUpHandler& h, BaseEventData& e) { if (auto* p = AsPointer(e)) h.OnPointerUp(*p); }
  static void pointerClickHandler(IPointerClickHandler& h, BaseEventData& e) { if (auto* p = AsPointer(e)) h.OnPointerClick(*p); }
  static void initializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& e) {
    if (auto* p = AsPointer(e)) h.OnInitializePotentialDrag(*p);
  }
  static void beginDragHandler(IBeginDragHandler& h, BaseEventData& e) { if (auto* p = AsPointer(e)) h.OnBeginDrag(*p); }
  static void dragHandler(IDragHandler& h, BaseEventData& e) { if (auto* p = AsPointer(e)) h.OnDrag(*p); }
  static void endDragHandler(IEndDragHandler& h, BaseEventData& e) { if (auto* p = AsPointer(e)) h.OnEndDrag(*p); }
  static void dropHandler(IDropHandler& h, BaseEventData& e) { if (auto* p = AsPointer(e)) h.OnDrop(*p); }
  static void scrollHandler(IScrollHandler& h, BaseEventData& e) { if (auto* p = AsPointer(e)) h.OnScroll(*p); }
  static void updateSelectedHandler(IUpdateSelectedHandler& h, BaseEventData& e) { h.OnUpdateSelected(e); }
  static void selectHandler(ISelectHandler& h, BaseEventData& e) { h.OnSelect(e); }
  static void deselectHandler(IDeselectHandler& h, BaseEventData& e) { h.OnDeselect(e); }
  static void moveHandler(IMoveHandler& h, BaseEventData& e) {
    if (auto* a = dynamic_cast<AxisEventData*>(&e)) h.OnMove(*a);
  }
  static void submitHandler(ISubmitHandler& h, BaseEventData& e) { h.OnSubmit(e); }
  static void cancelHandler(ICancelHandler& h, BaseEventData& e) { h.OnCancel(e); }

  // Delivers to the target's own handlers; true when at least one took it.
  template <class H>
  static bool Execute(GameObject* target, BaseEventData& data, EventFunction<H> fn) {
    if (!target) return false;
    std::vector<Handle<Component>> handlers;
    for (auto& c : target->components())
      if (ComponentCast<H>(c.get()) && ShouldSendTo(*c)) handlers.emplace_back(c.get());
    for (const Handle<Component>& h : handlers) {
      Component* c = h.Get();
      if (!c) continue;
      try {
        fn(*ComponentCast<H>(c), data);
      } catch (const std::exception& e) {
        Debug::LogException(std::string("Exception in an event handler on '") + target->Path() + "': " + e.what());
      }
    }
    return !handlers.empty();
  }

  template <class H>
  static bool CanHandleEvent(const GameObject* go) {
    if (!go) return false;
    for (auto& c : go->components())
      if (ComponentCast<H>(c.get()) && ShouldSendTo(*c)) return true;
    return false;
  }

  // The first object from `root` upwards that handles H, or null.
  template <class H>
  static GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* g = root; g; g = g->parent())
      if (CanHandleEvent<H>(g)) return g;
    return nullptr;
  }

  template <class H>
  static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, EventFunction<H> fn) {
    for (GameObject* g = root; g; g = g->parent())
      if (Execute<H>(g, data, fn)) return g;
    return nullptr;
  }

 private:
  static bool ShouldSendTo(const Component& c) { return !GameObject::IsDestroyed(c) && c.isActiveAndEnabled(); }
  static PointerEventData* AsPointer(BaseEventData& e) { return dynamic_cast<PointerEventData*>(&e); }
};

}  // namespace engine
