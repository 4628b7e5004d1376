#pragma once
// What the challenge map and its cells share: one-shot timers owned by a scene component (removed
// with it or by ClearSchedule), clips that are skipped without their animation component, and the
// effects made from their layouts through the map's loader under a parent.
#include <functional>
#include <string>

#include "engine/scene/MathTypes.h"

namespace engine {
class Animation;
class Component;
class GameObject;
class Image;
class Transform;
}  // namespace engine
namespace Orv {
class BaseViewLogic;
}

namespace ChallengeMapSupport {

void After(const engine::Component* owner, float seconds, const std::string& key, std::function<void()> then);
// Stops the running clip and plays the named one; false without the component or the clip.
bool PlayClip(engine::Animation* anim, const std::string& clip);
// A copy of the effect's layout under `parent`, at local identity, then at `localPosition` and `scale`,
// active; null (logged) when the map or the asset is missing.
engine::GameObject* MakeEffect(Orv::BaseViewLogic* map, const std::string& name, engine::Transform* parent,
                               engine::Vector3 localPosition = {0, 0, 0}, engine::Vector3 scale = {1, 1, 1});
// The sprite at its own size, from the atlas that holds it (nothing without map or image).
void SetSprite(Orv::BaseViewLogic* map, engine::Image* image, const std::string& sprite);
// Either map closing towards the town: closed with its exit animation, the main scene back, and the
// home screen asked for its pop-ups.
void CloseTowardsTown(Orv::BaseViewLogic& map);

}  // namespace ChallengeMapSupport
