/*
 * Keeps three flags (pointer inside, pointer down, selected), derives one visual state from them
 * and applies it through the chosen transition. Event handlers update their flag first and then
 * call EvaluateAndTransitionToSelectionState. Enabled widgets sit in a shared registry, which
 * RefreshAll walks to show interactability changes that no event on the widget announced.
 * lastShownInteractable_ records what was last handled, so such a change plays once.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {
std::vector<Handle<Selectable>>& Registry() {
  static std::vector<Handle<Selectable>> r;  // enabled selectables; cleared by the engine reset
  return r;
}
}  // namespace

void Selectable::OnEnable() {
  auto& r = Registry();
  // The search keeps a widget from being listed twice.
  if (std::find(r.begin(), r.end(), Handle<Selectable>(this)) == r.end()) r.emplace_back(this);
  // InstantClearState drops hasSelection_ on disable, so the flag is taken back from the event
  // system when this object is still the selected one.
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
    hasSelection_ = true;
  isPointerDown_ = false;
  lastShownInteractable_ = IsInteractable();
  DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), Handle<Selectable>(this)), r.end());
  InstantClearState();
}

void Selectable::ResetRegistry() { Registry().clear(); }

// Builds a separate list, so a transition that enables or disables widgets alters the registry
// without disturbing the loop in RefreshAll. Handles that no longer resolve are skipped.
std::vector<Selectable*> Selectable::allSelectables() {
  std::vector<Selectable*> out;
  for (const Handle<Selectable>& h : Registry())
    if (Selectable* s = RegisteredObject(h)) out.push_back(s);
  return out;
}

void Selectable::RefreshAll() {
  for (Selectable* s : allSelectables()) {
    bool now = s->IsInteractable();
    if (now != s->lastShownInteractable_) {
      // Recorded even when the widget is inactive and shows nothing; OnEnable applies the current
      // state later.
      s->lastShownInteractable_ = now;
      if (s->IsActive()) s->DoStateTransition(s->currentSelectionState(), false);
    }
  }
}

void Selectable::set_interactable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  if (!on) {
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
      es->SetSelectedGameObject(nullptr);
  }
  // Noted here so that RefreshAll does not play the same change again.
  lastShownInteractable_ = IsInteractable();
  if (IsActive()) DoStateTransition(currentSelectionState(), false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject()); }

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.Get()); }

// The order of the tests is the priority. A left press normally selects the widget as well, so
// Pressed has to come before Selected or it would stay hidden.
SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

// Collects the tint, sprite and trigger of the state, then uses only the one that the transition
// calls for. Normal has no sprite of its own, so SpriteSwap then assigns an empty Sprite, as
// InstantClearState does.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (!gameObject().activeInHierarchy()) return;
  Color tint;
  Sprite sprite;
  std::string trigger;
  switch (state) {
    case SelectionState::Normal:
      tint = colors.normalColor;
      trigger = animationTriggers.normalTrigger;
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      sprite = spriteState.highlightedSprite;
      trigger = animationTriggers.highlightedTrigger;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      sprite = spriteState.pressedSprite;
      trigger = animationTriggers.pressedTrigger;
      break;
    case SelectionState::Selected:
      tint = colors.selectedColor;
      sprite = spriteState.selectedSprite;
      trigger = animationTriggers.selectedTrigger;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      sprite = spriteState.disabledSprite;
      trigger = animationTriggers.disabledTrigger;
      break;
  }
  switch (transition) {
    case Transition::ColorTint:
      if (Graphic* g = targetGraphic.Get()) {
        // The multiplier scales alpha too, and nothing is clamped here: at 2, the default disabled
        // alpha of about 0.502 becomes about 1.004.
        Color c{tint.r * colors.colorMultiplier, tint.g * colors.colorMultiplier, tint.b * colors.colorMultiplier,
                tint.a * colors.colorMultiplier};
        g->CrossFadeColor(c, instant ? 0.0f : colors.fadeDuration, true, true);
      }
      break;
    case Transition::SpriteSwap:
      if (Image* img = image()) img->overrideSprite = sprite;
      break;
    case Transition::Animation: lastTrigger_ = trigger; break;
    case Transition::None: break;
  }
}

// Does nothing while the widget is not interactable, so pointer and selection events cannot
// replace the Disabled look. The handlers have already stored their flags by then, and the next
// transition takes them into account.
void Selectable::EvaluateAndTransitionToSelectionState() {
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(currentSelectionState(), false);
}

// Writes the neutral look directly, because DoStateTransition returns early once the object is
// inactive in the hierarchy. The tint goes to white, not to colors.normalColor.
void Selectable::InstantClearState() {
  isPointerInside_ = false;
  isPointerDown_ = false;
  hasSelection_ = false;
  switch (transition) {
    case Transition::ColorTint:
      if (Graphic* g = targetGraphic.Get()) g->CrossFadeColor(Color::white(), 0, true, true);
      break;
    case Transition::SpriteSwap:
      if (Image* img = image()) img->overrideSprite = Sprite();
      break;
    case Transition::Animation: lastTrigger_ = animationTriggers.normalTrigger; break;
    case Transition::None: break;
  }
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // Refuses to start a selection while the event system is in the middle of another one, for
  // instance when called from a select handler.
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  // Navigation mode None means that a press does not take the selection, though it still shows as
  // Pressed.
  if (IsInteractable() && navigation.mode != Navigation::Mode::None)
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject(), &e);
  // Set even when the widget is not interactable, so one that becomes interactable while still
  // held shows Pressed.
  isPointerDown_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  isPointerDown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnMove(AxisEventData&) {}

}  // namespace engine
