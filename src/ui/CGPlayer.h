#pragma once
// Shows a video on a raw image: takes the RawImage and the VideoPlayer of its own object at start and,
// every frame once the player has a picture, hands that picture to the raw image.
#include "engine/scene/Component.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace Orv {

class CGPlayer : public engine::Component {
 public:
  engine::Handle<engine::RawImage> rawImage;
  engine::Handle<engine::VideoPlayer> videoPlayer;

  YELVO_FIELDS(CGPlayer, engine::Component, rawImage, videoPlayer)

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Orv
