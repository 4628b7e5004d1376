/*
 * Looks up the object's own image once in Start, then drives its opacity in Update, changing
 * nothing while TargetImage is empty.
 */
#include "wordpuzzle/ReverseLetterAlpha.h"

void ReverseLetterAlpha::Start() { SelfImage = engine::Handle<engine::Image>(gameObject().GetComponent<engine::Image>()); }

void ReverseLetterAlpha::Update() {
  engine::Image* target = TargetImage.Get();
  engine::Image* self = SelfImage.Get();
  if (!target) return;
  targetColor.a = target->color.a;
  if (self) self->color = {targetColor.r, targetColor.g, targetColor.b, 1 - targetColor.a};
}
