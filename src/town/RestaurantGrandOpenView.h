#pragma once
// Puts the localised title of the restaurant's grand opening on its text when it starts.
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class RestaurantGrandOpenView : public engine::Component {
 public:
  engine::Handle<engine::Text> title;
  YELVO_FIELDS(RestaurantGrandOpenView, engine::Component, title)

 protected:
  void Start() override;
};
