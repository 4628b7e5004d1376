#pragma once
// A dolphin of town 2: swims back and forth along a fixed leg of its area (the first two made are lower
// dolphins, mirrored; any further one an upper dolphin), pauses 2 to 4 s at each end, and jumps with a
// splash now and then or when tapped. Its activation, pauses and jump delays are timers it owns.
#include "characters/animals/Animal.h"

class Dolphin : public Animal {
 public:
  static constexpr const char* effectName = "Effect_dolphin_water";
  static constexpr const char* jumpParm = "Jump";
  static int curColliderIndex;

  engine::Vector3 myScal{1, 1, 1};
  bool isAgainFindPath = true;
  engine::Handle<engine::GameObject> effectGO;
  bool isFlyBeginExit = false;
  bool isEnterFlyOver = false;
  int flyBeginCount = 0;
  float flyBeginTime = 0;
  bool isDown = false;

  void Init(const Colliders& colliders) override;
  void InitScalPostion(const Colliders& colliders) override;
  void SetRectList() override;
  void RegActionByState() override;
  void FlyBeginAnimStateEnter() override;
  void FlyBeginAnimStateUpdate(float dt) override;
  void FlyBeginAnimStateExit() override;
  void FlyBlendAnimStateEnter() override;
  void FlyBlendAnimStateUpdate(float deltaTime) override;
  void FlyOverAnimStateEnter() override;
  void FlyOverAnimStateUpdate(float dt) override;
  void FlyOverAnimStateExit() override;
  void GetRandomFlyTime() override;
  void SetClockWiseAreaPoint() override;
  void SetAntiClockWiseAreaPoint() override;
  void SetPosition(bool flag) override;
  void OnClick() override;

  YELVO_NO_FIELDS(Dolphin, Animal)

 protected:
  void OnDestroy() override;

 private:
  void Activate(float);
  void FlyOverLater(float);
};
