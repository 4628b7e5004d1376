#pragma once
// A queue of parameterless steps run one every third frame, with its progress and an end callback
// (called once, three frames after the last step). Used by the rebuild from a server save and by the
// staged copy of one.
#include <algorithm>
#include <deque>
#include <functional>

#include "engine/scene/Object.h"

class ServerLoadingViewLogic;

class ServerDataSync {
 public:
  using Step = std::function<void()>;

  void AddAction(Step step) { dolist.push_back(std::move(step)); }
  void SetEndCallback(std::function<void()> end) { mEndCallback = std::move(end); }
  void OnStart() {
    start = true;
    proMax = static_cast<float>(dolist.size());
  }
  // One frame: skips two frames between steps; the end comes when no step is left.
  void OnUpdate();
  // Steps run so far over the steps at the start, 0..1.
  float Progress() const { return proMax > 0 ? std::min(1.0f, pro / proMax) : 0.0f; }
  bool Running() const { return start; }

  // The view that shows the progress and is told when the queue ends; a queue whose view is gone is
  // advanced by the sync service's tick instead.
  engine::Handle<ServerLoadingViewLogic> loadingLogic;
  bool HasView() const;

  std::deque<Step> dolist;
  std::function<void()> mEndCallback;
  float pro = 0;
  float proMax = 0;
  bool start = false;
  int interval = 0;
};
