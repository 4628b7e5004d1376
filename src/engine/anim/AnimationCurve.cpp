/*
 * Builds curves from preset key pairs and samples them by cubic Hermite interpolation. The presets
 * go through the constructor, which sorts, and AddKey inserts in place, so Evaluate can count on
 * time order. Code that edits `keys` directly has to call SortKeys before sampling.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times give slope 0 instead of a division by zero.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

void AnimationCurve::SortKeys() {
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(const Keyframe& k) {
  // upper_bound lands after keys of the same time, so duplicates keep the order they were added
  // in.
  auto it = std::upper_bound(keys.begin(), keys.end(), k.time,
                             [](float t, const Keyframe& key) { return t < key.time; });
  it = keys.insert(it, k);
  return static_cast<int>(it - keys.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (keys.size() == 1 || time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Keys are few (a handful per curve): a linear walk beats a binary search here.
  size_t i = 1;
  while (i < keys.size() - 1 && keys[i].time < time) ++i;
  const Keyframe& a = keys[i - 1];
  const Keyframe& b = keys[i];
  float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  // Tested before the sum below, where an infinite tangent times a zero weight would give NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s = (time - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  // Tangents are value per second, so `span` scales them to the 0..1 range of s. Keys (0, 0) and
  // (2, 4) with flat tangents at time 0.5: s is 0.25, h01 is 0.15625, the result 0.625.
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
