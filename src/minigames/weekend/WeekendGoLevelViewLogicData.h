#pragma once
// The open data of the weekend event's main view: show the next goal's reward bubble after opening (the
// view reopened after a claim), a free text that is only logged, and whether a tap on the icon opened it.
#include <string>

#include "ui/ViewData.h"

class WeekendGoLevelViewLogicData : public Orv::ViewData {
 public:
  bool ShowNextReward = false;
  std::string test = "test";
  bool isClickOpen = false;
};
