#pragma once
// What the item alert shows and does: texts (none keeps the layout's), the item icon (coins and gems
// get their big icons and the top-bar counter), the confirm action, or with judgeAD a rewarded-video
// offer whose reward label, advert placement tag and callbacks are given here.
#include <optional>
#include <string>

#include "engine/scene/Callback.h"
#include "player/EItemID.h"
#include "ui/ViewData.h"

namespace Orv {

class AlertViewData : public ViewData {
 public:
  std::optional<std::string> title;
  std::optional<std::string> content;
  std::optional<std::string> btnStr;
  std::optional<std::string> adVideoRewardBtnStr;
  std::optional<EItemID> iconItemId;
  engine::Action callback;          // confirm, after the exit motion
  bool judgeAD = false;             // offer a rewarded video instead of the confirm button
  bool needParticleCover = false;
  engine::Action ADCallback;        // the video was watched
  engine::Action closeCallback;     // closed, after the exit motion
  std::string eventFrom;            // advert placement tag; "5" when empty
};

}  // namespace Orv
