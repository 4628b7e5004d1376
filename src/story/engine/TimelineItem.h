#pragma once
// The timed items of a story's tracks and the four bases every story item class derives from: global
// items act on the whole scene, actor items on one character (the tracks pass them no actor object;
// they find their character through ChaId and ChaName). Fields are filled by name from the story file
// (their field lists); Init runs after the fill with the item's JSON and its track group (null in a
// camera-size group). IsTrigged and IsEnd are the engine's once-only marks; a story builds fresh items
// every time it is loaded. The timing rules that call these operations are TimelineTrack's.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

class TrackGroup;

class TimelineItem : public std::enable_shared_from_this<TimelineItem> {
 public:
  virtual ~TimelineItem() = default;

  int32_t ChaId = 0;
  std::string ChaName;
  float fireTime = 0;
  bool IsEnd = false;
  bool IsTrigged = false;

  float Firetime() const { return fireTime; }
  void SetFiretime(float t) { fireTime = t < 0 ? 0 : t; }

  virtual void Init(const engine::json::Value& data, TrackGroup* group) {
    (void)data;
    (void)group;
  }
  virtual void Initialize() {}
  virtual void Stop() {}

  YELVO_RECORD(TimelineItem, ChaId, ChaName, fireTime, IsEnd, IsTrigged)
};

class TimelineAction : public TimelineItem {
 public:
  float duration = 0;
  float EndTime() const { return fireTime + duration; }

  YELVO_FIELDS(TimelineAction, TimelineItem, duration)
};

class CinemaGlobalEvent : public TimelineItem {
 public:
  virtual void Trigger() = 0;
  virtual void Reverse() {}

  YELVO_NO_FIELDS(CinemaGlobalEvent, TimelineItem)
};

class CinemaGlobalAction : public TimelineAction {
 public:
  // The other action's fire time minus this one's, truncated (nothing sorts by it).
  int CompareTo(const CinemaGlobalAction& other) const { return static_cast<int>(other.fireTime - fireTime); }
  virtual void Trigger() = 0;
  virtual void UpdateTime(float time, float deltaTime) {
    (void)time;
    (void)deltaTime;
  }
  virtual void End() = 0;
  virtual void SetTime(float time, float deltaTime) {
    (void)time;
    (void)deltaTime;
  }
  virtual void Pause() {}
  virtual void Resume() {}
  virtual void ReverseTrigger() {}
  virtual void ReverseEnd() {}

  YELVO_NO_FIELDS(CinemaGlobalAction, TimelineAction)
};

class CinemaActorEvent : public TimelineItem {
 public:
  using TimelineItem::Initialize;
  using TimelineItem::Stop;
  virtual void Trigger(engine::GameObject* actor) = 0;
  virtual void Reverse(engine::GameObject* actor) { (void)actor; }
  virtual void SetTimeTo(float deltaTime) { (void)deltaTime; }
  virtual void Pause() {}
  virtual void Resume() {}
  virtual void Initialize(engine::GameObject* actor) { (void)actor; }
  virtual void Stop(engine::GameObject* actor) { (void)actor; }

  YELVO_NO_FIELDS(CinemaActorEvent, TimelineItem)
};

class CinemaActorAction : public TimelineAction {
 public:
  using TimelineItem::Stop;
  virtual void Trigger(float startTimer, engine::GameObject* actor) = 0;
  virtual void UpdateTime(float time, float deltaTime, engine::GameObject* actor) {
    (void)time;
    (void)deltaTime;
    (void)actor;
  }
  virtual void End(float startTimer, engine::GameObject* actor) = 0;
  virtual void Stop(engine::GameObject* actor) { (void)actor; }
  virtual void SetTime(engine::GameObject* actor, float time, float deltaTime) {
    (void)actor;
    (void)time;
    (void)deltaTime;
  }
  virtual void ReverseTrigger(engine::GameObject* actor) { (void)actor; }
  virtual void ReverseEnd(engine::GameObject* actor) { (void)actor; }
  virtual void Pause(engine::GameObject* actor) { (void)actor; }
  virtual void Resume(engine::GameObject* actor) { (void)actor; }
  virtual void SetTime(float time, float deltaTime) {
    (void)time;
    (void)deltaTime;
  }

  YELVO_NO_FIELDS(CinemaActorAction, TimelineAction)
};
