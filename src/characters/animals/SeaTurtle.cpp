/*
 * Runs a pair of linked turtles, one walking while the other waits at hideVector. The first Init
 * makes the partner from the animal list, hides it and links the two both ways; each Init with a
 * partner also hands it the area. NegativeDirectionFind ignores its flag and runs ResetDir, which
 * passes position and visibility across the link. The walk itself is left to Crab, with moveDir
 * fixed by the row's id.
 */
#include "characters/animals/SeaTurtle.h"

#include "characters/AnimalMrg.h"
#include "core/StoryDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

std::vector<float> SeaTurtle::OwnRotations() const { return {-5, 0, 5, 10, 15, 20, 25, 30}; }

void SeaTurtle::Init(const Colliders& colliders) {
  if (!colliders.empty() && curPointIndex >= static_cast<int>(colliders[0]->points.size())) curPointIndex = 0;
  minScalRandom = 1;
  maxScalRandom = 1.2f;
  rayOriginOffset = 0.28f;
  InitScalPostion(colliders);
  InitRotationAllList();
  startPlayAnim = true;
  if (!SeaTurtleElse.Get()) {
    const int partnerId = curIAnimalData.id == 1 ? 2 : 1;
    const IAnimal* partnerRow = nullptr;
    for (const IAnimal& row : StoryDataManager::Instance().animalList.list)
      if (row.id == partnerId && row.animalType == curIAnimalData.animalType) partnerRow = &row;
    if (partnerRow) {
      // A copy, so that the createCount of 1 does not reach the shared list.
      IAnimal copy = *partnerRow;
      copy.createCount = 1;
      if (auto* partner = dynamic_cast<SeaTurtle*>(AnimalMrg::Instance().CretateAnimal(copy))) {
        partner->isCanInit = false;
        partner->rayOriginOffset = rayOriginOffset;
        partner->gameObject().set_name(gameObject().name() + "_else");
        const float s = copy.scal * scalRandom;
        partner->transform().set_localScale({s, s, s});
        // The partner has no link of its own yet, so this call just hides it. With the link set
        // first, it would also move this turtle to the partner's place.
        partner->ResetDir();
        partner->SeaTurtleElse = engine::Handle<SeaTurtle>(this);
        SeaTurtleElse = engine::Handle<SeaTurtle>(partner);
      }
    }
    isRender = true;
  }
  if (SeaTurtle* partner = SeaTurtleElse.Get()) {
    partner->areaCollider = areaCollider;
    partner->areaLayer = areaLayer;
  }
}

void SeaTurtle::AgainFindPath(bool automatic) {
  moveDir = curIAnimalData.id == 1 ? 1 : -1;
  Crab::AgainFindPath(automatic);
}

void SeaTurtle::IdleBlendAnimStateExit() {
  if (idleTime < 0) {
    ChangeAnimState(AnimState::fly_Blend);
    return;
  }
  idleTotalTime = animatorNormalizedTime;
}

void SeaTurtle::ToCheckAround3DThing() {
  const bool near = CheckAround3DThing(0.6f);
  // The state test sets the trigger once on arrival, not again at each check while the object
  // stays near.
  if (near && curAnimState != AnimState::fly_over) {
    if (engine::Animator* a = animator()) a->SetTrigger(flyOverParm);
    ChangeAnimState(AnimState::fly_over);
  } else if (!near && curAnimState == AnimState::fly_over) {
    ChangeAnimState(AnimState::idle_Blend);
  }
}

void SeaTurtle::NegativeDirectionFind(bool) { ResetDir(); }

void SeaTurtle::ResetDir() {
  if (SeaTurtle* partner = SeaTurtleElse.Get()) {
    // Must come before this turtle moves to hideVector, or the partner would appear there.
    partner->transform().set_position(transform().position());
    partner->isRender = true;
    partner->ChangeAnimState(AnimState::fly_Blend);
    partner->startPlayAnim = true;
  }
  transform().set_position(hideVector);
  isRender = false;
  startPlayAnim = false;
}

void SeaTurtle::SetPosition(bool flag) {
  if (flag && !isRender) return;
  Crab::SetPosition(flag);
}
