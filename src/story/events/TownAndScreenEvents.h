#pragma once
// The town, build, flow, screen, effect and sound items. They read their keys and register now; their
// effects come with the town's slot builds, the chat stories, the curtain, effect and animation views
// and the story sounds. Until then firing one logs that it does not act yet, and none pauses the story.
#include <cstdint>
#include <string>
#include <vector>

#include "story/engine/TimelineItem.h"

// A global event that does not act yet.
class PendingGlobalEvent : public CinemaGlobalEvent {
 public:
  void Trigger() override;
  virtual const char* ClassName() const = 0;
  // Whether Init registers the item with the story model.
  virtual bool Registers() const { return true; }
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  YELVO_NO_FIELDS(PendingGlobalEvent, CinemaGlobalEvent)
};

// A global action that does not act yet.
class PendingGlobalAction : public CinemaGlobalAction {
 public:
  void Trigger() override;
  void End() override {}
  virtual const char* ClassName() const = 0;
  virtual bool Registers() const { return true; }
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  YELVO_NO_FIELDS(PendingGlobalAction, CinemaGlobalAction)
};

#define YELVO_PENDING(Self, Base) \
  const char* ClassName() const override { return #Self; }

class VxAddShadowEvent : public CinemaActorEvent {
 public:
  bool isAdd = false;
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(engine::GameObject* actor) override;
  YELVO_FIELDS(VxAddShadowEvent, CinemaActorEvent, isAdd)
};

class VxBuildActionEvent : public PendingGlobalEvent {
 public:
  int32_t slotId = -1;
  bool isWait = false;
  YELVO_PENDING(VxBuildActionEvent, PendingGlobalEvent)
  YELVO_FIELDS(VxBuildActionEvent, PendingGlobalEvent, slotId, isWait)
};

class VxEnterGameEvent : public PendingGlobalEvent {
 public:
  int32_t Level = 1;  // carried; not used
  YELVO_PENDING(VxEnterGameEvent, PendingGlobalEvent)
  YELVO_FIELDS(VxEnterGameEvent, PendingGlobalEvent, Level)
};

// Pauses the story and opens the chat-message story of the running task; the chat's close
// (MSG_EXIT_EVENT) resumes the story, and a chat that cannot open resumes it at once.
class VxOpenMsgEvent : public PendingGlobalEvent {
 public:
  bool Registers() const override { return false; }
  void Trigger() override;
  YELVO_PENDING(VxOpenMsgEvent, PendingGlobalEvent)
  YELVO_NO_FIELDS(VxOpenMsgEvent, PendingGlobalEvent)
};

class VxPlayBuildActionEvent : public PendingGlobalEvent {
 public:
  int32_t slotID = -1;
  bool isWait = false;
  std::vector<int32_t> characterID;  // carried; not used
  YELVO_PENDING(VxPlayBuildActionEvent, PendingGlobalEvent)
  YELVO_FIELDS(VxPlayBuildActionEvent, PendingGlobalEvent, slotID, isWait, characterID)
};

class VxPlayClipAtPointAudioEvent : public PendingGlobalEvent {
 public:
  float VolumeScale = 1;  // carried; not used
  std::string Clip;
  YELVO_PENDING(VxPlayClipAtPointAudioEvent, PendingGlobalEvent)
  YELVO_FIELDS(VxPlayClipAtPointAudioEvent, PendingGlobalEvent, VolumeScale, Clip)
};

class VxPlayEffectEvent : public PendingGlobalEvent {
 public:
  engine::Vector3 effectPos{0, 0, 0};
  engine::Vector3 effectAngle{0, 0, 0};
  std::string effectName;
  YELVO_PENDING(VxPlayEffectEvent, PendingGlobalEvent)
  YELVO_FIELDS(VxPlayEffectEvent, PendingGlobalEvent, effectPos, effectAngle, effectName)
};

class VxScreenShotEvent : public PendingGlobalEvent {
 public:
  engine::Vector3 ScreenShotPoint{0, 0, 0};
  float ScreenShotW = 0;
  float ScreenShotH = 0;
  float CaptureX = 0;  // carried; not used
  float CaptureY = 0;  // carried; not used
  YELVO_PENDING(VxScreenShotEvent, PendingGlobalEvent)
  YELVO_FIELDS(VxScreenShotEvent, PendingGlobalEvent, ScreenShotPoint, ScreenShotW, ScreenShotH, CaptureX, CaptureY)
};

class VxSetStoryBackBlock : public CinemaGlobalEvent {
 public:
  bool isResident = true;
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override {}
  YELVO_FIELDS(VxSetStoryBackBlock, CinemaGlobalEvent, isResident)
};

class VxStoryCurtainEvent : public PendingGlobalEvent {
 public:
  bool Registers() const override { return false; }
  YELVO_PENDING(VxStoryCurtainEvent, PendingGlobalEvent)
  YELVO_NO_FIELDS(VxStoryCurtainEvent, PendingGlobalEvent)
};

class VxTransitionActionEvent : public PendingGlobalEvent {
 public:
  engine::Vector3 TargetTransform{0, 0, 0};
  float waitTime = 1;
  std::string desc;
  float secondTime = 1;
  float firstTime = 1;
  float scope = 1500;
  YELVO_PENDING(VxTransitionActionEvent, PendingGlobalEvent)
  YELVO_FIELDS(VxTransitionActionEvent, PendingGlobalEvent, TargetTransform, waitTime, desc, secondTime, firstTime, scope)
};

class VxFirstPotCoin : public PendingGlobalAction {
 public:
  YELVO_PENDING(VxFirstPotCoin, PendingGlobalAction)
  YELVO_NO_FIELDS(VxFirstPotCoin, PendingGlobalAction)
};

class VxHomeFinishEvent : public PendingGlobalAction {
 public:
  YELVO_PENDING(VxHomeFinishEvent, PendingGlobalAction)
  YELVO_NO_FIELDS(VxHomeFinishEvent, PendingGlobalAction)
};

class VxJuGuangDengEvent : public PendingGlobalAction {
 public:
  float x = 0;
  float y = 0;
  bool Registers() const override { return false; }
  YELVO_PENDING(VxJuGuangDengEvent, PendingGlobalAction)
  YELVO_FIELDS(VxJuGuangDengEvent, PendingGlobalAction, x, y)
};

class VxMusicSwitchAction : public PendingGlobalAction {
 public:
  int32_t MusicAction = 0;
  int32_t MusicType = 0;
  float volume = 1;
  bool isUpdate = true;
  YELVO_PENDING(VxMusicSwitchAction, PendingGlobalAction)
  YELVO_FIELDS(VxMusicSwitchAction, PendingGlobalAction, MusicAction, MusicType, volume, isUpdate)
};

class VxNewDayAction : public PendingGlobalAction {
 public:
  YELVO_PENDING(VxNewDayAction, PendingGlobalAction)
  YELVO_NO_FIELDS(VxNewDayAction, PendingGlobalAction)
};

class VxPlayAudioAction : public PendingGlobalAction {
 public:
  float VolumeScale = 1;  // carried; not used
  std::string Clip;
  int32_t playType = 0;
  bool Registers() const override { return false; }
  YELVO_PENDING(VxPlayAudioAction, PendingGlobalAction)
  YELVO_FIELDS(VxPlayAudioAction, PendingGlobalAction, VolumeScale, Clip, playType)
};

class VxPlayUIAniEvent : public PendingGlobalAction {
 public:
  std::string objName;
  bool Registers() const override { return false; }
  YELVO_PENDING(VxPlayUIAniEvent, PendingGlobalAction)
  YELVO_FIELDS(VxPlayUIAniEvent, PendingGlobalAction, objName)
};

#undef YELVO_PENDING
