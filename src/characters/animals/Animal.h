#pragma once
// The base of every town animal: a loop of animation states driven by the animator's clips (an update
// operation every frame, an exit check once the clip has played through, an enter operation when the
// state changes), legs along quadratic curves through the four quarters of an area rectangle, and
// proximity tests against 3D town objects and 2D colliders. The kinds (Bird, Dolphin, Crab, SeaTurtle)
// bind their own operations per state. Made and advanced by AnimalMrg; main thread only.
//
// The town map is a plane while buildings and the airship stand in 3D: the map point (x, y) is the 3D
// point (x, y, (y + 17.3) * 1.732) (PosTo3DPlane).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "characters/IAnimal.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

namespace engine {
class Animator;
class BoxCollider;
class PolygonCollider2D;
}  // namespace engine

enum class AnimState : int32_t { idle_default = 0, idle_Blend = 1, fly_begin = 2, fly_Blend = 3, fly_over = 4 };

class Animal : public engine::Component {
 public:
  using Colliders = std::vector<engine::PolygonCollider2D*>;
  using QuarterSet = std::array<engine::Rect, 4>;

  static constexpr const char* IdleParms = "Idle";
  static constexpr const char* FlyParms = "Fly";
  static constexpr const char* AnimStateParms = "AnimState";
  static constexpr float originHeight = 17.3f;
  static constexpr float tan_60 = 1.732f;
  static const engine::Vector3 hideVector;
  static engine::Quaternion quaternion_3dPlane();
  // The quarter sets of each kind, shared by its animals.
  static std::map<AnimalType, std::vector<QuarterSet>>& rectAreaListDic();

  IAnimal curIAnimalData;
  engine::Vector3 startPoint{}, centerPoint{}, endPoint{}, curPoint{};
  engine::Rect oneRect{}, twoRect{}, threeRect{}, fourRect{};
  int curRectID = 1;
  int curRectIndex = 0;
  bool clockwise = true;
  bool startPlayAnim = false;
  float duration = 7;
  float ticker = 0;
  bool isAutoFindPath = false;
  float animatorNormalizedTime = 0;
  AnimState curAnimState = AnimState::idle_default;
  AnimState lastAnimState = AnimState::fly_begin;
  engine::Vector3 targetDir{};
  engine::Quaternion rotation{};
  float idleTime = 0, idleTotalTime = 0;
  bool idleSort = true;
  std::function<void()> animEnterAction;
  std::function<void(float)> animUpdateAction;
  std::function<void()> animExitAction;
  bool isCanInit = true;
  std::vector<engine::BoxCollider*> colliders_3d = std::vector<engine::BoxCollider*>(3);
  std::vector<engine::Component*> colliders_2d = std::vector<engine::Component*>(3);
  engine::Vector3 boxHalfSize{}, worldPos_3d{};

  void InitBasicData(const IAnimal& row);
  engine::Animator* animator() const;

  virtual void Init(const Colliders& colliders);
  virtual void InitScalPostion(const Colliders&) {}
  virtual void SetRectList() {}
  virtual void RegActionByState() {}
  virtual void FerUpdate(float deltaTime);
  // The state operations a kind binds in RegActionByState; the base's do nothing, except the default
  // idle's exit (to idle_Blend) and the fly blend's update (the curve leg).
  virtual void IdleDefaultStateEnter() {}
  virtual void IdleDefaultStateUpdate(float) {}
  virtual void IdleDefaultStateExit() { ChangeAnimState(AnimState::idle_Blend); }
  virtual void IdleBlendAnimStateEnter() {}
  virtual void IdleBlendAnimStateUpdate(float) {}
  virtual void IdleBlendAnimStateExit() {}
  virtual void FlyBeginAnimStateEnter() {}
  virtual void FlyBeginAnimStateUpdate(float) {}
  virtual void FlyBeginAnimStateExit() {}
  virtual void FlyBlendAnimStateEnter() {}
  virtual void FlyBlendAnimStateUpdate(float deltaTime);
  virtual void FlyBlendAnimStateExit() {}
  virtual void FlyOverAnimStateEnter() {}
  virtual void FlyOverAnimStateUpdate(float) {}
  virtual void FlyOverAnimStateExit() {}
  virtual bool CheckIsGround() { return false; }
  virtual void ToGround() {}
  virtual void ChangeAnimState(AnimState state);
  virtual void GetRandomFlyTime() {}
  virtual void AgainFindPath(bool automatic);
  virtual void SetClockWiseAreaPoint();
  virtual void SetAntiClockWiseAreaPoint();
  virtual void GetCurvePoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
  virtual void OnClick() {}
  virtual void ResetData();
  virtual void SetPosition(bool flag);
  virtual bool CheckAround3DThing(float radius);
  virtual bool CheckAround2DThing(float radius);

  void AgainFindRectArea(int index);
  static QuarterSet Init4Area(engine::Rect rect);
  void PlayAnim(bool flag) { startPlayAnim = flag; }
  void RandomDir();
  static engine::Vector3 PosTo3DPlane(engine::Vector3 pos) { return {pos.x, pos.y, (pos.y + originHeight) * tan_60}; }
  // The rotation that turns the negative x axis onto a heading in the map plane.
  static engine::Quaternion FacingOf(engine::Vector3 heading);

  YELVO_NO_FIELDS(Animal, engine::Component)

 protected:
  void SetLocalPosition(engine::Vector3 p);
  engine::Vector3 LocalPosition() const;
  // Clears the three bound operations (kinds call it before binding theirs).
  void ClearActions();
  // Whether the angle at the control point between start and end is below 50 degrees.
  bool IsSharpTurn() const;
};
