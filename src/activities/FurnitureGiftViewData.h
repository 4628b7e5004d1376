#pragma once
// How the furniture pop-up was opened: 2 from its home icon, otherwise the pop-up queue's request state
// (0 when opened without data).
#include "ui/ViewData.h"

class FurnitureGiftViewData : public Orv::ViewData {
 public:
  int state = 0;
};
