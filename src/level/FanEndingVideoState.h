#pragma once
// The ending of a fan stage: the common ending (the results hand-off).
#include "level/EndingVideoState.h"

class FanEndingVideoState : public EndingVideoState {
 public:
  using EndingVideoState::EndingVideoState;
};
