/*
 * Runs a thought bubble on two flags that Update reads each frame. ShowImagine arms isAutoDestroy
 * and DownTime, and when the time is used up PlayOut trades that flag for playingOut_. Update then
 * waits for the out clip to end and calls Hide, which clears both flags.
 */
#include "characters/BubbleImagineItem.h"

#include "boot/res/SpriteSearch.h"
#include "characters/IImagineItem.h"
#include "core/StoryDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void BubbleImagineItem::OnEnter() { Hide(); }

void BubbleImagineItem::Hide() {
  isAutoDestroy = false;
  playingOut_ = false;
  if (engine::Animation* a = animation.Get()) a->Stop();
  // Hidden by scale alone; the object is not deactivated.
  transform().set_localScale({0, 0, 1});
}

void BubbleImagineItem::ShowImagine(int32_t imagineId, float time) {
  const IImagineItem* row = StoryDataManager::Instance().GetImagineById(imagineId);
  if (engine::Image* picture = imagineImage.Get(); picture && row) {
    const auto atlas = SpriteSearch::GetSpriteDepend(row->resName);
    if (SetImageSprite(picture, row->resName, atlas ? *atlas : std::string(kAtlas)))
      picture->SetNativeSize();
    else
      engine::Debug::LogError("BubbleImagineItem: no picture '" + row->resName + "' in " + kAtlas);
  }
  transform().set_localScale({1, 1, 1});
  // Cancels a puff-out in progress, or Update would hide the new thought.
  playingOut_ = false;
  if (engine::Animation* a = animation.Get()) {
    a->Play(kInClip);
    if (engine::AnimationState* wait = a->PlayQueued(kWaitClip)) wait->wrapMode = engine::WrapMode::Loop;
  }
  isAutoDestroy = time > 0;
  DownTime = time;
}

void BubbleImagineItem::PlayOut() {
  isAutoDestroy = false;
  engine::Animation* a = animation.Get();
  // Without an animation or its out clip there is no end to wait for, so the bubble hides at once.
  if (!a || !a->Play(kOutClip)) {
    Hide();
    return;
  }
  playingOut_ = true;
}

void BubbleImagineItem::Update() {
  if (playingOut_) {
    engine::Animation* a = animation.Get();
    // Also hides if the animation component has gone meanwhile.
    if (!a || !a->IsPlaying(kOutClip)) Hide();
    return;
  }
  if (!isAutoDestroy) return;
  DownTime -= engine::Time::deltaTime();
  if (DownTime < 0) PlayOut();
}
