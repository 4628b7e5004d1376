#pragma once
// SkeletonAnimation: a skeletal animation in the world (the mascot, waiters, cars, event icons).
#include "engine/anim/skeletal/SkeletonBehaviour.h"

namespace engine::skeletal {

class SkeletonAnimation : public SkeletonBehaviour<Component> {
  YELVO_NO_FIELDS(SkeletonAnimation, SkeletonBehaviour<Component>)
};

}  // namespace engine::skeletal
