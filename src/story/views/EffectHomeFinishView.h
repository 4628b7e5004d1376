#pragma once
// The renovation-completed card (the UI animation "juqing_fangjian_wancheng" of a story): it titles
// itself, shows the picture the story's screenshot event took, watches its opening clip (played by the
// template itself), then plays its closing clip and removes the card when that has played. The picture
// is drawn by a raw image: a captured texture is no sprite of the atlas catalogue.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class EffectHomeFinishView : public engine::Component {
 public:
  static constexpr const char* kBeginClip = "juqing_fangjian_wancheng_begin_ani";
  static constexpr const char* kOverClip = "juqing_fangjian_wancheng_over_ani";

  engine::Handle<engine::RawImage> ScreenShot;
  engine::Handle<engine::Animation> ani;
  engine::Handle<engine::Text> title;
  std::string playIng = kBeginClip;  // the clip being watched; "" once the card is done

  YELVO_FIELDS(EffectHomeFinishView, engine::Component, ScreenShot, ani, title, playIng)

 protected:
  void Start() override;
  void Update() override;
};
