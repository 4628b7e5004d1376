/*
 * Swims dolphins to and fro along curved or straight legs, pausing at each turn and now and then
 * jumping with a splash. A jump goes from the swim to fly_begin, after a delay to fly_over, and at
 * once back to the swim, which resumes the same leg because isAgainFindPath has been cleared.
 * GetRandomFlyTime does the turning round and requests a new path. Timers drive the pauses and the
 * end of the jump, and they are cleared on destruction.
 */
#include "characters/animals/Dolphin.h"

#include "boot/res/ResLoader.h"
#include "characters/AnimalMrg.h"
#include "core/TimeManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"

int Dolphin::curColliderIndex = 0;

namespace {
// The splash template, loaded once through the manager's loader (which keeps it).
engine::GameObject* DolphinEffectModel() {
  return AnimalMrg::Instance().resLoader().LoadSync<engine::GameObject>(Dolphin::effectName);
}
}  // namespace

void Dolphin::Init(const Colliders& colliders) {
  ChangeAnimState(AnimState::fly_Blend);
  duration = isDown ? 130.0f : 100.0f;
  // Loads the splash ahead of time, so the first jump does not stall on a synchronous load.
  DolphinEffectModel();
  Animal::Init(colliders);
  // The index follows the order in SetRectList: 0 is the fixed rectangle, 1 the one at the map's
  // corner.
  AgainFindRectArea(clockwise ? 1 : 0);
  SetLocalPosition({twoRect.xMin(), twoRect.yMax(), LocalPosition().z});
  // Holds the dolphin still until Activate runs; the random delay keeps the group from setting off
  // together.
  startPlayAnim = false;
  Orv::TimeManager::Instance().Schedule(this, engine::Bind(this, &Dolphin::Activate), engine::Random::Range(0.5f, 2.0f),
                                        1, -1);
}

void Dolphin::Activate(float) { startPlayAnim = true; }

void Dolphin::InitScalPostion(const Colliders&) {
  myScal = {curIAnimalData.scal, curIAnimalData.scal, curIAnimalData.scal};
  const int index = curColliderIndex++;
  // The first two dolphins take the lower route and start anticlockwise, mirrored in y; the others
  // start clockwise. With a createCount of 4, indices 0 and 1 go down, 2 and 3 do not, and the
  // counter returns to 0 for the next group.
  if (index <= 1) {
    isDown = true;
    clockwise = false;
    transform().set_localScale({myScal.x, -myScal.y, myScal.z});
  } else {
    clockwise = true;
    transform().set_localScale(myScal);
  }
  if (curColliderIndex >= curIAnimalData.createCount) curColliderIndex = 0;
}

void Dolphin::SetRectList() {
  if (TownMapCtrl::GetCurTownMapID() != 2) return;
  std::vector<QuarterSet>& sets = rectAreaListDic()[AnimalType::Dolphin_];
  // The sets are shared, so the first dolphin fills them and later ones leave them alone.
  if (!sets.empty()) return;
  sets.push_back(Init4Area({0, -2, 30, 10.5f}));
  const engine::Rect map = TownCamera::Instance().m_mapRect;
  sets.push_back(Init4Area({map.xMax() + 2, map.yMax(), -20, -10}));
}

void Dolphin::RegActionByState() {
  ClearActions();
  switch (curAnimState) {
    case AnimState::fly_Blend:
      animEnterAction = [this] { FlyBlendAnimStateEnter(); };
      animUpdateAction = [this](float dt) { FlyBlendAnimStateUpdate(dt); };
      break;
    case AnimState::fly_begin:
      animEnterAction = [this] { FlyBeginAnimStateEnter(); };
      animUpdateAction = [this](float dt) { FlyBeginAnimStateUpdate(dt); };
      animExitAction = [this] { FlyBeginAnimStateExit(); };
      break;
    case AnimState::fly_over:
      animEnterAction = [this] { FlyOverAnimStateEnter(); };
      animUpdateAction = [this](float dt) { FlyOverAnimStateUpdate(dt); };
      animExitAction = [this] { FlyOverAnimStateExit(); };
      break;
    default:
      break;
  }
}

void Dolphin::FlyBlendAnimStateEnter() {
  // After a jump the flag is false and the old leg goes on; a new path is sought only once
  // GetRandomFlyTime has set it.
  if (isAgainFindPath) AgainFindPath(true);
}

void Dolphin::FlyBeginAnimStateEnter() {
  flyBeginCount = 0;
  flyBeginTime = 1.8f;
  isFlyBeginExit = false;
  if (engine::GameObject* fx = effectGO.Get()) fx->SetActive(false);
}

void Dolphin::FlyBeginAnimStateUpdate(float dt) {
  flyBeginTime -= dt;
  if (flyBeginTime >= 0) return;
  // Parks the countdown far ahead, so the splash shows once per jump, 1.8 seconds after its start,
  // until the next entry sets it again.
  flyBeginTime = 10000;
  // The splash object is made at the first jump and reused; each new jump hides it until its
  // moment comes.
  if (!effectGO.Get())
    if (engine::GameObject* model = DolphinEffectModel())
      effectGO = engine::Handle(&engine::Instantiate(*model, AnimalMrg::Instance().animalParent(), false));
  if (engine::GameObject* fx = effectGO.Get()) {
    fx->transform().set_localPosition(curPoint);
    fx->SetActive(true);
  }
}

void Dolphin::FlyBeginAnimStateExit() {
  // The exit operation can run repeatedly while the clip stays finished; the flag lets only one
  // FlyOverLater be scheduled per jump.
  if (isFlyBeginExit) return;
  isFlyBeginExit = true;
  Orv::TimeManager::Instance().Schedule(this, engine::Bind(this, &Dolphin::FlyOverLater), 0.7f, 1, -1);
}

void Dolphin::FlyOverAnimStateEnter() {
  isAgainFindPath = false;
  isEnterFlyOver = false;
}

void Dolphin::FlyOverAnimStateUpdate(float dt) {
  // Advances the leg at two thirds of its speed, a frame of 0.03 seconds counting as 0.02. The
  // state is still fly_over here, so this call cannot draw another jump.
  FlyBlendAnimStateUpdate(dt / 1.5f);
  if (!isEnterFlyOver) {
    isEnterFlyOver = true;
    ChangeAnimState(AnimState::fly_Blend);
  }
}

void Dolphin::FlyOverAnimStateExit() { ChangeAnimState(AnimState::fly_Blend); }

void Dolphin::FlyOverLater(float) { ChangeAnimState(AnimState::fly_over); }

void Dolphin::FlyBlendAnimStateUpdate(float deltaTime) {
  Animal::FlyBlendAnimStateUpdate(deltaTime);
  if (curAnimState != AnimState::fly_Blend) return;
  ++flyBeginCount;
  // Draws on every tenth swimming frame with a chance of about one in 80, or roughly one jump in
  // 800 frames.
  if (flyBeginCount % 10 == 0 && engine::Random::Range(0, 80) == 30) ChangeAnimState(AnimState::fly_begin);
}

void Dolphin::GetRandomFlyTime() {
  isAgainFindPath = true;
  // Reverses the direction for the next leg, mirrors the body to match and rests 2 to 4 seconds;
  // unlike Bird's version, it leaves duration alone.
  clockwise = !clockwise;
  transform().set_localScale(clockwise ? myScal : engine::Vector3{myScal.x, -myScal.y, myScal.z});
  startPlayAnim = false;
  Orv::TimeManager::Instance().Schedule(this, engine::Bind(this, &Dolphin::Activate), engine::Random::Range(2.0f, 4.0f),
                                        1, -1);
}

void Dolphin::SetClockWiseAreaPoint() {
  if (isDown) {
    endPoint = {twoRect.xMin(), twoRect.yMax(), endPoint.z};
    centerPoint = {threeRect.xMin(), threeRect.yMin(), 0};
  } else {
    endPoint = {fourRect.xMin() - 4, fourRect.yMin(), endPoint.z};
    // With the control point on the end point, the quadratic curve becomes a straight line that
    // slows towards its end: halfway through the time, three quarters of the way is done.
    centerPoint = endPoint;
  }
}

void Dolphin::SetAntiClockWiseAreaPoint() {
  if (isDown) {
    // The two setters swap the ends of a route. Init places the dolphin at the twoRect corner, and
    // either starting direction leads away from it.
    endPoint = {fourRect.xMax(), fourRect.yMin(), endPoint.z};
    centerPoint = {threeRect.xMin(), threeRect.yMin(), 0};
  } else {
    endPoint = {twoRect.xMin(), twoRect.yMax(), endPoint.z};
    centerPoint = endPoint;
  }
}

void Dolphin::SetPosition(bool flag) {
  if (!flag) {
    // Hiding leaves curPoint untouched, so showing can put the dolphin back where it was.
    SetLocalPosition(hideVector);
  } else if (TownMapCtrl::GetCurTownMapID() != 1) {
    SetLocalPosition(curPoint);
  }
}

void Dolphin::OnClick() {
  if (curAnimState == AnimState::fly_begin) return;
  if (engine::Animator* a = animator()) a->SetTrigger(jumpParm);
  curAnimState = AnimState::fly_begin;
}

// A pending Activate or FlyOverLater would otherwise be called on a destroyed object.
void Dolphin::OnDestroy() { Orv::TimeManager::Instance().ClearSchedule(this); }
