#pragma once
// The language chooser's opening data: the home catalogue view that led to the settings (carried for
// the caller, not read by the chooser).
#include "engine/scene/Object.h"
#include "ui/ViewData.h"

namespace Orv {

class BaseViewLogic;

class ChooseLanguageViewData : public ViewData {
 public:
  engine::Handle<BaseViewLogic> mainMenuLogic;
};

}  // namespace Orv
