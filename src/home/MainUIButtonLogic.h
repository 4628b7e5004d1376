#pragma once
// Base of the home screen's buttons (update, events, shop …). For now the least form: the home screen
// places and orders its buttons when it comes.
#include "ui/BaseViewLogic.h"

class MainUIButtonLogic : public Orv::BaseViewLogic {
 public:
  YELVO_NO_FIELDS(MainUIButtonLogic, Orv::BaseViewLogic)
};
