#pragma once
// TweenPath: the way a path move travels: straight segments (Linear) or a Catmull-Rom curve through
// the way points (CatmullRom, its ends extended by mirrored points). A fraction of the move maps to a
// fraction of the path's length, so the speed is constant across segments of different lengths; a
// curve's length is measured with `resolution` samples per segment.
#include <vector>

#include "engine/scene/MathTypes.h"

namespace engine::tween {

enum class PathType { Linear, CatmullRom };
// Orientation modes of the original; positions are always full 3D.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

class TweenPath {
 public:
  TweenPath() = default;
  TweenPath(PathType type, std::vector<Vector3> points, int resolution = 10);

  // The point at fraction `perc` of the length (0 the first way point, 1 the last).
  Vector3 PointAt(float perc) const;
  float Length() const { return length_; }
  const std::vector<Vector3>& points() const { return points_; }

 private:
  Vector3 SegmentPoint(size_t seg, float t) const;

  PathType type_ = PathType::Linear;
  std::vector<Vector3> points_;
  int resolution_ = 10;
  // Samples along the path: cumulative length at each, with its segment and fraction in it.
  struct Sample {
    float distance;
    size_t seg;
    float t;
  };
  std::vector<Sample> samples_;
  float length_ = 0;
};

}  // namespace engine::tween
