#pragma once
// Passes the pointer down, up and click it receives on to the UI object beneath it (the first hit at
// the pointer that is not the object that received the event), as if this object were not there. A
// click first calls CallBack, then passes a submit and the click. The object that last received a
// passed event keeps receiving them while it exists, so an up reaches the object that got the down
// even after the pointer moved; each passed event reaches each object once.
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"

namespace Orv {

class EventPenetration : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler {
 public:
  engine::Action CallBack;
  engine::Handle<engine::GameObject> mPreSceneObject;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

  YELVO_NO_FIELDS(EventPenetration, engine::Component)

 private:
  template <class H>
  void Pass(engine::PointerEventData& e, engine::ExecuteEvents::EventFunction<H> fn);
  engine::GameObject* Beneath(const engine::PointerEventData& e) const;
};

}  // namespace Orv
