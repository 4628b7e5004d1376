#pragma once
// Sits on the touch blocker while a screen holds the input for an animation the player need not wait
// for (the pizza screen's reward flights, which count up on the top bar): a click on the blocker over
// the top bar's back button goes on to the button, so the player can leave at once; every other click
// stays blocked. The screen that holds the input lets the button through with Let and takes it back
// when its lock ends or it closes.
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

class TopBarBackThroughTouchMask : public engine::Component, public engine::IPointerClickHandler {
 public:
  static void Let(bool on);
  static bool IsLet() { return let_; }
  void OnPointerClick(engine::PointerEventData& eventData) override;

  YELVO_NO_FIELDS(TopBarBackThroughTouchMask, engine::Component)

 private:
  static inline bool let_ = false;
};
