#pragma once
// How the piggy bank's offer view was opened: 0 the home pop-up queue for the first time ever, 1 the
// queue again (an earlier day, or the bank asked to be shown), 2 the home icon, 3 the icon on the results
// screen.
#include <cstdint>

#include "ui/ViewData.h"

class PiggyBankShowViewData : public Orv::ViewData {
 public:
  int32_t state = 0;
};
