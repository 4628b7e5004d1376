/*
 * Feeds many UI event interfaces into one list of callbacks. ExecuteEvents finds the component by
 * its interfaces and calls the matching override, which passes its event kind and the same data
 * object to Run; Run then invokes the matching entries of triggers. The interfaces are implemented
 * whether or not entries exist, so an active, enabled trigger counts as a handler for these kinds
 * even with an empty list, and ExecuteHierarchy goes no higher than its object.
 */
#pragma once
// Receives every pointer, drag, selection and submit event on its object (and, as events bubble to the
// nearest handler, those of children that handle none themselves) and runs the entries bound to that
// kind. The handlers are virtual so listener classes built on it can replace them.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  UpdateSelected = 8,
  Select = 9,
  Deselect = 10,
  Move = 11,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
  Submit = 15,
  Cancel = 16,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
 public:
  // A fresh entry listens for PointerClick until eventID is set.
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    UiEvent<BaseEventData&> callback;
    YELVO_RECORD(Entry, eventID, callback)
  };

  // Open to direct edits, so one kind may appear more than once: with Click, Drag, Click, a click
  // invokes indexes 0 and 2, while GetOrAddEntry hands out index 0.
  std::vector<Entry> triggers;

  // The entry for a kind, added when missing.
  UiEvent<BaseEventData&>& GetOrAddEntry(EventTriggerType id);

  // Callbacks receive the base type, so one that reads pointer fields must downcast, as
  // ExecuteEvents does. A derived class that overrides a handler without calling this version
  // silences the entries of that kind.
  void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override { Run(EventTriggerType::InitializePotentialDrag, e); }
  void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
  void OnDrop(PointerEventData& e) override { Run(EventTriggerType::Drop, e); }
  void OnScroll(PointerEventData& e) override { Run(EventTriggerType::Scroll, e); }
  void OnUpdateSelected(BaseEventData& e) override { Run(EventTriggerType::UpdateSelected, e); }
  void OnSelect(BaseEventData& e) override { Run(EventTriggerType::Select, e); }
  void OnDeselect(BaseEventData& e) override { Run(EventTriggerType::Deselect, e); }
  void OnMove(AxisEventData& e) override;
  void OnSubmit(BaseEventData& e) override { Run(EventTriggerType::Submit, e); }
  void OnCancel(BaseEventData& e) override { Run(EventTriggerType::Cancel, e); }

  YELVO_FIELDS(EventTrigger, Component, triggers)

 protected:
  // The kind comes from the calling override, not from the event data. A kind with no entry does
  // nothing.
  void Run(EventTriggerType id, BaseEventData& e);
};

}  // namespace engine
