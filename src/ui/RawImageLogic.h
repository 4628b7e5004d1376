#pragma once
// Shows a video on a raw image, like CGPlayer (the layouts use both): takes the RawImage and the VideoPlayer
// of its own object at start and, every frame once the player has a picture, shows it on the image.
#include "engine/scene/Component.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace Orv {

class RawImageLogic : public engine::Component {
 public:
  engine::Handle<engine::VideoPlayer> videoPlayer;
  engine::Handle<engine::RawImage> rawImage;

  YELVO_FIELDS(RawImageLogic, engine::Component, videoPlayer, rawImage)

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Orv
