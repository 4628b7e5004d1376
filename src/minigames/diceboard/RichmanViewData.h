#pragma once
// What opens the dice board screen: how it was opened (the pop-up queue's state; 0 by the player).
#include <cstdint>

#include "ui/ViewData.h"

class RichmanViewData : public Orv::ViewData {
 public:
  int32_t state = 0;
};
