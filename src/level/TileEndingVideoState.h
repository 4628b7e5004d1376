#pragma once
// The ending of a tile stage: the common ending (the results hand-off).
#include "level/EndingVideoState.h"

class TileEndingVideoState : public EndingVideoState {
 public:
  using EndingVideoState::EndingVideoState;
};
