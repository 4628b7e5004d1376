#pragma once
// The home pop-up queue. For now only what the level progress model calls exists: leaving the home
// queue (noted in Orv::CallTrace as "MainPopManager.ExitUpdatePopList") and the scene it believes it is
// in; the queue itself comes with the home screen. One instance for the run; the engine reset discards it.
#include <vector>

#include "home/CurrentSceneType.h"

class MainPopManager {
 public:
  static MainPopManager& Instance();

  // Clears the pending pop-ups and the pop-up marks, allows popping again and resets the count of
  // pop-ups shown in this visit.
  void ExitUpdatePopList();
  // Rebuilds the ordered home pop-up list from the table "AutoBoardOrder" (noted in Orv::CallTrace as
  // "MainPopManager.InitAutoBoardOrderConfig"); the pop-ups themselves come with the home screen.
  void InitAutoBoardOrderConfig();
  std::vector<int> autoBoardOrder;  // pop-up ids in table order

  CurrentSceneType currentSceneType = CurrentSceneType::None;
  bool CanPop = true;
  int curPopCount = 0;
};
