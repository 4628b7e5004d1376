/*
 * Turns pointer events into three flags, from which EvaluateState derives the toolkit's visual
 * state and the press shrink. ScaleTo and IdleAnim share the object's scale, with isScaling and
 * isIdlePlaying keeping them apart. The press and release material passes walk the same object
 * tree in the same order, so that a running index links each image to its saved material. A click
 * plays its sound, then goes to the event bus, then to the toolkit's button.
 */
#include "ui/AniButton.h"

#include "core/EventManager.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "ui/AudioManager.h"

namespace Orv {
namespace tw = engine::tween;

std::string AniButton::DefaultSound;
std::shared_ptr<engine::Material> AniButton::DefaultMaterial;

void AniButton::ResetDefaults() {
  DefaultSound.clear();
  DefaultMaterial.reset();
}

void AniButton::Start() {
  if (m_IsButtonSprite) transition = Transition::SpriteSwap;
  lightNum = m_HeightLightNum;
}

// Switching off starts no further pulse, but one already running plays to its end.
void AniButton::set_PlayIdleAnim(bool on) {
  mPlayIdleAnim = on;
  if (on) IdleAnim();
}

// The passes read lightNum, which Start copies from m_HeightLightNum, so a later change has to set
// both.
void AniButton::SetLightNum(int num) {
  m_HeightLightNum = num;
  lightNum = num;
}

// The order is the priority: a held button is Pressed even with the pointer inside, and a release
// reads Selected because OnPointerUp has already cleared IsPointerDown.
engine::SelectionState AniButton::CurrentSelectionState() const {
  if (!IsInteractable()) return engine::SelectionState::Disabled;
  if (IsPointerDown) return engine::SelectionState::Pressed;
  if (IsPointerUp) return engine::SelectionState::Selected;
  if (IsPointerInside) return engine::SelectionState::Highlighted;
  return engine::SelectionState::Normal;
}

// ---------------------------------------------------------------- materials

bool AniButton::MaterialStep(engine::GameObject& go, const std::shared_ptr<engine::Material>& material, bool isTouch) {
  // Objects without an image, without a sprite or with the sprite "ui_none" are passed over and
  // use up no count. With lightNum 2 and three images, the first returns true, the second is
  // changed and returns false as the last one, and the third is not reached.
  auto* img = go.GetComponent<engine::Image>();
  if (!img || !img->sprite || img->sprite.name() == "ui_none") return true;
  if (lightNum < 0) return true;
  bool last = false;
  if (lightNum > 0) {
    ++lightIndex;
    if (lightIndex > lightNum) return false;
    last = lightIndex == lightNum;
  }
  const size_t at = static_cast<size_t>(materialIndex);
  if (isTouch) {
    // Saved once per slot, so a repeated press cannot store the highlight as the image's own
    // material. The slots fit only while the images keep their order in the tree.
    if (at >= materialList.size()) materialList.push_back(img->material());
    img->set_material(material);
  } else {
    const std::shared_ptr<engine::Material> saved = at < materialList.size() ? materialList[at] : nullptr;
    // Null hands the image back to the toolkit's default material, which also covers a slot that
    // was not saved.
    if (!saved || saved->name == "Default UI Material") {
      img->set_material(nullptr);
    } else {
      img->set_material(saved);
    }
  }
  ++materialIndex;
  return !last;
}

bool AniButton::MaterialWalk(engine::GameObject& go, const std::shared_ptr<engine::Material>& material, bool isTouch) {
  if (!MaterialStep(go, material, isTouch)) return false;
  // A false from a child ends the whole walk, not just its branch.
  for (const auto& child : go.children())
    if (!MaterialWalk(*child, material, isTouch)) return false;
  return true;
}

void AniButton::SetChildImgMaterial(const std::shared_ptr<engine::Material>& material, bool isTouch) {
  if (!CanChangeMaterial) return;
  // Both counters restart, so that press and release number the images alike.
  lightIndex = 0;
  materialIndex = 0;
  MaterialWalk(gameObject(), material, isTouch);
}

// ---------------------------------------------------------------- motion

void AniButton::ScaleTo(float scale, bool thenIdle) {
  isIdlePlaying = false;
  isScaling = true;
  runTime = 0;
  // Ends a running idle pulse or earlier scale, which would otherwise write the same scale as the
  // new tween.
  tw::Kill(transform(), false);
  tw::DOScale(transform(), scale, 0.2f).OnComplete(engine::Action::Owned(this, "AniButton.ScaleDone", [this, thenIdle] {
    isScaling = false;
    if (thenIdle) IdleAnim();
  }));
}

void AniButton::EvaluateState() {
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(CurrentSelectionState(), false);
  if (EnableClickScal && !isScaling && IsPointerDown) ScaleTo(0.9f, false);
}

void AniButton::IdleAnim() {
  if (!mPlayIdleAnim || isScaling) return;
  isIdlePlaying = true;
  tw::Sequence& s = tw::NewSequence();
  s.Append(tw::DOScale(transform(), 1.1f, 1.5f));
  s.Append(tw::DOScale(transform(), 1.0f, 1.5f));
  // Gives the sequence the target that ScaleTo kills by.
  s.SetTarget(&transform());
}

void AniButton::Update() {
  if (!mPlayIdleAnim || !isIdlePlaying) return;
  runTime += engine::Time::deltaTime();
  // The time counts from the start of a pulse, which itself lasts 3 s: an IdleRunTime of 5 leaves
  // 2 s of rest.
  if (runTime >= IdleRunTime) {
    IdleAnim();
    runTime = 0;
  }
}

// ---------------------------------------------------------------- pointer

void AniButton::OnPointerDown(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left) return;
  const bool interactable = IsInteractable();
  if (interactable) SetChildImgMaterial(DefaultMaterial, true);
  if (interactable && navigation.mode != engine::Navigation::Mode::None)
    if (engine::EventSystem* es = engine::EventSystem::current()) es->SetSelectedGameObject(&gameObject(), &e);
  IsPointerDown = true;
  EvaluateState();
  // Sent for a disabled button too; isTouchUpEvent switches this press event.
  if (isTouchUpEvent) EventManager::Instance().DispatchEvent(EventManager::EVENT_BTN_TOUCH_BEGIN);
}

void AniButton::OnPointerUp(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left) return;
  if (IsInteractable()) SetChildImgMaterial(nullptr, false);
  IsPointerDown = false;
  IsPointerUp = true;
  EvaluateState();
  IsPointerUp = false;
  // Does not ask IsInteractable, so a button disabled while held still grows back to 1.
  if (EnableClickScal) ScaleTo(1.0f, true);
}

void AniButton::OnPointerEnter(engine::PointerEventData&) {
  if (transition != Transition::ColorTint && transition != Transition::SpriteSwap) return;
  IsPointerInside = true;
  EvaluateState();
}

void AniButton::OnPointerExit(engine::PointerEventData&) {
  if (transition != Transition::ColorTint && transition != Transition::SpriteSwap) return;
  IsPointerInside = false;
  EvaluateState();
}

void AniButton::OnPointerClick(engine::PointerEventData& e) {
  // A second finger's tap lands here too; it counts only when the first touch is over the UI.
  if (engine::Input::touchCount() >= 1) {
    engine::EventSystem* es = engine::EventSystem::current();
    if (!es || !es->IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId)) return;
  }
  if (e.button != engine::InputButton::Left) return;
  if (EnableClickSound && IsInteractable()) PlaySound();
  // Goes out before the toolkit's click, so bus listeners hear the name before the onClick
  // handlers act.
  SendEvent();
  engine::Button::OnPointerClick(e);
}

void AniButton::OnSubmit(engine::BaseEventData& e) {
  SendEvent();
  engine::Button::OnSubmit(e);
}

void AniButton::PlaySound() {
  const std::string& sound = !SoundEffect.empty() ? SoundEffect : DefaultSound;
  if (sound.empty()) return;
  AudioManager::Instance().PlayEffect(sound, 0, false, false);
}

void AniButton::SendEvent() {
  if (!IsActive() || !IsInteractable()) return;
  EventManager::Instance().DispatchEvent(EventManager::EVENT_CLICK_BUTTON, gameObject().name());
}

}  // namespace Orv
