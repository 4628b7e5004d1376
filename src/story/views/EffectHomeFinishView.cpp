/*
 * Fills the card once in Start, then Update steps playIng from the opening clip through the
 * closing clip to empty, where the card destroys itself.
 */
#include "story/views/EffectHomeFinishView.h"

#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"
#include "player/LocalizedLang.h"
#include "story/events/ScreenAndSoundEvents.h"

void EffectHomeFinishView::Start() {
  if (engine::Text* text = title.Get()) text->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Renovation_Completed);
  engine::RawImage* picture = ScreenShot.Get();
  if (!VxScreenShotEvent::ScreenShot) {
    engine::Debug::LogError("EffectHomeFinishView: no screenshot to show");
    return;
  }
  if (!picture) return;
  picture->texture = VxScreenShotEvent::ScreenShot;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&picture->transform())) rect->set_pivot({0.5f, 0.5f});
}

void EffectHomeFinishView::Update() {
  if (playIng.empty()) return;
  engine::Animation* clips = ani.Get();
  // A missing animation counts as a finished clip: one update moves on to the closing clip's name,
  // the next removes the card, so it can't stay on screen.
  if (clips && clips->IsPlaying(playIng)) return;
  if (playIng == kBeginClip) {
    if (clips) clips->Play(kOverClip);
    playIng = kOverClip;
    return;
  }
  playIng.clear();
  engine::Destroy(&gameObject());
}
