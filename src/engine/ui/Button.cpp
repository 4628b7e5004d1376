/*
 * Runs onClick for a left click or submit, and gives a submit a timed pressed look.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) {
  Press();
  // Checked again because an onClick listener may have disabled the button.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  StartRoutine(FinishSubmit());
}

Routine Button::FinishSubmit() {
  co_await WaitForSecondsRealtime(colors.fadeDuration);
  DoStateTransition(currentSelectionState(), false);
}

}  // namespace engine
