#pragma once
// The loading state that turns the started services into a playable game: every configuration table,
// server sync and its stored data, the texts, the unlock conditions and all models, the level
// progress, the home pop-up order and the notices, the tutorial, the level colours and the clothes.
// The seven steps run one per frame with two idle frames after each, so that the loading screen keeps
// drawing; each step ends with a "g_loading" analytics event.
#include <deque>
#include <functional>

#include "boot/LoadingStateBase.h"

class GameInit : public LoadingStateBase {
 public:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  float PartTotalPro() override { return 4; }

  std::deque<std::function<void()>> dolist;
  float pro = 0;
  float proMax = 0;
  bool start = false;
  int interval = 0;
};
