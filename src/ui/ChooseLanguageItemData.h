#pragma once
// One cell of the language chooser: its language code, the chooser's loader (for the cell's art) and
// the chooser itself.
#include <string>

#include "engine/scene/Object.h"
#include "ui/ViewData.h"

class ResLoader;

namespace Orv {

class ChooseLanguageViewLogic;

class ChooseLanguageItemData : public ViewData {
 public:
  std::string language;
  ResLoader* resLoader = nullptr;  // the chooser's, valid while the chooser is open
  engine::Handle<ChooseLanguageViewLogic> parentViewLogic;
};

}  // namespace Orv
