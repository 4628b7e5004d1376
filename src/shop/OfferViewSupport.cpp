/*
 * Gathers helpers for offer views: bars pushed and popped under an owner object, a delayed call,
 * and a clip that reports its end. PlayClipThen relies on After for its timing, and PopBars must
 * get the same owner as PushBars, because the owner's address identifies the entries.
 */
#include "shop/OfferViewSupport.h"

#include "engine/anim/Animation.h"
#include "ui/ViewManager.h"

#include <vector>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventData.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "home/TopViewSubCell.h"
#include "player/GameDataModel.h"
#include "shop/ShopVO.h"

namespace OfferViewSupport {

void PushBars(engine::GameObject& owner) {
  TopUIViewLogic::PushSub(TopViewSubCell(&owner, {TopUIInfoType::COIN, TopUIInfoType::MONEY}), true);
  engine::EventData::List added;
  // Each entry pairs a counter's type with 0, which switches its add button off.
  for (TopUIInfoType t : {TopUIInfoType::COIN, TopUIInfoType::MONEY}) added.push_back(engine::EventData::List{static_cast<int>(t), 0});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&owner, MainUIInfoType::EMPTY));
}

void PopBars(engine::GameObject& owner) {
  TopUIViewLogic::PopSub(&owner);
  MainUIViewLogic::PopSub(&owner);
}

void After(engine::Component& owner, float seconds, const char* key, std::function<void()> fn) {
  Orv::TimeManager::Instance().Schedule(&owner, Orv::ScheduleAction::Owned(&owner, key, [fn = std::move(fn)](float) { fn(); }),
                                        seconds, 1, -1);
}

int MainStage() {
  // No main-line record yields stage 0.
  Orv::GameDataVO* vo = ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
  return vo ? vo->stage : 0;
}

void PlayClipThen(engine::Component& owner, engine::Animation* anim, const char* clip, bool mask, engine::Action onComplete) {
  // Both a missing animation and a missing clip complete right here, before the mask is raised.
  const engine::AnimationClip* c = anim ? anim->GetClip(clip) : nullptr;
  if (!c) {
    if (onComplete) onComplete();
    return;
  }
  if (mask) Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  anim->Play(clip);
  // The clip's name doubles as the timer's key, and its own length sets the delay.
  After(owner, c->length, clip, [onComplete, mask] {
    // The callback runs before the mask is lowered, so touches stay blocked until its work is
    // done.
    if (onComplete) onComplete();
    if (mask) Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  });
}

std::string PriceText(const ShopVO& product) { return product.localPrice.empty() ? product.price : product.localPrice; }

}  // namespace OfferViewSupport
