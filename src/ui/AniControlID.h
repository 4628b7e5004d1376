#pragma once
// Picks a clip of the object's legacy animation by number: every frame while `number` is not 0 (a
// value the object's animation or the layout sets) the clip with that number, counted from 1 in the
// animation's own order, plays (a clip already playing is not rewound). Other numbers are ignored.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"

namespace Orv {

class AniControlID : public engine::Component {
 public:
  engine::Handle<engine::Animation> ani;
  std::vector<std::string> aniList;
  int number = 0;

  YELVO_FIELDS(AniControlID, engine::Component, ani, aniList, number)

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Orv
