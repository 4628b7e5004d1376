/*
 * Keeps a transparent click target under a button whose show clip is still scaling it up. Cover
 * finds or makes the target next to the button, Fit gives it the button's full-size place, and
 * Update hides it once the clip ends or the button goes away. A tap on it meanwhile is passed to
 * the real button. The clip should already be playing when Cover is called, or the next Update
 * hides the target again.
 */
#include "home/GrowingButtonHit.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

void GrowingButtonHit::Cover(engine::GameObject& button, engine::Animation& clip, const char* clipName) {
  engine::Transform* parent = button.transform().parent();
  if (!parent || !button.rectTransform()) return;
  GrowingButtonHit* hit = nullptr;
  for (size_t i = 0; i < parent->childCount() && !hit; ++i)
    if (GrowingButtonHit* h = parent->GetChild(i)->gameObject().GetComponent<GrowingButtonHit>(); h && h->button.Get() == &button)
      hit = h;
  if (!hit) {
    engine::GameObject& stand = engine::GameObject::Create(button.name() + "WhileGrowing", parent, true);
    engine::Image& image = stand.AddComponent<engine::Image>();
    // Zero alpha keeps the image unseen, while raycastTarget still lets it receive taps.
    image.color = {1, 1, 1, 0};
    image.raycastTarget = true;
    hit = &stand.AddComponent<GrowingButtonHit>();
    hit->button = engine::Handle<engine::GameObject>(&button);
  }
  hit->clip = engine::Handle<engine::Animation>(&clip);
  // Only the pointer is kept and Update reads it later, so the name must outlive the clip's run,
  // as a string literal does.
  hit->clipName = clipName;
  hit->Fit();
  hit->gameObject().SetActive(true);
}

// Under the button (drawn and hit beneath it), where it stands whole.
void GrowingButtonHit::Fit() {
  engine::GameObject* b = button.Get();
  engine::RectTransform* from = b ? b->rectTransform() : nullptr;
  engine::RectTransform* to = gameObject().rectTransform();
  if (!from || !to) return;
  // Size and position are relative to anchors and pivot, so all of them are copied. They mean the
  // same here because both objects share a parent.
  to->set_anchorMin(from->anchorMin());
  to->set_anchorMax(from->anchorMax());
  to->set_pivot(from->pivot());
  to->set_sizeDelta(from->sizeDelta());
  to->set_anchoredPosition(from->anchoredPosition());
  to->set_localRotation(from->localRotation());
  // The button's own scale is what the clip animates; copying it would shrink the target along
  // with the button.
  to->set_localScale(engine::Vector3::one());
  const int at = b->transform().GetSiblingIndex();
  const int mine = transform().GetSiblingIndex();
  transform().SetSiblingIndex(mine < at ? at - 1 : at);
}

bool GrowingButtonHit::StillGrowing() const {
  const engine::GameObject* b = button.Get();
  const engine::Animation* c = clip.Get();
  return b && c && b->activeInHierarchy() && c->IsPlaying(clipName);
}

void GrowingButtonHit::Update() {
  if (!StillGrowing()) gameObject().SetActive(false);
}

// The tap goes to the button: the grown object's own, or the one it holds (a place that grows with its button).
void GrowingButtonHit::OnPointerClick(engine::PointerEventData& eventData) {
  // Also guarantees that the button still exists, so b needs no null test below.
  if (!StillGrowing()) return;
  engine::GameObject* b = button.Get();
  engine::Button* pressed = b->GetComponent<engine::Button>();
  if (!pressed)
    for (engine::Button* inside : b->GetComponentsInChildren<engine::Button>())
      if (inside->isActiveAndEnabled()) {
        // The first active and enabled button among the children takes the tap; with none, the tap
        // does nothing.
        pressed = inside;
        break;
      }
  if (pressed) engine::ExecuteEvents::Execute(&pressed->gameObject(), eventData, engine::ExecuteEvents::pointerClickHandler);
}
