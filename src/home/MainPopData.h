#pragma once
// One queued entry of the home pop-up queue (owned by its dictionary) and one place of its order list.
#include <cstdint>

#include "home/MainPopCheckData.h"

class MainPopData {
 public:
  MainPopId popId = MainPopId::None;
  int32_t order = 0;
  int32_t param = 0;
  MainPopCheckData popData;
  // How many more times the entry is due; an entry below 1 is never chosen again but stays until the
  // visit ends, so a second ordinary request of its id changes nothing.
  int32_t showNum = 1;
  MainPopType stateMark = MainPopType::DEFALUT;  // the kind of the last counted request
};

// screen: 0 any scene, 1 only outside the challenge scene, 2 only inside it.
class MainPopOrderData {
 public:
  MainPopId popId = MainPopId::None;
  int32_t screen = 0;
};
