/*
 * Places birds on the corners of the ground areas and runs each one through rest, take-off, flight
 * and landing. RegActionByState binds the operations of the current state, and the exit operations
 * move the bird on: resting poses lead to fly_begin, that to the flight, and fly_over leads back
 * to the default idle. CheckIsGround decides whether a flight may end and ToGround starts the
 * descent. The birds share the placement counters, the area sets and the leg seconds.
 */
#include "characters/animals/Bird.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "town/TownMapCtrl.h"

int Bird::curColliderIndex = 0;
int Bird::curPointIndex = 0;
std::vector<float> Bird::durationArray;
int Bird::curMapID = 0;

void Bird::ResetShared() {
  // With curMapID at 0, the next SetRectList call for a non-zero town rebuilds the areas and
  // refills durationArray.
  curColliderIndex = curPointIndex = curMapID = 0;
  durationArray.clear();
}

void Bird::InitScalPostion(const Colliders& colliders) {
  if (colliders.empty() || curColliderIndex >= static_cast<int>(colliders.size())) return;
  const std::vector<engine::Vector2> corners = colliders[static_cast<size_t>(curColliderIndex)]->WorldPoints();
  // When an area's corners are used up, placement moves to the next area and stays on the last
  // one. With areas of 4 and 3 corners, birds 1 to 4 take the first area, 5 to 7 the second, and
  // bird 8 starts again at the second area's first corner.
  if (curPointIndex >= static_cast<int>(corners.size())) {
    curPointIndex = 0;
    curColliderIndex = std::min(curColliderIndex + 1, static_cast<int>(colliders.size()) - 1);
  }
  engine::PolygonCollider2D& area = *colliders[static_cast<size_t>(curColliderIndex)];
  const std::vector<engine::Vector2> points = area.WorldPoints();
  if (points.empty()) return;
  const engine::Vector2 at = points[static_cast<size_t>(curPointIndex++) % points.size()];
  SetLocalPosition({at.x, at.y, 0});
  curPoint = {at.x, at.y, 0};
  transform().set_localScale({curIAnimalData.scal, curIAnimalData.scal, curIAnimalData.scal});
  // This is the layer's number, not a mask; CheckIsGround shifts it into one.
  layerMask = area.gameObject().layer();
}

void Bird::SetRectList() {
  const int town = TownMapCtrl::GetCurTownMapID();
  if (town == curMapID) return;
  curMapID = town;
  std::vector<QuarterSet>& sets = rectAreaListDic()[AnimalType::Bird_];
  // The sets and durationArray are replaced together, seven of each for town 1 and five otherwise,
  // so that every area has its seconds.
  sets.clear();
  if (town == 1) {
    for (int i = 0; i < 7; ++i)
      sets.push_back(Init4Area({-1, 0, 21 + 2.0f * static_cast<float>(i), 16 + 1.5f * static_cast<float>(i)}));
    durationArray = {3, 4, 5, 6, 6, 6, 6};
  } else {
    for (int k = 0; k < 5; ++k)
      sets.push_back(Init4Area({2, 6, 20 + 4.0f * static_cast<float>(k), 15 + 2.0f * static_cast<float>(k)}));
    durationArray = {4, 5, 6, 7, 8};
  }
}

void Bird::RegActionByState() {
  // Clearing first keeps an operation of the previous state from running on in a state that binds
  // fewer, such as the default idle.
  ClearActions();
  switch (curAnimState) {
    case AnimState::idle_default:
      animExitAction = [this] { IdleDefaultStateExit(); };
      break;
    case AnimState::idle_Blend:
      animEnterAction = [this] { IdleBlendAnimStateEnter(); };
      animUpdateAction = [this](float dt) { IdleBlendAnimStateUpdate(dt); };
      animExitAction = [this] { IdleBlendAnimStateExit(); };
      break;
    case AnimState::fly_begin:
      animEnterAction = [this] { FlyBeginAnimStateEnter(); };
      animUpdateAction = [this](float dt) { FlyBeginAnimStateUpdate(dt); };
      animExitAction = [this] { FlyBeginAnimStateExit(); };
      break;
    case AnimState::fly_Blend:
      animEnterAction = [this] { FlyBlendAnimStateEnter(); };
      animUpdateAction = [this](float dt) { FlyBlendAnimStateUpdate(dt); };
      animExitAction = [this] { FlyBlendAnimStateExit(); };
      break;
    case AnimState::fly_over:
      animEnterAction = [this] { FlyOverAnimStateEnter(); };
      animUpdateAction = [this](float dt) { FlyOverAnimStateUpdate(dt); };
      animExitAction = [this] { FlyOverAnimStateExit(); };
      break;
  }
}

void Bird::FlyBeginAnimStateEnter() { flyBeginTime = 0; }

void Bird::FlyBeginAnimStateUpdate(float dt) {
  flyBeginTime += dt;
  if (flyBeginTime > 0.5f) SetLocalPosition(LocalPosition() + engine::Vector3{0, 0.3f * dt, 0});
}

void Bird::FlyBeginAnimStateExit() { ChangeAnimState(AnimState::fly_Blend); }

void Bird::FlyOverAnimStateEnter() {
  flyBeginTime = 0;
  // Drops the name "fly", which crabs ignore on contact, so a landing bird counts as an obstacle
  // again.
  gameObject().set_name(std::string(birdName) + std::to_string(curIAnimalData.id));
}

void Bird::FlyOverAnimStateUpdate(float dt) {
  flyBeginTime += dt;
  if (flyBeginTime <= 1) SetLocalPosition(LocalPosition() - engine::Vector3{0, 0.2f * dt, 0});
}

void Bird::FlyOverAnimStateExit() { ChangeAnimState(AnimState::idle_default); }

void Bird::IdleBlendAnimStateEnter() {
  idleTotalTime = 0;
  idleSort = !idleSort;
  idleTime = engine::Random::Range(6.0f, 10.0f);
}

void Bird::IdleBlendAnimStateUpdate(float dt) {
  idleTime -= dt;
  if (curIdleType == IdelType::idle_run) {
    // The bird faces its negative x axis, so the step is subtracted; it walks 0.15 units per
    // second.
    const engine::Vector3 right = engine::Quaternion::AngleAxis(20, {0, 0, 1}) * transform().right();
    runPostion = right * (0.15f * dt);
    SetLocalPosition(LocalPosition() - runPostion);
  }
  if (CheckAround3DThing(bigRadius)) OnClick();
}

void Bird::IdleBlendAnimStateExit() {
  // Waits for a full loop since the last pose change: a pose begun at 3.2 is left at 4.2 or later.
  // Take-off therefore waits for the loop's end even when idleTime has already run out.
  if (animatorNormalizedTime < idleTotalTime + 1) return;
  if (idleTime >= 0) {
    PlayIdelAnim();
  } else {
    ChangeAnimState(AnimState::fly_begin);
  }
}

void Bird::PlayIdelAnim() {
  int pose = static_cast<int>(curIdleType);
  // Steps through poses 1 to 5 and wraps round, 5 to 1 going up and 1 to 5 going down; idleSort
  // flips at each rest, so the order alternates.
  pose = idleSort ? (pose >= 5 ? 1 : pose + 1) : (pose <= 1 ? 5 : pose - 1);
  curIdleType = static_cast<IdelType>(pose);
  if (engine::Animator* a = animator()) a->SetFloat(IdleParms, static_cast<float>(pose));
  idleTotalTime = animatorNormalizedTime;
}

float Bird::AreaSeconds() const {
  return curRectIndex >= 0 && curRectIndex < static_cast<int>(durationArray.size())
             ? durationArray[static_cast<size_t>(curRectIndex)]
             : 7;
}

void Bird::FlyBlendAnimStateEnter() {
  AgainFindRectArea(-1);
  RandomDir();
  AgainFindPath(false);
  // Read after the area has been chosen, because AreaSeconds looks up curRectIndex.
  duration = AreaSeconds();
  gameObject().set_name(flyName);
}

void Bird::FlyBlendAnimStateExit() {
  if (animatorNormalizedTime < idleTotalTime + 1) return;
  if (engine::Animator* a = animator()) a->SetFloat(FlyParms, engine::Random::Range(0, 10) < 2 ? 0.0f : 1.0f);
  idleTotalTime = animatorNormalizedTime;
}

void Bird::GetRandomFlyTime() { duration = engine::Random::Range(AreaSeconds() - 0.5f, AreaSeconds() + 0.5f); }

bool Bird::CheckIsGround() {
  if (curRectID > 2) return false;
  std::vector<engine::PolygonCollider2D*> under(1);
  if (engine::Physics2D::OverlapPointNonAlloc({curPoint.x, curPoint.y}, under, 1 << layerMask) == 0) return false;
  // Lets about one try in ten through, so birds do not land at the first ground they cross; the
  // room tests run only after that.
  if (engine::Random::Range(0, 40) > 3) return false;
  return !CheckAround2DThing(radius) && !CheckAround3DThing(bigRadius);
}

void Bird::ToGround() {
  ChangeAnimState(AnimState::fly_over);
  transform().set_localRotation(engine::Quaternion::identity());
}

void Bird::OnClick() {
  if (curAnimState == AnimState::fly_begin || curAnimState == AnimState::fly_Blend) return;
  if (engine::Animator* a = animator()) a->SetTrigger(flyBeginParm);
  // Set directly, while the trigger moves the animator; the guard above keeps a bird that is
  // rising or flying from being triggered again.
  curAnimState = AnimState::fly_begin;
}
