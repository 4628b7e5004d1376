#pragma once
// The ending of a cube stage: the common ending (the results hand-off).
#include "level/EndingVideoState.h"

class CubeEndingVideoState : public EndingVideoState {
 public:
  using EndingVideoState::EndingVideoState;
};
