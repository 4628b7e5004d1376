#pragma once
// A bird: stands on the next vertex of the bird ground areas, cycles through idle poses, takes off when
// its idle time runs out, when a 3D object comes near or when tapped, flies round a random area
// rectangle of its town and lands on its ground-area layer when heading for quarter 1 or 2 with room
// around it.
#include "characters/animals/Animal.h"

class Bird : public Animal {
 public:
  enum class IdelType : int32_t { idle_stand = 1, idle_food = 2, idle_zhanchi = 3, idle_run = 4, idle_xiuxian = 5 };

  static constexpr float radius = 0.2f;
  static constexpr float bigRadius = 1.0f;
  static constexpr const char* flyName = "fly";
  static constexpr const char* birdName = "bird_";
  static constexpr const char* flyBeginParm = "FlyBegin";

  // Shared by all birds: the placement counters (never reset), the leg seconds per area and the town
  // the area list was built for.
  static int curColliderIndex;
  static int curPointIndex;
  static std::vector<float> durationArray;
  static int curMapID;
  static void ResetShared();

  IdelType curIdleType = IdelType::idle_stand;
  engine::Vector3 runPostion{};
  float flyBeginTime = 0;
  int layerMask = 0;

  void InitScalPostion(const Colliders& colliders) override;
  void SetRectList() override;
  void RegActionByState() override;
  bool CheckIsGround() override;
  void ToGround() override;
  void GetRandomFlyTime() override;
  void OnClick() override;
  void PlayIdelAnim();
  void IdleBlendAnimStateEnter() override;
  void IdleBlendAnimStateUpdate(float dt) override;
  void IdleBlendAnimStateExit() override;
  void FlyBeginAnimStateEnter() override;
  void FlyBeginAnimStateUpdate(float dt) override;
  void FlyBeginAnimStateExit() override;
  void FlyBlendAnimStateEnter() override;
  void FlyBlendAnimStateExit() override;
  void FlyOverAnimStateEnter() override;
  void FlyOverAnimStateUpdate(float dt) override;
  void FlyOverAnimStateExit() override;

  YELVO_NO_FIELDS(Bird, Animal)

 private:
  float AreaSeconds() const;
};
