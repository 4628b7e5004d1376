#pragma once
// Gives the AniButton on its object its own click sound from the layout, when it starts (an empty
// name means the default sound).
#include <string>

#include "engine/scene/Component.h"

namespace Orv {

class ButtonSound : public engine::Component {
 public:
  std::string SoundName;

  YELVO_FIELDS(ButtonSound, engine::Component, SoundName)

 protected:
  void Start() override;
};

}  // namespace Orv
