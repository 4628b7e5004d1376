/*
 * Moves crabs between rests and straight walks over their ground area. AgainFindPath probes the
 * kind's candidate angles with rays, picks one that passes and stores it as targetDir and
 * rotation, which the walk's update then follows frame by frame. Contacts, leaving the area and
 * nearby 3D objects lead back to that search, and a search that fails in both senses ends in a
 * rest. The placement counter and the table of candidate angles are shared between animals.
 */
#include "characters/animals/Crab.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "town/TownMapCtrl.h"

int Crab::curPointIndex = 0;

std::map<AnimalType, std::vector<float>>& Crab::rotationDic() {
  static std::map<AnimalType, std::vector<float>> dic;
  return dic;
}

std::vector<float> Crab::OwnRotations() const { return {-10, -15, -20, -25, -30, -35, -40, -45, -50}; }

void Crab::Init(const Colliders& colliders) {
  moveDir = engine::Random::Range(0, 2) == 0 ? 1 : -1;
  speed = engine::Random::Range(0.2f, 0.3f);
  InitScalPostion(colliders);
  // Has to come before the first search, which finds no candidates for a kind without an entry in
  // the table.
  InitRotationAllList();
  startPlayAnim = true;
}

void Crab::InitScalPostion(const Colliders& colliders) {
  if (colliders.empty()) return;
  engine::PolygonCollider2D& area = *colliders[0];
  areaCollider = engine::Handle(&area);
  areaLayer = area.gameObject().layer();
  const std::vector<engine::Vector2> points = area.WorldPoints();
  // Once the corners run out, the animal keeps the position and scale it has; its area and layer
  // are already stored.
  if (curPointIndex >= static_cast<int>(points.size())) return;
  scalRandom = engine::Random::Range(minScalRandom, maxScalRandom);
  const engine::Vector2 at = points[static_cast<size_t>(curPointIndex)];
  SetLocalPosition({at.x, at.y, 0});
  curPoint = {at.x, at.y, 0};
  const float s = curIAnimalData.scal * scalRandom;
  transform().set_localScale({s, s, s});
  // Takes every other corner: an area of 7 corners gives places 0, 2, 4 and 6.
  curPointIndex += 2;
}

void Crab::InitRotationAllList() {
  auto& dic = rotationDic();
  if (!dic.contains(curIAnimalData.animalType)) dic[curIAnimalData.animalType] = OwnRotations();
}

void Crab::FerUpdate(float deltaTime) {
  if (!startPlayAnim) return;
  Animal::FerUpdate(deltaTime);
  checkTime_3d += deltaTime;
  // Limits the 3D proximity test to about five times a second instead of once a frame.
  if (checkTime_3d > 0.2f) {
    checkTime_3d = 0;
    ToCheckAround3DThing();
  }
}

void Crab::RegActionByState() {
  ClearActions();
  switch (curAnimState) {
    case AnimState::idle_default:
      animExitAction = [this] { IdleDefaultStateExit(); };
      break;
    case AnimState::idle_Blend:
      animEnterAction = [this] { IdleBlendAnimStateEnter(); };
      animUpdateAction = [this](float dt) { IdleBlendAnimStateUpdate(dt); };
      animExitAction = [this] {
        if (animatorNormalizedTime >= idleTotalTime + 1) IdleBlendAnimStateExit();
      };
      break;
    // The walk binds no exit operation, so the end of a clip does not stop it; leaving the area, a
    // tap or a failed search does.
    case AnimState::fly_Blend:
      animEnterAction = [this] { FlyBlendAnimStateEnter(); };
      animUpdateAction = [this](float dt) { FlyBlendAnimStateUpdate(dt); };
      break;
    default:
      break;
  }
}

void Crab::IdleBlendAnimStateEnter() {
  idleTotalTime = 0;
  idleTime = engine::Random::Range(6.0f, 10.0f);
}

void Crab::IdleBlendAnimStateUpdate(float dt) { idleTime -= dt; }

void Crab::FlyBlendAnimStateEnter() { AgainFindPath(true); }

void Crab::FlyBlendAnimStateUpdate(float dt) {
  const engine::Quaternion facing = transform().rotation();
  // The body turns towards the new facing gradually while the position follows targetDir at once.
  // The factor is capped at 1 so that a long frame cannot overshoot; a frame of 0.05 seconds turns
  // it by 0.08 of the remaining way.
  if (!(facing == rotation)) transform().set_rotation(engine::Quaternion::Slerp(facing, rotation, std::min(1.0f, 1.6f * dt)));
  SetLocalPosition(LocalPosition() + targetDir * (dt * speed));
  curPoint = LocalPosition();
}

void Crab::IdleBlendAnimStateExit() {
  if (idleTime < 0) {
    ChangeAnimState(AnimState::fly_Blend);
    return;
  }
  if (engine::Animator* a = animator()) a->SetFloat(IdleParms, static_cast<float>(engine::Random::Range(0, 2)));
  idleTotalTime = animatorNormalizedTime;
}

engine::Vector3 Crab::WalkDirection(float angle) const {
  // moveDir reverses the whole vector: -30 degrees gives about (0.87, -0.5) with 1 and (-0.87,
  // 0.5) with -1, so one list of angles serves both senses.
  return engine::Quaternion::AngleAxis(angle, {0, 0, 1}) * engine::Vector3{1, 0, 0} * static_cast<float>(moveDir);
}

void Crab::SetRotationUseListValue(int layerMask, float rayLength,
                                   const std::function<bool(int hits, float angle)>& accept) {
  auto it = rotationDic().find(curIAnimalData.animalType);
  if (it == rotationDic().end()) return;
  rotationUseList.clear();
  const engine::Vector3 at = LocalPosition();
  for (float angle : it->second) {
    // targetDir is only scratch here and ends as the last candidate probed, so AgainFindPath sets
    // it again after choosing an angle.
    targetDir = WalkDirection(angle);
    // The ray starts 0.2 units out from the animal, so a probe of length 0.5 covers the stretch
    // from 0.2 to 0.7.
    origin = at + targetDir * rayOriginOffset;
    const int hits =
        engine::Physics2D::RaycastNonAlloc({origin.x, origin.y}, {targetDir.x, targetDir.y}, raycastHit2Ds, rayLength, layerMask);
    if (accept(hits, angle)) rotationUseList.push_back(angle);
  }
}

void Crab::AgainFindPath(bool automatic) {
  if (areaCollider.Get() && !areaCollider.Get()->gameObject().activeInHierarchy()) return;
  ++againFindCount;
  if (automatic) {
    // An automatic search wants a ray that hits the area's own layer, which means a direction with
    // ground ahead.
    SetRotationUseListValue(1 << areaLayer, 10, [](int hits, float) { return hits > 0; });
  } else {
    const float current = rotationAngle;
    // After a contact the ray has to be clear of layers 8 and 18 and the angle has to change by 10
    // degrees or more: from -30, the candidates -25 and -35 are refused while -20 and -40 may
    // pass.
    SetRotationUseListValue((1 << 8) | (1 << 18), 0.5f, [current](int hits, float angle) {
      return hits == 0 && std::fabs(engine::Mathf::DeltaAngle(current, angle)) >= 10;
    });
  }
  if (rotationUseList.empty()) {
    // The first failure raises the count to 1 and retries once with the sense reversed; the second
    // raises it to 2, resets it and rests. This bound is what ends the mutual recursion with
    // NegativeDirectionFind.
    if (againFindCount < 2) {
      NegativeDirectionFind(automatic);
    } else {
      engine::Debug::Log("Animal....寻找次数太多 不再寻找...." + gameObject().name());
      againFindCount = 0;
      ChangeAnimState(AnimState::idle_Blend);
    }
    return;
  }
  const int r1 = engine::Random::Range(0, static_cast<int32_t>(rotationUseList.size()));
  const int r2 = r1 == 0 ? 0 : engine::Random::Range(0, r1);
  rotationAngle = rotationUseList[static_cast<size_t>(r2)];
  rotation = engine::Quaternion::AngleAxis(rotationAngle, {0, 0, 1});
  targetDir = WalkDirection(rotationAngle);
  againFindCount = 0;
  // Tells ToCheckAround3DThing that a path has been chosen, so it does not search again at every
  // check near the same object.
  isFindPath_into3d = true;
}

void Crab::NegativeDirectionFind(bool automatic) {
  moveDir = -moveDir;
  AgainFindPath(automatic);
}

void Crab::ToCheckAround3DThing() {
  if (!CheckAround3DThing(1.3f)) {
    isFindPath_into3d = false;
    return;
  }
  if (curAnimState != AnimState::fly_Blend) ChangeAnimState(AnimState::fly_Blend);
  const engine::Vector3 thing = colliders_3d[0] ? colliders_3d[0]->transform().position() : engine::Vector3{};
  const engine::Vector3 at = LocalPosition();
  const engine::Vector3 away{at.x - thing.x, at.y - thing.y, 0};
  // A negative product means the crab is heading for the object. With the crab at (2, 0), the
  // object at (1, 0) and a heading of (-0.87, 0.5), it is -0.87, so the sense is reversed before
  // the search.
  if (engine::Vector3::Dot(away, targetDir) < 0) {
    isFindPath_into3d = false;
    moveDir = -moveDir;
    AgainFindPath(true);
  } else if (!isFindPath_into3d) {
    AgainFindPath(true);
  }
}

void Crab::OnTriggerEnter2D(engine::Component& other) {
  if (!startPlayAnim) return;
  const int layer = engine::Physics2D::LayerOf(other);
  if (layer == 18) {
    // Bird takes this name for its flight, so a bird passing overhead does not disturb the crab.
    if (other.gameObject().name() == "fly") return;
    if (curAnimState != AnimState::fly_Blend) ChangeAnimState(AnimState::fly_Blend);
    AgainFindPath(false);
  } else if (layer == 8) {
    AgainFindPath(false);
  }
}

void Crab::OnTriggerExit2D(engine::Component& other) {
  if (!startPlayAnim || &other != areaCollider.Get()) return;
  // About six times in ten the crab rests at the edge; otherwise it looks for a direction that
  // meets the area again.
  if (engine::Random::Range(0, 10) > 3) {
    ChangeAnimState(AnimState::idle_Blend);
  } else {
    AgainFindPath(true);
  }
}

void Crab::OnClick() {
  ChangeAnimState(curAnimState == AnimState::fly_Blend ? AnimState::idle_Blend : AnimState::fly_Blend);
}

void Crab::ResetData() {
  Animal::ResetData();
  // The counter is shared, so one reset makes the next placement start from the first corner.
  curPointIndex = 0;
}

void Crab::SetPosition(bool flag) {
  if (flag && TownMapCtrl::GetCurTownMapID() == 1) return;
  // Also silences the trigger handlers, which return early while startPlayAnim is false.
  startPlayAnim = flag;
  Animal::SetPosition(flag);
}
