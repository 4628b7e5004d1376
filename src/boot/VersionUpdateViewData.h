#pragma once
#include "ui/ViewData.h"

// The open data of the app-update pop-up: false invites the player to update, true hands out the
// update reward.
class VersionUpdateViewData : public Orv::ViewData {
 public:
  VersionUpdateViewData() = default;
  explicit VersionUpdateViewData(bool reward) : isReward(reward) {}
  bool isReward = false;
};
