#pragma once
// What the exchange event's view is opened with: how it was opened (1 the home icon, 2 the home pop-up
// queue, 3 back from the skin chooser or the town preview), reported as its open type.
#include "ui/ViewData.h"

class NoviceExchangeViewData : public Orv::ViewData {
 public:
  int state = 1;
};
