#pragma once
// A pointer-driven preview of a character's clips on `obj`'s legacy animation: a secondary-button
// press plays `begin` then `idle`, each logged by name, cross-faded in and followed by a wait of its
// length; a primary press (any touch on a phone) plays `over`. Clips are named as in that animation.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Orv {

class AniPlay : public engine::Component {
 public:
  engine::Handle<engine::GameObject> obj;
  engine::Handle<engine::Animation> ani;
  std::vector<std::string> list;
  std::string begin, idle, over;

  YELVO_FIELDS(AniPlay, engine::Component, obj, ani, list, begin, idle, over)

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine PlayList();
};

}  // namespace Orv
