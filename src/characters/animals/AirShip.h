#pragma once
// The airship over the town: a scene component on the ship object of the town map. On its first frame it
// takes its route from the first polygon under the grandparent's child "point" (each vertex mapped to 3D
// as the animals map the plane) and flies, from the last route point on, only when the player's record
// of slot `slotId` holds at least one display command. It always moves along its own right axis and
// turns at `rotationSpeed` towards each new leg, which starts on the first frame the target falls behind.
// Its picture, the child "Look" (a side view), is kept upright on the map, its nose turned left or right
// to the side it heads for.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/MathTypes.h"

namespace engine {
class PolygonCollider2D;
}

class AirShip : public engine::Component {
 public:
  std::vector<engine::Vector3> pathList;
  float moveSpeed = 0.4f;
  float rotationSpeed = 8;
  float scal = 0.5f;
  int slotId = 0;
  int curPathIndex = 0;
  float angelY = 0;
  int numFlag = 0;
  bool isStart = false;
  bool isPlay = false;
  engine::Vector3 endPoint{};
  engine::Vector3 newAngle{};
  engine::Vector3 newEndPoint{};
  engine::Quaternion rotation{};

  void InitScalPostion(const engine::PolygonCollider2D* polygon);
  void Move(float deltaTime);
  static float ContrainAngle(float angle);

  YELVO_FIELDS(AirShip, engine::Component, moveSpeed, rotationSpeed, scal, slotId)

 protected:
  void Start() override;
  void Update() override;
};
