#pragma once
// One request for a home pop-up, made by whoever queues it (MainPopManager::AddMainPop copies it into the
// queue's entry). popId None means there is nothing to queue.
#include <cstdint>

#include "home/MainPopId.h"

class MainPopCheckData {
 public:
  MainPopCheckData() = default;
  explicit MainPopCheckData(MainPopId id) : popId(id) {}

  MainPopId popId = MainPopId::None;
  int32_t state = 0;   // handed to the opened view: how it was opened
  int32_t other = -1;  // an extra value of the requester
  MainPopType popType = MainPopType::DEFALUT;
  bool isForcePop = false;  // exempt from the per-visit limit
  int32_t replaceIdx = 0;   // a smaller value replaces a stored request of the same id
  int32_t strategyGroupIdx = 0;
  int32_t strategyOpenIdx = 0;
  int32_t strategyPopCount = 0;
  int32_t strategyStageNum = 0;
};
