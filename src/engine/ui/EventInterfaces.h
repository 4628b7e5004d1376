/*
 * Declares one small abstract interface per event kind, all sharing a common root, so a component
 * opts in to just the events it wants by inheriting their interfaces. Each has a single pure
 * virtual method, which a concrete component must implement. The parameter type tells the handler
 * what data comes with the event: pointer, axis or plain.
 */
#pragma once
// Handler interfaces: a component receives an event kind by implementing its interface. The event
// system delivers to every active, enabled component of the target object that implements it.
namespace engine {

// Forward declarations are enough because the handlers take their data by reference; a source file
// that reads the data needs the full definitions.
class BaseEventData;
class PointerEventData;
class AxisEventData;

class IEventSystemHandler {
 public:
  // The virtual destructor makes the root polymorphic, so dynamic_cast works from it and deleting
  // through it runs the derived destructor.
  virtual ~IEventSystemHandler() = default;
};

// Inheritance is virtual so that a component with several handlers, such as Dropdown with click
// and submit, holds one IEventSystemHandler part. Without it, converting such a component to the
// root would be ambiguous.
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& eventData) = 0;
};
// From here on the events carry no pointer data: they take BaseEventData, except IMoveHandler,
// which takes AxisEventData.
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnMove(AxisEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace engine
