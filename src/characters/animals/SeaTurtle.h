#pragma once
// A sea turtle comes as a pair, one for each walking sense, of which one is seen at a time: when the
// visible one finds no way on, its partner takes its place (ResetDir). Near a 3D object it stops in
// fly_over until the object is gone.
#include "characters/animals/Crab.h"

class SeaTurtle : public Crab {
 public:
  static constexpr const char* flyOverParm = "Fly_Over";

  engine::Handle<SeaTurtle> SeaTurtleElse;
  bool isRender = false;

  void Init(const Colliders& colliders) override;
  void AgainFindPath(bool automatic) override;
  void SetPosition(bool flag) override;
  void ToCheckAround3DThing() override;
  void NegativeDirectionFind(bool automatic) override;
  void ResetDir();

  YELVO_NO_FIELDS(SeaTurtle, Crab)

 protected:
  // Its candidate rotations (InitRotationAllList stores them per kind).
  std::vector<float> OwnRotations() const override;
  void IdleBlendAnimStateExit() override;
};
