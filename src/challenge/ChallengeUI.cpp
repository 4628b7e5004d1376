/*
 * Awake looks for each scroller on its text's own object; a missing text leaves that scroller
 * empty, and a handle already set is kept.
 */
#include "challenge/ChallengeUI.h"

void ChallengeUI::Awake() {
  if (!StepScroller.Get())
    if (engine::Text* t = StepLimitText.Get())
      StepScroller = engine::Handle<Orv::UIAutoScrollNumber>(t->gameObject().GetComponent<Orv::UIAutoScrollNumber>());
  if (!TimeScroller.Get())
    if (engine::Text* t = TimeLimitText.Get())
      TimeScroller = engine::Handle<Orv::TimeAutoScrollNumber>(t->gameObject().GetComponent<Orv::TimeAutoScrollNumber>());
}
