/*
 * Polls the player every frame through handles taken at start; until a picture exists, the image
 * keeps the texture it has.
 */
#include "ui/CGPlayer.h"

#include "engine/scene/GameObject.h"

namespace Orv {

void CGPlayer::Start() {
  rawImage = GetComponent<engine::RawImage>();
  videoPlayer = GetComponent<engine::VideoPlayer>();
}

void CGPlayer::Update() {
  engine::RawImage* image = rawImage.Get();
  engine::VideoPlayer* player = videoPlayer.Get();
  if (!image || !player) return;
  if (std::shared_ptr<engine::Texture> picture = player->texture()) image->texture = std::move(picture);
}

}  // namespace Orv
