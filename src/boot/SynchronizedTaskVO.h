#pragma once
// The saved mark of the town-task synchronisation (key "SynchronizedTask"): the task-table version last
// synchronised and whether the walk over the finished tasks of that version is complete.
#include <string>

#include "engine/scene/Fields.h"

class SynchronizedTaskVO {
 public:
  std::string Version;
  bool Finish = true;

  YELVO_RECORD(SynchronizedTaskVO, Version, Finish)
};
