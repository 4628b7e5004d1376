#pragma once
// A camera curve item: while the story time is inside its window it sets the story camera's zoom
// ("CameraSettingBehavior") or x and y ("Transform") from its key-frame curves, sampled at the story time
// itself (not at the time since fireTime). Only a CurveTrack samples it. Outside the key frames a curve
// holds its first or last value (the engine's Hermite curve), and after the window the camera keeps the
// last sampled values.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "story/engine/TimelineItem.h"
#include "story/events/StoryCamera.h"

class CinemaClipCurve : public TimelineAction {
 public:
  static constexpr const char* cameraBehaviour = "CameraSettingBehavior";
  static constexpr const char* cameraTransform = "Transform";

  struct CurveData {
    std::string PropertyName;
    bool IsProperty = false;
    int32_t PropertyType = 0;
    engine::AnimationCurve Curve1;
    engine::AnimationCurve Curve2;
    std::string Type;

    YELVO_RECORD(CurveData, PropertyName, IsProperty, PropertyType, Type)
  };

  float endTime = 0;  // carried by story files; the window is fireTime + duration
  std::vector<CurveData> curveData;
  engine::Handle<StoryCamera> Actor;

  // Reads "curveData" with its curves, registers with the story model and takes the story camera.
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void SampleTime(float t);
  // The generic reader: PropertyType 1 to 4 one number, 7 a pair, anything else nothing.
  static std::optional<std::pair<float, std::optional<float>>> evaluate(const CurveData& entry, float t);

  YELVO_FIELDS(CinemaClipCurve, TimelineAction, endTime)
};

class CinemaActorClipCurve : public CinemaClipCurve {
 public:
  YELVO_NO_FIELDS(CinemaActorClipCurve, CinemaClipCurve)
};
