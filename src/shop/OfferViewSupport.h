#pragma once
// What the remove-ads and piggy-bank views share: the coin and gem counters of the top bar with their
// add buttons switched off and the home screen's elements hidden while the view is open, a one-shot
// timer bound to a component, the main-line stage for analytics, and a price label's text.
#include <functional>
#include <string>

#include "engine/scene/Callback.h"

namespace engine {
class Animation;
class Component;
class GameObject;
}  // namespace engine
class ShopVO;

namespace OfferViewSupport {

// Top bar with coins and gems (add buttons off) and the home screen hidden, owned by `owner`.
void PushBars(engine::GameObject& owner);
void PopBars(engine::GameObject& owner);
// Runs `fn` once after `seconds` on the game clock, unless the component is gone by then.
void After(engine::Component& owner, float seconds, const char* key, std::function<void()> fn);
int MainStage();
// Plays one clip of `anim` (under the touch mask when asked) and completes after its length; without
// the clip it completes at once, so the touch mask never stays up.
void PlayClipThen(engine::Component& owner, engine::Animation* anim, const char* clip, bool mask, engine::Action onComplete);
// The store's local price, or the catalogue price when the store gave none.
std::string PriceText(const ShopVO& product);

}  // namespace OfferViewSupport
