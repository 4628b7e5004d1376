#pragma once
// How the exchange event's furniture offer view was opened: 1 from its home icon, 2 by the home pop-up
// queue, and 1 again when its skin preview ends (1 when opened without data).
#include "ui/ViewData.h"

class ExchangeFurnitureViewData : public Orv::ViewData {
 public:
  int state = 1;
};
