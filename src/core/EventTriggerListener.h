#pragma once
// Relays the pointer events of its object to delegate fields: a click calls onClick and then
// onEventClick with the event; down, enter, exit, up, select, update-selected and begin-drag call the
// field of that name. An empty field is skipped; the trigger entries of the base are not run.
#include "engine/scene/Callback.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"

namespace Orv {

class EventTriggerListener : public engine::EventTrigger {
 public:
  engine::Action onClick;
  engine::Callback<void(engine::PointerEventData&)> onEventClick;
  engine::Action onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onBeginDrag;

  // The object's listener, added when missing.
  static EventTriggerListener* Add(engine::GameObject& go);

  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData&) override { onDown(); }
  void OnPointerEnter(engine::PointerEventData&) override { onEnter(); }
  void OnPointerExit(engine::PointerEventData&) override { onExit(); }
  void OnPointerUp(engine::PointerEventData&) override { onUp(); }
  void OnSelect(engine::BaseEventData&) override { onSelect(); }
  void OnUpdateSelected(engine::BaseEventData&) override { onUpdateSelect(); }
  void OnBeginDrag(engine::PointerEventData&) override { onBeginDrag(); }

  YELVO_NO_FIELDS(EventTriggerListener, engine::EventTrigger)
};

}  // namespace Orv
