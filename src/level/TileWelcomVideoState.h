#pragma once
// The welcome of a tile stage: the boards stand in a row in the board view's Cube container, which
// slides 1.5 board widths per step. Pit words (holes filled by the tiles of a word of the board before)
// and fill words get their frames; a fresh stage tours the row (one step every 2 s), each step showing
// trails from the pit cells of the board being left to the fill cells of the next list position.
#include "level/MultipleLevelWelcomVideoState.h"

class GameViewLogic;
class Plane;

class TileWelcomVideoState : public MultipleLevelWelcomVideoState {
 public:
  using MultipleLevelWelcomVideoState::MultipleLevelWelcomVideoState;
  void SetTargetLevel(int targetIndex) override;
  void initLastPlane() override {}
  void DoLevelAnim(float dt) override;
  // Frames the pit cells (showPit) and fill cells (showFillPit) of `plane`; with needFly the trails fly
  // from its pit cells to the fill cells of the next list position.
  void SetTileLetterAnim(Plane& plane, GameViewLogic& logic, bool showPit, bool showFillPit, bool needFly);

  static constexpr float kSlideTime = 0.8f;
  static constexpr float kSlideDelay = 0.3f;
  static constexpr float kTrailTime = 1.5f;
  static constexpr float kTrailDelay = 0.3f;
};
