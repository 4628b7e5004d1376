/*
 * Moves an animal over the flat map inside rectangles shared by its kind. Init draws one
 * rectangle, already cut into four quarters, and only then lets FerUpdate run the actions of the
 * current state. In flight the animal follows curves from quarter to quarter round the rectangle,
 * each starting where the last one ended. The overlap checks test its present position, one on the
 * 2D map and one after mapping it to 3D.
 */
#include "characters/animals/Animal.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
constexpr float kAnimalRadToDeg = 57.29578f;
}  // namespace

std::string AnimalTypeName(AnimalType type) {
  switch (type) {
    case AnimalType::Bird_: return "Bird_";
    case AnimalType::Dolphin_: return "Dolphin_";
    case AnimalType::Crab_: return "Crab_";
    case AnimalType::SeaTurtle_: return "SeaTurtle_";
  }
  return "";
}

const engine::Vector3 Animal::hideVector{-10, -10, -10};

engine::Quaternion Animal::quaternion_3dPlane() { return engine::Quaternion::Euler(26.027f, 147.758f, -15.471f); }

std::map<AnimalType, std::vector<Animal::QuarterSet>>& Animal::rectAreaListDic() {
  // Shared by every animal of a kind for the run (AnimalMrg::ResetShared empties it).
  static std::map<AnimalType, std::vector<QuarterSet>> dic;
  return dic;
}

void Animal::InitBasicData(const IAnimal& row) {
  curIAnimalData = row;
  // The bare lookup creates the kind's empty list when it has none; a filled one is kept.
  rectAreaListDic()[row.animalType];
}

engine::Animator* Animal::animator() const {
  if (auto* a = GetComponent<engine::Animator>()) return a;
  return GetComponentInChildren<engine::Animator>(true);
}

// This is the world position despite the name, and LocalPosition reads the same one back.
void Animal::SetLocalPosition(engine::Vector3 p) { transform().set_position(p); }
engine::Vector3 Animal::LocalPosition() const { return transform().position(); }

void Animal::ClearActions() {
  animEnterAction = nullptr;
  animUpdateAction = nullptr;
  animExitAction = nullptr;
}

void Animal::Init(const Colliders& colliders) {
  InitScalPostion(colliders);
  SetRectList();
  AgainFindRectArea(-1);
  startPlayAnim = true;
}

// A state change made by the update or exit action is taken up in the same call, enter action
// included; its update action first runs on the next call. The exit action is repeated on every
// call while the clip time stays at 1 or above.
void Animal::FerUpdate(float deltaTime) {
  if (!startPlayAnim) return;
  if (animUpdateAction) animUpdateAction(deltaTime);
  if (engine::Animator* a = animator()) {
    animatorNormalizedTime = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    if (animatorNormalizedTime >= 1 && animExitAction) animExitAction();
  }
  if (curAnimState != lastAnimState) {
    // Stored before the enter action runs, so that a state chosen inside that action still counts
    // as a change on the next call.
    lastAnimState = curAnimState;
    RegActionByState();
    if (animEnterAction) animEnterAction();
  }
}

void Animal::ChangeAnimState(AnimState state) {
  curAnimState = state;
  if (engine::Animator* a = animator()) a->SetInteger(AnimStateParms, static_cast<int>(state));
}

// The order goes round the rectangle from the low corner, and the path methods rest on it: a 4 by
// 2 rectangle at (0, 0) gives 2 by 1 quarters at (0, 0), (0, 1), (2, 1) and (2, 0).
Animal::QuarterSet Animal::Init4Area(engine::Rect r) {
  const float w = r.width / 2, h = r.height / 2;
  return {engine::Rect{r.x, r.y, w, h}, engine::Rect{r.x, r.y + h, w, h}, engine::Rect{r.x + w, r.y + h, w, h},
          engine::Rect{r.x + w, r.y, w, h}};
}

void Animal::AgainFindRectArea(int index) {
  const std::vector<QuarterSet>& sets = rectAreaListDic()[curIAnimalData.animalType];
  if (sets.empty()) return;
  if (index < 0) index = engine::Random::Range(0, static_cast<int32_t>(sets.size()));
  if (index >= static_cast<int>(sets.size())) return;
  curRectIndex = index;
  const QuarterSet& q = sets[static_cast<size_t>(index)];
  oneRect = q[0];
  twoRect = q[1];
  threeRect = q[2];
  fourRect = q[3];
}

void Animal::RandomDir() { clockwise = engine::Random::Range(0, 2) == 0; }

void Animal::AgainFindPath(bool automatic) {
  isAutoFindPath = automatic;
  ticker = 0;
  startPoint = LocalPosition();
  if (clockwise) SetClockWiseAreaPoint();
  else SetAntiClockWiseAreaPoint();
}

// Measures the angle at the control point between the ways to start and end: with the control at
// (0, 0) and the start at (1, 0), an end at (0, 1) gives 90 degrees and passes, one at (1, 1)
// gives 45 and is sharp.
bool Animal::IsSharpTurn() const {
  engine::Vector2 a{centerPoint.x - startPoint.x, centerPoint.y - startPoint.y};
  engine::Vector2 b{centerPoint.x - endPoint.x, centerPoint.y - endPoint.y};
  const float la = a.Magnitude(), lb = b.Magnitude();
  if (la <= 0 || lb <= 0) return false;
  const float cosine = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f);
  return std::acos(cosine) * kAnimalRadToDeg < 50;
}

namespace {
engine::Vector3 AnimalAt(engine::Vector2 p) { return {p.x, p.y, 0}; }
engine::Vector2 AnimalMinCorner(const engine::Rect& r) { return {r.xMin(), r.yMin()}; }
engine::Vector2 AnimalMaxCorner(const engine::Rect& r) { return {r.xMax(), r.yMax()}; }
}  // namespace

// Each control point is the middle of the outer edge the two quarters share, so the curve bulges
// outwards. In the 4 by 2 rectangle at (0, 0), going from quarter 1 to 2 ends at (1, 1.5) by way
// of (0, 1).
void Animal::SetClockWiseAreaPoint() {
  // Four quarters at most: every one of them turning sharply leaves the last one taken.
  for (int guard = 0; guard < 4; ++guard) {
    switch (curRectID) {
      case 1: endPoint = AnimalAt(twoRect.center()); centerPoint = AnimalAt(AnimalMinCorner(twoRect)); break;
      case 2: endPoint = AnimalAt(threeRect.center()); centerPoint = AnimalAt(AnimalMaxCorner(twoRect)); break;
      case 3: endPoint = AnimalAt(fourRect.center()); centerPoint = AnimalAt(AnimalMaxCorner(fourRect)); break;
      default: endPoint = AnimalAt(oneRect.center()); centerPoint = AnimalAt(AnimalMinCorner(fourRect)); break;
    }
    // Advanced even when the turn is then refused, so the next try aims one quarter further from
    // the same start.
    curRectID = curRectID >= 4 ? 1 : curRectID + 1;
    if (isAutoFindPath || !IsSharpTurn()) return;
  }
}

void Animal::SetAntiClockWiseAreaPoint() {
  for (int guard = 0; guard < 4; ++guard) {
    switch (curRectID) {
      case 1: endPoint = AnimalAt(fourRect.center()); centerPoint = AnimalAt(AnimalMinCorner(fourRect)); break;
      case 2: endPoint = AnimalAt(oneRect.center()); centerPoint = AnimalAt(AnimalMinCorner(twoRect)); break;
      case 3: endPoint = AnimalAt(twoRect.center()); centerPoint = AnimalAt(AnimalMaxCorner(twoRect)); break;
      default: endPoint = AnimalAt(threeRect.center()); centerPoint = AnimalAt(AnimalMaxCorner(fourRect)); break;
    }
    curRectID = curRectID <= 1 ? 4 : curRectID - 1;
    if (isAutoFindPath || !IsSharpTurn()) return;
  }
}

void Animal::GetCurvePoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t) {
  const float u = 1 - t;
  curPoint.x = u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x;
  curPoint.y = u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y;
}

// Heading (-1, 0) gives 180 - 180 = 0, so the unturned picture is taken to face -x.
engine::Quaternion Animal::FacingOf(engine::Vector3 heading) {
  const float angle = std::atan2(heading.y, heading.x) * kAnimalRadToDeg - 180;
  return engine::Quaternion::AngleAxis(angle, {0, 0, 1});
}

void Animal::FlyBlendAnimStateUpdate(float deltaTime) {
  ticker += deltaTime;
  const float t = std::clamp(ticker / duration, 0.0f, 1.0f);
  GetCurvePoint(startPoint, centerPoint, endPoint, t);
  engine::Vector3 step = curPoint - LocalPosition();
  step.z = 0;
  if (step.Magnitude() > 0) {
    targetDir = step.Normalized();
    rotation = FacingOf(targetDir);
    transform().set_rotation(rotation);
  }
  SetLocalPosition(curPoint);
  if (t >= 1) {
    GetRandomFlyTime();
    // Comes after the move, since the new leg starts from the present position.
    AgainFindPath(true);
  }
  if (CheckIsGround()) ToGround();
}

bool Animal::CheckAround3DThing(float radius) {
  worldPos_3d = PosTo3DPlane(LocalPosition());
  boxHalfSize = {radius, radius, radius};
  return engine::Physics::OverlapBoxNonAlloc(worldPos_3d, boxHalfSize, colliders_3d, quaternion_3dPlane()) > 0;
}

bool Animal::CheckAround2DThing(float radius) {
  const engine::Vector3 p = LocalPosition();
  const int n = engine::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, radius, colliders_2d, 1 << 18);
  // The animal's own collider can be among the results, hence the comparison; one on a child
  // object counts as something else.
  for (int i = 0; i < n; ++i)
    if (&colliders_2d[static_cast<size_t>(i)]->gameObject() != &gameObject()) return true;
  return false;
}

void Animal::ResetData() {
  SetLocalPosition(hideVector);
  startPlayAnim = false;
}

// curPoint outlives the hiding, so true brings the animal back to the last point computed on its
// curve.
void Animal::SetPosition(bool flag) { SetLocalPosition(flag ? curPoint : hideVector); }
