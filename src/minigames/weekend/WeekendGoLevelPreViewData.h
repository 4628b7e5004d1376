#pragma once
// The open data of the weekend warm-up view: whether a tap on the icon opened it.
#include "ui/ViewData.h"

class WeekendGoLevelPreViewData : public Orv::ViewData {
 public:
  bool isClickOpen = false;
};
