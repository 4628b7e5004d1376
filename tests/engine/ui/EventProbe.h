/*
 * Turns pointer callbacks into text that tests can compare: each handler appends the object's
 * name, a colon and the event kind to one log shared by every probe, so the log's order is the
 * order of delivery across objects. Drag events go to the same log.
 */
#pragma once
// A component that writes every pointer event it gets as "Name:Kind" into a shared log.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace yelvo::test {

class EventProbe : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
 public:
  // Returned by reference so that a test can empty it; entries left from an earlier test would
  // show up in the next one's comparison.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;  // cleared by each test
    return log;
  }
  void OnPointerDown(engine::PointerEventData&) override { Write("Down"); }
  void OnPointerUp(engine::PointerEventData&) override { Write("Up"); }
  void OnPointerClick(engine::PointerEventData&) override { Write("Click"); }
  void OnPointerEnter(engine::PointerEventData&) override { Write("Enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Write("Exit"); }

 private:
  void Write(const char* kind) { Log().push_back(gameObject().name() + ":" + kind); }
};

// Also receives drags.
class DragProbe : public EventProbe,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData&) override { Log().push_back(gameObject().name() + ":BeginDrag"); }
  void OnDrag(engine::PointerEventData& e) override {
    Log().push_back(gameObject().name() + ":Drag");
    lastDelta = e.delta;
  }
  void OnEndDrag(engine::PointerEventData&) override { Log().push_back(gameObject().name() + ":EndDrag"); }
  // Holds the newest delta alone: each drag overwrites it, while begin and end leave it as it is.
  engine::Vector2 lastDelta;
};

}  // namespace yelvo::test
