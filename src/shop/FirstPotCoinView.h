#pragma once
// A label of the piggy-bank layouts: names the first bank's coins ("First_Pot_Of_Gold") when it starts.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

class FirstPotCoinView : public engine::Component {
 public:
  engine::Handle<engine::Text> title;
  void Start() override;

  YELVO_FIELDS(FirstPotCoinView, engine::Component, title)
};
