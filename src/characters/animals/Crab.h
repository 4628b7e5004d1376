#pragma once
// A crab of the ground areas outside town 1: rests, then walks straight in a direction found by short
// ray probes from it, turns away from obstacles it touches (layers 8 and 18; a flying bird excepted),
// reacts when it leaves its area and keeps clear of 3D town objects. After two failed searches in a row
// it rests. Its contacts come from its trigger circle (engine::Trigger2DReceiver).
#include <map>
#include <vector>

#include "characters/animals/Animal.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

class Crab : public Animal, public engine::Trigger2DReceiver {
 public:
  // The placement counter shared by crabs and turtles, and each kind's candidate rotations (degrees).
  static int curPointIndex;
  static std::map<AnimalType, std::vector<float>>& rotationDic();

  float speed = 0.1f;
  engine::Handle<engine::PolygonCollider2D> areaCollider;
  int areaLayer = 0;
  float checkTime_3d = 0;
  int moveDir = 1;
  int againFindCount = 0;
  bool isFindPath_into3d = false;
  std::vector<float> rotationUseList;
  engine::Vector3 origin{};
  float rayOriginOffset = 0.2f;
  float scalRandom = 1, minScalRandom = 0.7f, maxScalRandom = 1.1f;
  float rotationAngle = 0;  // the facing's angle about the depth axis

  void Init(const Colliders& colliders) override;
  void InitScalPostion(const Colliders& colliders) override;
  void RegActionByState() override;
  void IdleBlendAnimStateEnter() override;
  void IdleBlendAnimStateUpdate(float dt) override;
  void FlyBlendAnimStateEnter() override;
  void FlyBlendAnimStateUpdate(float dt) override;
  void FerUpdate(float deltaTime) override;
  void AgainFindPath(bool automatic) override;
  void OnClick() override;
  void ResetData() override;
  void SetPosition(bool flag) override;
  void OnTriggerEnter2D(engine::Component& other) override;
  void OnTriggerExit2D(engine::Component& other) override;
  virtual void InitRotationAllList();
  virtual void ToCheckAround3DThing();
  virtual void NegativeDirectionFind(bool automatic);
  // The walking direction of a candidate angle with the current sense.
  engine::Vector3 WalkDirection(float angle) const;
  void SetRotationUseListValue(int layerMask, float rayLength, const std::function<bool(int hits, float angle)>& accept);

  YELVO_NO_FIELDS(Crab, Animal)

 protected:
  virtual std::vector<float> OwnRotations() const;
  // At a loop end of the rest.
  void IdleBlendAnimStateExit() override;
  std::vector<engine::RaycastHit2D> raycastHit2Ds = std::vector<engine::RaycastHit2D>(5);
};
