/*
 * Arms the turn when a press hits this object's collider, turns the model while one moving finger
 * is down, and disarms on release. canRotate carries that state from frame to frame, so a drag may
 * leave the model and still turn it.
 */
#include "wordpuzzle/RotateModel.h"

#include <limits>
#include <optional>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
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

}  // namespace

bool RotateModel::HitsCollider(const engine::Ray& ray) const {
  // All hits along the endless ray are searched, not just the nearest, so another collider in
  // front does not block the press.
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, std::numeric_limits<float>::infinity(), -1))
    if (hit.collider && &hit.collider->gameObject() == &gameObject()) return true;
  return false;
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
    // A 20 pixel move gives 2; with RotateSpeed 100 and a 0.02 s frame the model turns by -4
    // degrees.
    const float mouseX = engine::Input::GetTouch(0).deltaPosition.x * kMouseXSensitivity;
    transform().Rotate({0, -mouseX * RotateSpeed * engine::Time::deltaTime(), 0}, engine::Space::Self);
  }
  // Tested last, so a press and release within one frame leaves the turn disarmed.
  if (PrimaryReleased()) canRotate = false;
}
