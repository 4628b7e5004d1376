#pragma once
// Sits on the touch blocker while the home pop-up queue waits to open its due pop-up (the short wait
// after an arrival home). A click on the blocker that would have reached something taking clicks (a
// home or top-bar button) belongs to it: the queue gives up the wait (the pop-up stays due and comes
// when the next counted view closes) and the click goes on, so a button opens its own window. A click
// on nothing that answers it (the town) leaves the wait as it was.
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

class MainPopWaitClickThrough : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& eventData) override;

  YELVO_NO_FIELDS(MainPopWaitClickThrough, engine::Component)
};
