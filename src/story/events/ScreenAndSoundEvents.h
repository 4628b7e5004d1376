#pragma once
// The story items that act on the screen and the sound: the screenshot for the renovation card,
// curtains and transitions, UI animations over the story, particle effects, sound effects and the
// music. None of them pauses the story; a missing curtain, animation or effect view makes them do nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/MathTypes.h"
#include "story/engine/TimelineItem.h"

// Captures the story scene's rectangle from ScreenShotPoint (its lower left corner, in the world) of
// ScreenShotW x ScreenShotH screen pixels into the one shared ScreenShot.
class VxScreenShotEvent : public CinemaGlobalEvent {
 public:
  engine::Vector3 ScreenShotPoint{0, 0, 0};
  float ScreenShotW = 0;
  float ScreenShotH = 0;
  float CaptureX = 0;  // carried; not used
  float CaptureY = 0;  // carried; not used
  // The last capture; each capture replaces it.
  static std::shared_ptr<engine::Texture2D> ScreenShot;

  // The capture rectangle in screen pixels for a corner at canvas point `p` on a screen of w x h, cut to
  // the screen on every side; none when nothing of it is on the screen.
  static std::optional<engine::Rect> CaptureRect(engine::Vector3 p, float screenW, float screenH, float width,
                                                 float height);
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  YELVO_FIELDS(VxScreenShotEvent, CinemaGlobalEvent, ScreenShotPoint, ScreenShotW, ScreenShotH, CaptureX, CaptureY)
};

// The black curtain.
class VxStoryCurtainEvent : public CinemaGlobalEvent {
 public:
  void Trigger() override;
  YELVO_NO_FIELDS(VxStoryCurtainEvent, CinemaGlobalEvent)
};

// The iris transition around TargetTransform with its three phases and the text desc.
class VxTransitionActionEvent : public CinemaGlobalEvent {
 public:
  engine::Vector3 TargetTransform{0, 0, 0};
  float waitTime = 1;
  std::string desc;
  float secondTime = 1;
  float firstTime = 1;
  float scope = 1500;
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  YELVO_FIELDS(VxTransitionActionEvent, CinemaGlobalEvent, TargetTransform, waitTime, desc, secondTime, firstTime, scope)
};

class VxPlayEffectEvent : public CinemaGlobalEvent {
 public:
  engine::Vector3 effectPos{0, 0, 0};
  engine::Vector3 effectAngle{0, 0, 0};
  std::string effectName;
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  YELVO_FIELDS(VxPlayEffectEvent, CinemaGlobalEvent, effectPos, effectAngle, effectName)
};

class VxPlayClipAtPointAudioEvent : public CinemaGlobalEvent {
 public:
  float VolumeScale = 1;  // carried; not used
  std::string Clip;
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  YELVO_FIELDS(VxPlayClipAtPointAudioEvent, CinemaGlobalEvent, VolumeScale, Clip)
};

// A UI animation shown from Trigger to End (End removes whatever animation shows then).
class UiAnimationAction : public CinemaGlobalAction {
 public:
  void Trigger() override;
  void End() override;
  // The animation to play; empty plays nothing.
  virtual std::string AnimationName() const = 0;
  YELVO_NO_FIELDS(UiAnimationAction, CinemaGlobalAction)
};

class VxPlayUIAniEvent : public UiAnimationAction {
 public:
  std::string objName;
  std::string AnimationName() const override;
  YELVO_FIELDS(VxPlayUIAniEvent, UiAnimationAction, objName)
};

// The spotlight at (x, y) of the animation's canvas.
class VxJuGuangDengEvent : public UiAnimationAction {
 public:
  float x = 0;
  float y = 0;
  void Trigger() override;
  std::string AnimationName() const override { return "uiEffect_juguangdeng2"; }
  YELVO_FIELDS(VxJuGuangDengEvent, UiAnimationAction, x, y)
};

class VxNewDayAction : public UiAnimationAction {
 public:
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  std::string AnimationName() const override;
  YELVO_NO_FIELDS(VxNewDayAction, UiAnimationAction)
};

class VxHomeFinishEvent : public UiAnimationAction {
 public:
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  std::string AnimationName() const override { return "juqing_fangjian_wancheng"; }
  YELVO_NO_FIELDS(VxHomeFinishEvent, UiAnimationAction)
};

class VxFirstPotCoin : public UiAnimationAction {
 public:
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  std::string AnimationName() const override { return "wanchengquyuchangjing_1"; }
  YELVO_NO_FIELDS(VxFirstPotCoin, UiAnimationAction)
};

// A sound over the action: playType 1 loops until End, anything else plays once and runs on.
class VxPlayAudioAction : public CinemaGlobalAction {
 public:
  float VolumeScale = 1;  // carried; not used
  std::string Clip;
  int32_t playType = 0;
  void Trigger() override;
  void End() override;
  YELVO_FIELDS(VxPlayAudioAction, CinemaGlobalAction, VolumeScale, Clip, playType)

 private:
  engine::Handle<engine::AudioSource> source_;
};

// The music over the action: MusicType 0 switches it (MusicAction 0 on, else off), 1 fades it in and 2
// out (MusicAction 0; any other does nothing). A fade steps once a frame by the working volume over
// the action's length, from a floor so a silent music rises too, and lands on its target at the end.
class VxMusicSwitchAction : public CinemaGlobalAction {
 public:
  static constexpr float kStep = 0.07f;
  static constexpr float kFadeFloor = 0.05f;  // the smallest volume a fade-in steps from
  int32_t MusicAction = 0;
  int32_t MusicType = 0;
  float volume = 1;
  bool isUpdate = true;
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  void UpdateTime(float time, float deltaTime) override;
  void End() override;
  YELVO_FIELDS(VxMusicSwitchAction, CinemaGlobalAction, MusicAction, MusicType, volume, isUpdate)

 private:
  bool Fading() const { return MusicAction == 0 && (MusicType == 1 || MusicType == 2); }
  void FinishFadeIn();
  void FinishFadeOut();
};
