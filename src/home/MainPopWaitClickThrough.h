#pragma once
// Sits on the touch blocker while the home pop-up queue waits to open its due pop-up (the short wait
// after an arrival home). A click on the blocker then belongs to what lies beneath it: the queue gives
// up the wait (the pop-up stays due and comes when the next counted view closes) and the click goes on
// to the first object under the pointer that takes clicks, so a home button opens its own window.
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

class MainPopWaitClickThrough : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& eventData) override;

  YELVO_NO_FIELDS(MainPopWaitClickThrough, engine::Component)
};
