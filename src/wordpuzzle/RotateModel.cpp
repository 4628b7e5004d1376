#include "wordpuzzle/RotateModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// Where the primary pointer went down this frame: the left mouse button, or a touch that began.
std::optional<engine::Vector2> PrimaryPressPosition() {
  if (engine::Input::GetMouseButtonDown(0)) return engine::Input::mousePosition();
  for (const engine::Touch& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Began) return t.position;
  return std::nullopt;
}

bool PrimaryReleased() {
  if (engine::Input::GetMouseButtonUp(0)) return true;
  for (const engine::Touch& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) return true;
  return false;
}

float Axis(engine::Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

}  // namespace

bool RotateModel::HitsCollider(const engine::Ray& ray) const {
  if (colliderSize.x <= 0 || colliderSize.y <= 0 || colliderSize.z <= 0) return false;
  // In the object's own space the collider is an axis-aligned box; the ray's parameter is kept.
  const engine::Matrix4x4 toLocal = transform().worldToLocalMatrix();
  const engine::Vector3 origin = toLocal.MultiplyPoint(ray.origin);
  const engine::Vector3 dir = toLocal.MultiplyVector(ray.direction);
  const engine::Vector3 lo = colliderCenter - colliderSize * 0.5f, hi = colliderCenter + colliderSize * 0.5f;
  float tMin = 0, tMax = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const float o = Axis(origin, i), d = Axis(dir, i);
    const float a = Axis(lo, i), b = Axis(hi, i);
    if (std::fabs(d) < 1e-8f) {
      if (o < a || o > b) return false;
      continue;
    }
    float t1 = (a - o) / d, t2 = (b - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  return true;
}

void RotateModel::Update() {
  engine::Camera* camera = RayCamera.Get();
  if (!camera) return;
  if (!canRotate) {
    if (auto press = PrimaryPressPosition())
      canRotate = HitsCollider(camera->ScreenPointToRay({press->x, press->y, 0}));
    if (!canRotate) return;
  }
  if (engine::Input::touchCount() == 1 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved) {
    const float mouseX = engine::Input::GetTouch(0).deltaPosition.x * kMouseXSensitivity;
    transform().Rotate({0, -mouseX * RotateSpeed * engine::Time::deltaTime(), 0}, engine::Space::Self);
  }
  if (PrimaryReleased()) canRotate = false;
}
