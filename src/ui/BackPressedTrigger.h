#pragma once
// Hands the back key (Escape on the desktop) to the view manager on every frame in which it went down.
#include "engine/scene/Component.h"

namespace Orv {

class BackPressedTrigger : public engine::Component {
 public:
  void BackPressed();

  YELVO_NO_FIELDS(BackPressedTrigger, engine::Component)

 protected:
  void Update() override;
};

}  // namespace Orv
