#pragma once
// A marker that authoring tools read on a layout object (whether it is a view controller and its output
// path); the game never reads it.
#include <string>

#include "engine/scene/Component.h"

namespace Orv {

class UIOutPath : public engine::Component {
 public:
  bool viewCtrl = true;
  std::string path;

  YELVO_FIELDS(UIOutPath, engine::Component, viewCtrl, path)
};

}  // namespace Orv
