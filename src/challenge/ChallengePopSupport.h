#pragma once
// What the challenge pop-ups share: the top bar's request (its items and the matching update pairs)
// and the home screen hidden while a pop-up is open, withdrawn by owner; the standard pop-up entry and
// exit on the content panel with the backdrop.
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Transform.h"
#include "home/TopViewSubCell.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
namespace Orv {
class BaseViewLogic;
}

namespace ChallengePopSupport {

void PushBars(engine::GameObject& owner, const std::vector<TopUIInfoType>& items);
void PopBars(engine::GameObject& owner);
// Sets the sprite of that name from the atlas that holds it (logged when none does), at its own size
// when asked, otherwise at the image's laid-out size.
void SetSprite(Orv::BaseViewLogic& view, engine::Image* image, const std::string& name, bool nativeSize);
void Enter(const engine::Handle<engine::Transform>& content, const engine::Handle<engine::Transform>& backdrop,
           engine::Action done);
void Exit(const engine::Handle<engine::Transform>& content, const engine::Handle<engine::Transform>& backdrop,
          engine::Action done);

}  // namespace ChallengePopSupport
