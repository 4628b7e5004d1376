#pragma once
// The message tip's text and what its close button does after closing.
#include <string>

#include "engine/scene/Callback.h"
#include "ui/ViewData.h"

namespace Orv {

class MessageTipData : public ViewData {
 public:
  MessageTipData() = default;
  explicit MessageTipData(std::string t, engine::Action a = {}) : text(std::move(t)), action(std::move(a)) {}
  std::string text;
  engine::Action action;
};

}  // namespace Orv
