#pragma once
#include "ui/ViewData.h"

// The open data of the mandatory-upgrade pop-up (empty).
class LowVersionUpgradeViewData : public Orv::ViewData {};
