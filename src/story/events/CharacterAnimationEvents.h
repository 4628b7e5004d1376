#pragma once
// The items that animate the group's character: cross-fades to a character action, one action then an
// end action, a chain of actions, an opacity fade, and the clip cross-fade on an actor object (no effect
// in a story: the tracks pass no actor object). The door translation of the cross-fades joins with the
// door props.
#include <cstdint>
#include <string>
#include <vector>

#include "story/engine/TimelineItem.h"

class VxLegecyCrossFadeEvent : public CinemaActorAction {
 public:
  int32_t animationId = 0;
  float TargetWeight = 0;
  int32_t WrapMode = 0;
  bool isPlayWait = false;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(float startTimer, engine::GameObject* actor) override;
  void End(float startTimer, engine::GameObject* actor) override;

  YELVO_FIELDS(VxLegecyCrossFadeEvent, CinemaActorAction, animationId, TargetWeight, WrapMode, isPlayWait)

 protected:
  int32_t CrossFadePlayMode() const;
  // The door remap of both cross-fades; skins below lowestSkin keep the story's door.
  void TranslateDoorAction(TrackGroup* group, int32_t lowestSkin);
};

class VxLegecyCrossFadeEventNew : public VxLegecyCrossFadeEvent {
 public:
  std::string Animation;  // carried; not used
  int32_t PlayMode = 0;

  // Its group must be a character group.
  void Init(const engine::json::Value& data, TrackGroup* group) override;

  YELVO_FIELDS(VxLegecyCrossFadeEventNew, VxLegecyCrossFadeEvent, Animation, PlayMode)
};

class VxPlayAniEvent : public CinemaActorEvent {
 public:
  int32_t actionId = -1;
  int32_t endAniId = -1;
  int32_t WrapMode = 0;
  float TargetWeight = 0.2f;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(engine::GameObject* actor) override;

  YELVO_FIELDS(VxPlayAniEvent, CinemaActorEvent, actionId, endAniId, WrapMode, TargetWeight)
};

class VxAnimationGroupAction : public CinemaActorAction {
 public:
  std::vector<int32_t> AniIdList;
  int32_t PlayType = 0;
  float animationTotalTime = 0;
  bool isPlayWait = true;
  int32_t SpeedType = 0;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(float startTimer, engine::GameObject* actor) override;
  void End(float startTimer, engine::GameObject* actor) override;
  // animationTotalTime / duration with SpeedType 2, else 1.
  float Speed() const;

  YELVO_FIELDS(VxAnimationGroupAction, CinemaActorAction, AniIdList, PlayType, animationTotalTime, isPlayWait, SpeedType)
};

// Fades the character from beginAlpha at Trigger to endAlpha at End.
class VxFadeToAction : public CinemaActorAction {
 public:
  float beginAlpha = 0;
  float endAlpha = 1;
  float endTime = 0;  // carried; not used

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(float startTimer, engine::GameObject* actor) override;
  void UpdateTime(float time, float deltaTime, engine::GameObject* actor) override;
  void End(float startTimer, engine::GameObject* actor) override;

  YELVO_FIELDS(VxFadeToAction, CinemaActorAction, beginAlpha, endAlpha, endTime)

 private:
  void ApplyOpacity(float opacity) const;
};

class VxCrossFadeEvent : public CinemaActorEvent {
 public:
  std::string Animation;
  std::string AnimationDes;
  float TargetWeight = 0.2f;
  int32_t PlayMode = 0;
  int32_t WrapMode = 2;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(engine::GameObject*) override {}

  YELVO_FIELDS(VxCrossFadeEvent, CinemaActorEvent, Animation, AnimationDes, TargetWeight, PlayMode, WrapMode)
};
