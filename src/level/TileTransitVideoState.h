#pragma once
// The transition between the boards of a tile stage: the row slides one step left in 1.5 s while the
// letters of each fill word of the solved board leave it as tiles, rest on the tile slots, and drop into
// the pit cells of the next board, which are filled as they land. The transition ends with the last
// landing, or 1.5 s after it began when no tile could be launched.
//
// Only tiles whose source and pit cells both exist are launched, counted and have their pit cell held
// (WaitForTile): a tile that cannot fly never leaves a pit cell refusing its letter or the transition
// waiting for a landing.
#include <map>
#include <memory>

#include "engine/scene/GameObject.h"
#include "level/TransitVideoState.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/MovingItem.h"
#include "wordpuzzle/Plane.h"

class TileTransitVideoState : public TransitVideoState {
 public:
  explicit TileTransitVideoState(StateMachine* machine);
  ~TileTransitVideoState() override;

  bool CheckFlyingLetters() override { return false; }
  void SwitchToNextPlane() override;
  void MoveLetters();
  void OnMoveOver(MovingItem* item);
  void SetUIAnimation(float dt);
  void OnAnimOver(float dt);

  float m_TileAnimTime = 1.5f;
  std::map<int64_t, engine::Handle<GeneralLetter>> m_moveLetters;
  int m_moveLetterCount = 0;  // tiles launched in this transition
  engine::Handle<Plane> m_nextPlane;

  static constexpr float kLaunchDelay = 0.02f;
  static constexpr float kLetterGap = 0.1f;
  static constexpr float kTileScale = 55.0f / 51.0f;
  static constexpr int32_t kTilePlayMark = 8;

 private:
  struct Tile {
    engine::Handle<GeneralLetter> source;
    engine::Handle<GeneralLetter> target;
    engine::Handle<engine::Transform> slot;
    int k = 0;
  };
  void Launch(const std::vector<Tile>& tiles, int32_t next);
  void OnSlotReached(const Tile& tile, int32_t next);
  void TileDone();
  engine::Handle<engine::GameObject> flyParent_;
  int pending_ = 0;  // launched tiles not landed yet
  bool ended_ = false;
  // Cleared when the state goes, so that tile callbacks (the cells outlive the machine) stop.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
