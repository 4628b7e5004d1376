#include "story/events/CharacterAnimationEvents.h"

#include "characters/CharacterBase.h"
#include "engine/base/Log.h"
#include "story/engine/VxCharacterTrackGroup.h"
#include "story/events/StoryItemInit.h"

namespace {
constexpr int32_t kStopSameLayer = 0;
}  // namespace

void VxLegecyCrossFadeEvent::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, true);
  StoryItemInit::Register(*this);
}

void VxLegecyCrossFadeEventNew::Init(const engine::json::Value& data, TrackGroup* group) {
  if (!dynamic_cast<VxCharacterTrackGroup*>(group))
    engine::Debug::LogError("Story item VxLegecyCrossFadeEventNew sits outside a character track group");
  VxLegecyCrossFadeEvent::Init(data, group);
}

int32_t VxLegecyCrossFadeEvent::CrossFadePlayMode() const {
  if (auto* newer = dynamic_cast<const VxLegecyCrossFadeEventNew*>(this)) return newer->PlayMode;
  return kStopSameLayer;
}

void VxLegecyCrossFadeEvent::Trigger(float, engine::GameObject*) {
  CharacterBase* character = StoryItemInit::FindCharacter(*this);
  if (!character || animationId < 0) return;
  character->CrossFadeAnimation(animationId, 1, TargetWeight, CrossFadePlayMode(), WrapMode, duration, {});
}

void VxLegecyCrossFadeEvent::End(float, engine::GameObject*) {
  CharacterBase* character = StoryItemInit::FindCharacter(*this);
  if (character && isPlayWait) character->PlayWait(false);
}

void VxPlayAniEvent::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, true);
  StoryItemInit::Register(*this);
}

void VxPlayAniEvent::Trigger(engine::GameObject*) {
  if (ChaId < 1) return;
  CharacterBase* character = StoryItemInit::FindCharacter(*this);
  if (!character) return;
  engine::Handle<CharacterBase> who = character;
  const int32_t endId = endAniId;
  const float fade = TargetWeight;
  const int32_t wrap = WrapMode;
  character->PlayAniEvent(actionId, fade, wrap, engine::Action::Forever([who, endId, fade, wrap] {
    CharacterBase* c = who.Get();
    if (!c) return;
    if (endId > 0) c->PlayAniEvent(endId, fade, wrap, {});
    else c->PlayWait(false);
  }));
}

void VxAnimationGroupAction::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, true);
}

float VxAnimationGroupAction::Speed() const {
  return SpeedType == 2 && duration != 0 ? animationTotalTime / duration : 1.0f;
}

void VxAnimationGroupAction::Trigger(float, engine::GameObject*) {
  if (ChaId < 1) return;
  if (CharacterBase* character = StoryItemInit::FindCharacter(*this))
    character->PlayAniGroup(AniIdList, Speed(), PlayType, {}, false);
}

void VxAnimationGroupAction::End(float, engine::GameObject*) {
  CharacterBase* character = StoryItemInit::FindCharacter(*this);
  if (!character) return;
  character->isPlayAniGroup = false;
  if (isPlayWait) character->PlayWait(false);
}

void VxFadeToAction::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, true);
  StoryItemInit::Register(*this);
}

void VxFadeToAction::Trigger(float, engine::GameObject*) {
  if (CharacterBase* character = StoryItemInit::FindCharacter(*this)) character->SetOpa(beginAlpha);
}

void VxFadeToAction::UpdateTime(float time, float, engine::GameObject*) {
  if (duration <= 0) return;
  if (CharacterBase* character = StoryItemInit::FindCharacter(*this))
    character->SetOpa(beginAlpha + time / duration * (endAlpha - beginAlpha));
}

void VxFadeToAction::End(float, engine::GameObject*) {
  if (CharacterBase* character = StoryItemInit::FindCharacter(*this)) character->SetOpa(endAlpha);
}

void VxCrossFadeEvent::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, true);
  StoryItemInit::Register(*this);
}
