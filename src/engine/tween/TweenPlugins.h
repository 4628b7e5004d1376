#pragma once
// The plugins behind the factories: how each kind of tween reads its start and writes its value.
// Every plugin holds its target weakly (a handle) and answers false once it is gone.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/MathTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// Arithmetic of the tweened value types.
template <class T>
struct ValueOps {
  static T Add(T a, T b) { return a + b; }
  static T Sub(T a, T b) { return a - b; }
  static T Scale(T a, float s) { return a * s; }
  static T Snap(T v) { return v; }
};
template <>
struct ValueOps<float> {
  static float Add(float a, float b) { return a + b; }
  static float Sub(float a, float b) { return a - b; }
  static float Scale(float a, float s) { return a * s; }
  static float Snap(float v) { return std::nearbyint(v); }
};
template <>
struct ValueOps<Vector2> {
  static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
  static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
  static Vector2 Scale(Vector2 a, float s) { return a * s; }
  static Vector2 Snap(Vector2 v) { return {std::nearbyint(v.x), std::nearbyint(v.y)}; }
};
template <>
struct ValueOps<Vector3> {
  static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
  static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
  static Vector3 Scale(Vector3 a, float s) { return a * s; }
  static Vector3 Snap(Vector3 v) { return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)}; }
};
template <>
struct ValueOps<Color> {
  static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
  static Color Snap(Color v) { return v; }
};

// Base for plugins with a target handle: a target that was given and is gone fails the tween.
class TargetedPlugin : public TweenPlugin {
 public:
  explicit TargetedPlugin(const Object* target) : target_(target), hasTarget_(target != nullptr) {}

 protected:
  bool Alive() const { return !hasTarget_ || target_.IsAlive(); }
  HandleBase target_;
  bool hasTarget_;
};

template <class T>
class ValuePlugin final : public TargetedPlugin {
 public:
  ValuePlugin(const Object* target, std::function<T()> get, std::function<void(T)> set, T to, bool snapping = false)
      : TargetedPlugin(target), get_(std::move(get)), set_(std::move(set)), to_(to), snapping_(snapping) {}
  bool Startup(bool relative, bool from) override {
    if (!Alive()) return false;
    T current = get_();
    T given = relative ? ValueOps<T>::Add(current, to_) : to_;
    if (from) {
      start_ = given;
      end_ = current;
    } else {
      start_ = current;
      end_ = given;
    }
    change_ = ValueOps<T>::Sub(end_, start_);
    return true;
  }
  bool Apply(float eased, int cycles) override {
    if (!Alive()) return false;
    T v = ValueOps<T>::Add(start_, ValueOps<T>::Scale(change_, eased + static_cast<float>(cycles)));
    if (snapping_) v = ValueOps<T>::Snap(v);
    set_(v);
    return true;
  }
  T start() const { return start_; }
  T end() const { return end_; }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T to_, start_{}, end_{}, change_{};
  bool snapping_;
};

// Whole numbers: the value is rounded half to even, as the original's integer tweens.
template <>
class ValuePlugin<int> final : public TargetedPlugin {
 public:
  ValuePlugin(const Object* target, std::function<int()> get, std::function<void(int)> set, int to, bool = false)
      : TargetedPlugin(target), get_(std::move(get)), set_(std::move(set)), to_(to) {}
  bool Startup(bool relative, bool from) override {
    if (!Alive()) return false;
    int current = get_();
    int given = relative ? current + to_ : to_;
    start_ = from ? given : current;
    end_ = from ? current : given;
    return true;
  }
  bool Apply(float eased, int cycles) override {
    if (!Alive()) return false;
    float change = static_cast<float>(end_ - start_);
    float v = static_cast<float>(start_) + change * (eased + static_cast<float>(cycles));
    set_(static_cast<int>(std::nearbyint(v)));
    return true;
  }

 private:
  std::function<int()> get_;
  std::function<void(int)> set_;
  int to_, start_ = 0, end_ = 0;
};

// Euler rotations. Fast: the end angles are brought within 360 and each axis turns the short way
// round (one wrap: a change beyond ±180 is shortened by a full turn). FastBeyond360: the angles are
// interpolated as given. Axis-add modes turn by the given angles from the start, about local or world
// axes.
class RotationPlugin final : public TargetedPlugin {
 public:
  RotationPlugin(Transform& t, Vector3 to, RotateMode mode, bool local);
  bool Startup(bool relative, bool from) override;
  bool Apply(float eased, int cycles) override;

 private:
  Handle<Transform> t_;
  Vector3 to_;
  RotateMode mode_;
  bool local_;
  Vector3 startEuler_{}, change_{};
  Quaternion startQ_{};
};

class QuaternionPlugin final : public TargetedPlugin {
 public:
  QuaternionPlugin(Transform& t, Quaternion to, bool local);
  bool Startup(bool relative, bool from) override;
  bool Apply(float eased, int cycles) override;

 private:
  Handle<Transform> t_;
  Quaternion to_, start_{}, end_{};
  bool local_;
};

class PathPlugin final : public TargetedPlugin {
 public:
  PathPlugin(Transform& t, std::vector<Vector3> points, PathType type, int resolution, bool local);
  bool Startup(bool relative, bool from) override;
  bool Apply(float eased, int cycles) override;
  const TweenPath& path() const { return path_; }

 private:
  Handle<Transform> t_;
  std::vector<Vector3> given_;
  PathType type_;
  int resolution_;
  bool local_;
  TweenPath path_;
};

// Offsets around the start value that end at zero: punch (a decaying oscillation towards the punch
// direction; elasticity scales the swing back past the start) and shake (seeded random directions,
// `vibrato` per second, fading out when asked).
class OffsetPlugin final : public TargetedPlugin {
 public:
  OffsetPlugin(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set,
               std::vector<Vector3> keys);
  OffsetPlugin(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch,
               int vibrato, float elasticity);
  bool Startup(bool relative, bool from) override;
  bool Apply(float eased, int cycles) override;

  static std::vector<Vector3> ShakeKeys(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                                        bool ignoreZ);

 private:
  std::function<Vector3()> get_;
  std::function<void(Vector3)> set_;
  std::vector<Vector3> keys_;  // shake
  Vector3 punch_{};
  int vibrato_ = 10;
  float elasticity_ = 1;
  bool isPunch_ = false;
  Vector3 start_{};
};

// Typing a text: the end text's first n characters (n grows with the fraction), rich-text tags kept
// whole and not counted, tags still open at the cut closed again; when the start text was longer, its
// characters past n follow.
class TextPlugin final : public TargetedPlugin {
 public:
  TextPlugin(const Object* target, std::function<std::string()> get, std::function<void(const std::string&)> set,
             std::string to, bool richText);
  bool Startup(bool relative, bool from) override;
  bool Apply(float eased, int cycles) override;

  // The shown text for `visible` characters of `to` (exposed for tests and the text helpers).
  static std::string Typed(const std::string& to, size_t visible, bool richText);
  static size_t VisibleLength(const std::string& s, bool richText);

 private:
  std::function<std::string()> get_;
  std::function<void(const std::string&)> set_;
  std::string to_, start_;
  bool rich_;
  size_t total_ = 0;
};

}  // namespace engine::tween
