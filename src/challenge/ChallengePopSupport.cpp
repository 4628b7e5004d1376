/*
 * Gives the challenge pop-ups their bar requests, sprite loading and entry and exit motion,
 * without keeping state of its own. PushBars and PopBars form a pair: both have to get the same
 * owner, since that object identifies the requests.
 */
#include "challenge/ChallengePopSupport.h"

#include "boot/res/SpriteSearch.h"
#include "core/EventManager.h"
#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "ui/BaseViewLogic.h"
#include "core/UserEventType.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "ui/GlimmerixUITools.h"

namespace ChallengePopSupport {

void PushBars(engine::GameObject& owner, const std::vector<TopUIInfoType>& items) {
  TopUIViewLogic::PushSub(TopViewSubCell(&owner, items), true);
  // Each requested item becomes a pair of its type number and 0, so two items send two pairs; an
  // empty list still sends the event, with no pairs.
  engine::EventData::List pairs;
  for (TopUIInfoType t : items) pairs.push_back(engine::EventData::List{static_cast<int>(t), 0});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, pairs);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&owner, MainUIInfoType::EMPTY));
}

void PopBars(engine::GameObject& owner) {
  TopUIViewLogic::PopSub(&owner);
  MainUIViewLogic::PopSub(&owner);
}

void SetSprite(Orv::BaseViewLogic& view, engine::Image* image, const std::string& name, bool nativeSize) {
  if (!image) return;
  const std::optional<std::string> atlas = SpriteSearch::GetSpriteDepend(name);
  if (!atlas) {
    // The image keeps its present sprite and size when no atlas is found.
    engine::Debug::LogError("Challenge: no atlas holds the sprite " + name);
    return;
  }
  engine::RectTransform* rt = image->rectTransform();
  // The size is read before the sprite is set, because setting it resizes the image. An 80 by 80
  // image given a 120 by 90 sprite goes back to 80 by 80 unless nativeSize is asked for.
  const engine::Vector2 size = rt ? rt->sizeDelta() : engine::Vector2{};
  view.SetImageSprite(image, name, *atlas);  // sizes the image to the sprite
  if (nativeSize)
    image->SetNativeSize();
  else if (rt)
    rt->set_sizeDelta(size);
}

void Enter(const engine::Handle<engine::Transform>& content, const engine::Handle<engine::Transform>& backdrop,
           engine::Action done) {
  // An empty handle is passed on as a null object, so a missing panel or backdrop is not
  // dereferenced here.
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(content.Get() ? &content->gameObject() : nullptr,
                                               backdrop.Get() ? &backdrop->gameObject() : nullptr, nullptr, std::move(done));
}

void Exit(const engine::Handle<engine::Transform>& content, const engine::Handle<engine::Transform>& backdrop,
          engine::Action done) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(content.Get() ? &content->gameObject() : nullptr,
                                              backdrop.Get() ? &backdrop->gameObject() : nullptr, std::move(done), true);
}

}  // namespace ChallengePopSupport
