#pragma once
// The loading state (main build only) that notices a new version of the task table and then walks the
// finished tasks once, one id a frame, saving the task and character models; it also attaches the
// story engine to the dialog layer. Its mark survives restarts, so a walk cut short by closing the app
// starts again at the next launch.
#include <deque>
#include <optional>
#include <string>

#include "boot/LoadingStateBase.h"
#include "boot/SynchronizedTaskVO.h"

class TownTaskModel;

class SynchronizedTask : public LoadingStateBase {
 public:
  static constexpr const char* VO_KEY = "SynchronizedTask";

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  // The stored mark; the defaults when the text is missing, empty or unreadable (logged).
  static SynchronizedTaskVO LoadVO();

  SynchronizedTaskVO vo;
  std::optional<std::deque<int>> FinishTaskId;  // absent until a walk was started
  TownTaskModel* taskModel = nullptr;

 private:
  void Save();
  std::string currentVersion_;
};
