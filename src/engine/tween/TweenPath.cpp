/*
 * Measures the path once, in the constructor, and answers position queries from that table. Each
 * sample stores the distance travelled so far with its segment and local fraction. PointAt turns a
 * fraction of the length into a distance, finds the samples around it by binary search and passes
 * the blended local fraction to SegmentPoint.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine::tween {

TweenPath::TweenPath(PathType type, std::vector<Vector3> points, int resolution)
    : type_(type), points_(std::move(points)), resolution_(resolution < 1 ? 1 : resolution) {
  if (points_.size() < 2) {
    length_ = 0;
    return;
  }
  int perSeg = type_ == PathType::Linear ? 1 : resolution_;
  size_t segs = points_.size() - 1;
  samples_.reserve(segs * static_cast<size_t>(perSeg) + 1);
  samples_.push_back({0.0f, 0, 0.0f});
  Vector3 prev = points_[0];
  float dist = 0;
  for (size_t s = 0; s < segs; ++s) {
    for (int k = 1; k <= perSeg; ++k) {
      float t = static_cast<float>(k) / static_cast<float>(perSeg);
      Vector3 p = SegmentPoint(s, t);
      dist += Vector3::Distance(prev, p);
      samples_.push_back({dist, s, t});
      prev = p;
    }
  }
  length_ = dist;
}

Vector3 TweenPath::SegmentPoint(size_t seg, float t) const {
  const Vector3& p1 = points_[seg];
  const Vector3& p2 = points_[seg + 1];
  if (type_ == PathType::Linear) return Vector3::Lerp(p1, p2, t);
  // An end segment lacks an outer neighbour, so one is mirrored: with p1 = 0 and p2 = 4, p0
  // becomes -4.
  Vector3 p0 = seg > 0 ? points_[seg - 1] : p1 * 2.0f - p2;
  Vector3 p3 = seg + 2 < points_.size() ? points_[seg + 2] : p2 * 2.0f - p1;
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

Vector3 TweenPath::PointAt(float perc) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || perc <= 0) return points_.front();
  if (perc >= 1) return points_.back();
  // All points coincide, so there is no distance to divide up.
  if (length_ <= 0) return points_.front();
  float target = perc * length_;
  // With straight segments of 3 and 4, perc 0.5 means distance 3.5: b is the sample at 7, a the
  // one at 3, f is 0.125.
  auto it = std::lower_bound(samples_.begin(), samples_.end(), target,
                             [](const Sample& s, float d) { return s.distance < d; });
  if (it == samples_.begin()) return points_.front();
  if (it == samples_.end()) return points_.back();
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  float span = b.distance - a.distance;
  float f = span > 0 ? (target - a.distance) / span : 0.0f;
  // Within one sample interval the segment is the same as b's; a may end the previous segment.
  float ta = a.seg == b.seg ? a.t : 0.0f;
  return SegmentPoint(b.seg, ta + (b.t - ta) * f);
}

}  // namespace engine::tween
