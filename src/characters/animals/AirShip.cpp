#include "characters/animals/AirShip.h"

#include <cmath>

#include "characters/animals/Animal.h"
#include "core/ObjectManager.h"
#include "engine/base/Time.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "town/TownModel.h"
#include "town/TownSlotVO.h"

namespace {
constexpr float kAirShipRadToDeg = 57.29578f;
// How far from straight up or down the heading must lean before the picture turns its nose to that side.
constexpr float kAirShipSideways = 0.1f;

engine::Quaternion AirShipRotateTowards(const engine::Quaternion& from, const engine::Quaternion& to, float maxDegrees) {
  const float angle = engine::Quaternion::Angle(from, to);
  if (angle <= maxDegrees || angle <= 0) return to;
  return engine::Quaternion::Slerp(from, to, maxDegrees / angle);
}
}  // namespace

void AirShip::Start() {
  engine::Transform* parent = transform().parent();
  engine::Transform* grand = parent ? parent->parent() : nullptr;
  if (grand)
    if (engine::GameObject* point = grand->gameObject().Find("point"))
      InitScalPostion(point->GetComponentInChildren<engine::PolygonCollider2D>(true));
  const ObjectManager& models = ObjectManager::GetInstance();
  const TownSlotVO* slot = models.townModel ? models.townModel->GetSlotVOById(slotId) : nullptr;
  isPlay = slot && !slot->cmdData.empty();
}

void AirShip::Update() {
  if (!isPlay) return;
  Move(engine::Time::deltaTime());
  // The map is drawn flat and the ship's picture ("Look") is a side view, its nose towards +x (the fins and the
  // propeller at its left end) and the gondola below: it stays upright in the map plane, whatever the ship's 3D
  // tilt, and is mirrored while the ship heads left. On an up or down leg it keeps the side it had, so it does
  // not flicker there.
  if (engine::GameObject* look = gameObject().Find("Look")) {
    look->transform().set_rotation(engine::Quaternion::identity());
    if (auto* picture = look->GetComponent<engine::SpriteRenderer>()) {
      const engine::Vector3 heading = transform().right();
      const float across = std::hypot(heading.x, heading.y);
      if (heading.x > kAirShipSideways * across) picture->flipX = false;
      else if (heading.x < -kAirShipSideways * across) picture->flipX = true;
    }
  }
}

void AirShip::InitScalPostion(const engine::PolygonCollider2D* polygon) {
  if (!polygon) return;
  pathList.clear();
  for (engine::Vector2 p : polygon->WorldPoints()) pathList.push_back(Animal::PosTo3DPlane({p.x, p.y, 0}));
  if (pathList.empty()) return;
  curPathIndex = static_cast<int>(pathList.size()) - 1;
  endPoint = pathList.back();
  transform().set_position(endPoint);
  transform().set_localScale({scal, scal, scal});
  isStart = true;
}

float AirShip::ContrainAngle(float angle) {
  angle = std::fmod(angle, 360.0f);
  return angle < 0 ? angle + 360 : angle;
}

void AirShip::Move(float deltaTime) {
  if (pathList.empty()) return;
  const engine::Vector3 right = transform().right();
  const engine::Vector3 toTarget = (endPoint - transform().position()).Normalized();
  if (engine::Vector3::Dot(toTarget, right) < 0) {
    ++numFlag;
  } else {
    numFlag = 0;
  }
  if (isStart || numFlag == 1) {
    numFlag = 1;
    isStart = false;
    curPathIndex = curPathIndex + 1 >= static_cast<int>(pathList.size()) ? 0 : curPathIndex + 1;
    const engine::Vector3 next = pathList[static_cast<size_t>(curPathIndex)];
    newEndPoint = {next.x, endPoint.y, next.z};
    const engine::Vector3 d = (newEndPoint - endPoint).Normalized();
    const float cosine = std::clamp(engine::Vector3::Dot(d, right), -1.0f, 1.0f);
    angelY -= std::acos(cosine) * kAirShipRadToDeg;
    if (angelY >= 360) angelY -= 360;
    else if (angelY < 0) angelY += 360;
    newAngle = {-120, 0, angelY};
    rotation = engine::Quaternion::Euler(newAngle);
    endPoint = next;
  }
  transform().set_rotation(AirShipRotateTowards(transform().rotation(), rotation, rotationSpeed * deltaTime));
  transform().set_position(transform().position() + transform().right() * (moveSpeed * deltaTime));
}
