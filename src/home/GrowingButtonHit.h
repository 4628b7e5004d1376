#pragma once
// Lies under a home button while the button grows back in (its show clip scales it up from nothing as a
// window that had put the home's buttons away closes): the player aims at where the button stands, and a
// tap on that spot is the button's, however small it is drawn yet. It takes the button's place and size
// unscaled, draws nothing, and is up only while the clip plays.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

class GrowingButtonHit : public engine::Component, public engine::IPointerClickHandler {
 public:
  // Puts the stand-in under the button for the clip now playing (one per button, made on first use).
  static void Cover(engine::GameObject& button, engine::Animation& clip, const char* clipName);
  void Update() override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  engine::Handle<engine::GameObject> button;
  engine::Handle<engine::Animation> clip;
  const char* clipName = "";

  YELVO_NO_FIELDS(GrowingButtonHit, engine::Component)

 private:
  bool StillGrowing() const;
  void Fit();
};
