#pragma once
// The state in which the player swipes words. It owns the reaction to a won board (LevelWin): it
// stores the end-of-board or end-of-level progress, moves the line to its next stage, applies the
// dynamic difficulty to a level-ending win and, after a wait of 1.5 to 4 s (2 to 4 s with a combo
// row), leaves for the transition (multi-board stages) or the ending (single-board stages). When the
// wait is over while locked words released on the board still travel or glare, it leaves once they
// are done (at most kMaxSettleWait later), so the board the player sees last is the solved one.
//
// Created by the board view with the other level states; its LevelWin listener lives until the
// machine is destroyed. Its timers are owned by the state and cleared with it.
#include <string>

#include "core/State.h"
#include "engine/scene/EventData.h"
#include "engine/text/OrderedDict.h"

class GameDataModel;
namespace Orv {
class GameDataVO;
}

class DrawingWordsState : public State {
 public:
  explicit DrawingWordsState(StateMachine* machine);
  ~DrawingWordsState() override;

  // One value for the class: the last board of a multi-board stage starts from what the previous
  // board's win left.
  static inline float WaitFinishAnimTime = 2;
  // The longest the end waits beyond WaitFinishAnimTime for released words to arrive and glare.
  static constexpr float kMaxSettleWait = 6;
  engine::OrderedDict<std::string, std::string> triggerData;

  void OnEnter() override;
  void OnLeave() override {}
  void OnDestroy() override;
  void OnLevelWin(int tag, const engine::EventData& obj);
  void DelayAnimationToEndState(Orv::GameDataVO& stageData, bool isSingleLevel, bool lastLevel);
  void ChangeUserData();

  // The dynamic difficulty, once per level-ending win of the English main line.
  void CheckDynamicStageData();
  void ResetStageFileConfig(GameDataModel& gameModel, Orv::GameDataVO& gamevo, int index,
                            engine::OrderedDict<std::string, std::string>& triggerData, bool report);
  // The verdict on a play time t against a stage row's times: +1 fast, -1 slow, 0 neither.
  static int PassVerdict(float t, int passTime, int easyTime, int hardTime);

 private:
  void CommonEndBlock();
  // Whether the current board's released locked words still travel or glare.
  bool BoardSettling() const;
  // Leaves the state once the board has settled; `waited` is the time spent waiting for it so far.
  void LeaveWhenSettled(Orv::GameDataVO* record, bool isSingleLevel, float waited);
  bool listening_ = false;
};
