#pragma once
// AnimationCurve: a cubic Hermite curve through key frames with in and out tangents, the shape the
// design's curves are stored in ({"keys":[{"time","value","inTangent","outTangent"}]}). Before the
// first key and after the last it holds the end values. An infinite tangent makes a step (the value
// stays at the left key until the right one), as stored curves use for on/off properties.
#include <vector>

#include "engine/scene/Fields.h"

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  Keyframe() = default;
  Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
  YELVO_RECORD(Keyframe, time, value, inTangent, outTangent)
};

class AnimationCurve {
 public:
  std::vector<Keyframe> keys;

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) { SortKeys(); }
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  float Evaluate(float time) const;
  int length() const { return static_cast<int>(keys.size()); }
  // Keeps the keys in time order; returns the index of the new key.
  int AddKey(float time, float value);
  int AddKey(const Keyframe& k);
  void SortKeys();
  // The time span the curve covers: first and last key times (0 and 0 when empty).
  float StartTime() const { return keys.empty() ? 0.0f : keys.front().time; }
  float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

  YELVO_RECORD(AnimationCurve, keys)
};

}  // namespace engine
