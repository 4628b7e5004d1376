#pragma once
// The task panel's open data.
#include "ui/ViewData.h"

class TaskViewData : public Orv::ViewData {
 public:
  bool isPlayGiftBarParticle = false;  // set by the home pop-up; nothing reads it yet
};
