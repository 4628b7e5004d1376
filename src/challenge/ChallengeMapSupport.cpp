#include "challenge/ChallengeMapSupport.h"

#include "challenge/ChallengePopSupport.h"
#include "core/GameConst.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "core/EventManager.h"
#include "home/MainPopEventData.h"
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/BaseViewLogic.h"

namespace ChallengeMapSupport {

void After(const engine::Component* owner, float seconds, const std::string& key, std::function<void()> then) {
  Orv::TimeManager::Instance().Schedule(owner, Orv::ScheduleAction::Owned(owner, key, [then](float) {
                                          if (then) then();
                                        }),
                                        seconds, 1, -1);
}

bool PlayClip(engine::Animation* anim, const std::string& clip) {
  if (!anim) return false;
  anim->Stop();
  return anim->Play(clip);
}

engine::GameObject* MakeEffect(Orv::BaseViewLogic* map, const std::string& name, engine::Transform* parent,
                               engine::Vector3 localPosition, engine::Vector3 scale) {
  const engine::GameObject* tpl = map ? map->Load<engine::GameObject>(name) : nullptr;
  if (!tpl) {
    engine::Debug::LogError("Challenge map: the effect " + name + " is missing; it is left out");
    return nullptr;
  }
  engine::GameObject& fx = engine::Instantiate(*tpl, parent, false);
  fx.transform().set_localPosition(localPosition);
  fx.transform().set_localEulerAngles({0, 0, 0});
  fx.transform().set_localScale(scale);
  fx.SetActive(true);
  return &fx;
}

void SetSprite(Orv::BaseViewLogic* map, engine::Image* image, const std::string& sprite) {
  if (map && image) ChallengePopSupport::SetSprite(*map, image, sprite, true);
}

void CloseTowardsTown(Orv::BaseViewLogic& map) {
  map.CloseViewAin();
  GameConst::GAME_SCENE = GameSceneType::MainScene;
  MainPopEventData pop;
  pop.isDelay = false;
  pop.isUpdata = true;
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW, pop.ToEventData());
  bus.DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
  bus.DispatchEvent(UserEventType::STAGE_TO_HOMESCENE_END, 1);
}

}  // namespace ChallengeMapSupport
