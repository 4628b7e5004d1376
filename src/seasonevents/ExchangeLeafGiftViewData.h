#pragma once
// How the exchange event's leaf gift view was opened: 1 from its home icon, 2 by the home pop-up
// queue (0 when opened without data).
#include "ui/ViewData.h"

class ExchangeLeafGiftViewData : public Orv::ViewData {
 public:
  int state = 0;
};
