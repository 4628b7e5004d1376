#pragma once
// What the exchange help pop-up is opened with: what to run once it has closed (optional).
#include "engine/scene/Callback.h"
#include "ui/ViewData.h"

class ExchangeHelpViewData : public Orv::ViewData {
 public:
  engine::Action CloseCallBack;
};
