// The level screen's part in the locked words (the keys fly into the locks) and the two offers its
// frame checks before the wheel: the ice-breaker gift for players low on coins who stopped touching
// the screen, and the in-level lucky wheel for idle or struggling players.
#include "activities/IceBreakerGiftModel.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "level/GameUIViewLogic.h"
#include "minigames/wheel/WheelModel.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "ui/FxEffectManager.h"
#include "ui/ParticlePlayHelper.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/MovingItem.h"
#include "wordpuzzle/PlayKeyFxData.h"

namespace {

using Ev = CustomEvent::EventTypeVal;
constexpr const char* kBigKey = "Effect_ui_key_max";
constexpr float kBigKeyLife = 2.0f;
// Seconds the shrink in the unlock step takes to bring the key to scale zero. It runs beside the
// flight, and the arrival callback ends it.
constexpr float kKeyShrinkTime = 0.4f;

// Accepts null, and leaves an object without the helper component as it is.
void Recycle(engine::GameObject* fx) {
  if (fx)
    if (auto* helper = fx->GetComponent<Orv::ParticlePlayHelper>()) helper->RecycleFx();
}

void PlayClip(engine::GameObject* g) {
  if (auto* anim = g ? g->GetComponent<engine::Animation>() : nullptr) anim->Play();
}

// Reuses a mover already on the object, so a key that flies more than once does not collect one
// component per flight.
MovingItem& MoverOf(engine::GameObject& g) {
  auto* mover = g.GetComponent<MovingItem>();
  return mover ? *mover : g.AddComponent<MovingItem>();
}

bool AnyTouch() { return engine::Input::touchCount() > 0; }

int Coins() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(static_cast<int>(EItemID::Coin)); }

}  // namespace

void GameUIViewLogic::InitPlayTypeHooks() {
  AddEventListener(Ev::PlayKeyFx, engine::Bind(this, &GameUIViewLogic::PlayKeyFx));
}

// Both idle clocks start from the same level time, so neither offer counts time from before this
// call. Without a wheel model, gameIdleTime keeps its former value and the wheel check returns
// early.
void GameUIViewLogic::StartOfferClocks() {
  ObjectManager& models = ObjectManager::GetInstance();
  giftModel = models.specialGiftModel.get();
  wheelModel = models.wheelModel.get();
  lastSpecialGiftTime = lastTouchTime = engine::Time::timeSinceLevelLoad();
  if (wheelModel) {
    // Wrong answers counted before this point must not push the player towards the struggling
    // branch of CheckGameWheelOffer.
    wheelModel->ErrorTime = 0;
    gameIdleTime = wheelModel->GetGameIdleTime();
  }
}

// ---- the key effect

void GameUIViewLogic::PlayKeyFx(int, const engine::EventData& payload) {
  // A decoded copy, because the unlock step below runs later and captures it by value.
  const PlayKeyFxData data = PlayKeyFxData::FromEventData(payload);
  engine::Transform& root = Root();
  // The big key shows at the root's origin; the small keys gather there.
  const engine::Vector3 anchor = ComboboxCoinParent.Get() ? ComboboxCoinParent->position() : root.position();
  for (const auto& h : data.letters) {
    GeneralLetter* cell = h.Get();
    engine::GameObject* key = cell ? cell->LitterKey.Get() : nullptr;
    if (!key) {
      engine::Debug::Log("PlayKeyFxData litterKey null");
      continue;
    }
    if (key->childCount() == 0)
      engine::Debug::Log("PlayKeyFxData litterKey trail null");
    else if (engine::Transform* trail = key->transform().Find("Trail"))
      trail->gameObject().SetActive(true);
    cell->LitterKey = {};  // the key leaves the cell for good
    // The key keeps its place on screen while it changes parent, so the flight starts at the
    // letter. After this the zero target means the root's origin.
    key->transform().SetParent(&root, true);
    MoverOf(*key).Move2Target(engine::Vector3::zero(), true,
                              MovingItem::OnMoveOver::Owned(this, "GameUIViewLogic.KeyGathered",
                                                            [](MovingItem* m) { Recycle(&m->gameObject()); }),
                              kKeyFlyTime, 0, false);
  }

  // A shared slot between the two delayed steps. The unlock callback is built now, before the big
  // key exists, so it needs a place the first callback can fill later. The handle inside reads as
  // null if the key has gone by then.
  auto bigKey = std::make_shared<engine::Handle<engine::GameObject>>();
  auto playBigKey = [this, anchor]() -> engine::GameObject* {
    engine::GameObject* g = Orv::FxEffectManager::Instance().PlayFxAtPosition(
        kBigKey, &Root(), anchor, engine::Vector3::one(), kBigKeyLife, FxEffectType::InGame, true);
    // Overrides the anchor given above, so the key sits at the root's origin where the small keys
    // gather.
    if (g) g->transform().set_localPosition(engine::Vector3::zero());
    return g;
  };
  engine::tween::DelayedCall(kBigKeyTime, engine::Action::Owned(this, "GameUIViewLogic.BigKey", [this, bigKey, playBigKey] {
    Play("sound_level_teshu1_yaoshihecheng");
    engine::GameObject* g = playBigKey();
    *bigKey = engine::Handle<engine::GameObject>(g);
    PlayClip(g);
  }), false);
  // Has to run after the big-key step: if the slot is still empty, lock 0 finds no key and is
  // passed over.
  engine::tween::DelayedCall(kUnlockTime, engine::Action::Owned(this, "GameUIViewLogic.Unlock", [this, data, bigKey, playBigKey] {
    Play("sound_level_teshu1_kaisuo");
    for (size_t j = 0; j < data.lockFxList.size(); ++j) {
      engine::GameObject* lock = data.lockFxList[j].Get();
      // A lock that is gone ends the whole loop, while a missing key further down skips just its
      // own lock.
      if (!lock) break;
      // Lock 0 takes the big key already on screen and each later lock gets a fresh one. With
      // three locks, j = 0 reads the shared slot, and j = 1 and j = 2 call playBigKey.
      engine::GameObject* key = j == 0 ? bigKey->Get() : nullptr;
      if (j > 0 && (key = playBigKey())) {
        key->transform().set_localRotation(engine::Quaternion::identity());
        key->transform().set_localScale(engine::Vector3::one());
        if (engine::Transform* inner = key->transform().Find("key")) {
          inner->set_localScale({1.2f, 1.2f, 1.2f});
          if (auto* rt = dynamic_cast<engine::RectTransform*>(inner)) rt->set_anchoredPosition({0, -5});
        }
      }
      if (!key) continue;
      // Under the lock the zero target means the lock's own origin, so this comes before the move.
      key->transform().SetParent(&lock->transform(), true);
      // The frame list may be shorter than the lock list; a lock without a frame gets an empty
      // handle, which the callback ignores.
      engine::Handle<engine::GameObject> lockH(lock), frameH = j < data.lockFrameList.size() ? data.lockFrameList[j]
                                                                                            : engine::Handle<engine::GameObject>{};
      MoverOf(*key).Move2Target(
          engine::Vector3::zero(), true,
          MovingItem::OnMoveOver::Owned(this, "GameUIViewLogic.KeyInLock",
                                        [lockH, frameH](MovingItem* m) {
                                          // Lifts the lock and its frame one level up, out of
                                          // their present parent, before the lock's clip starts.
                                          // Handles are used because either object may be gone
                                          // when the flight ends.
                                          for (engine::GameObject* g : {lockH.Get(), frameH.Get()})
                                            if (g && g->transform().parent())
                                              g->transform().SetParent(g->transform().parent()->parent(), true);
                                          // The shrink must stop before the scale is set back, or
                                          // it could write a small scale again. The key then goes
                                          // to recycling at scale one instead of invisible.
                                          engine::tween::Kill(m->transform());
                                          m->transform().set_localScale(engine::Vector3::one());
                                          Recycle(&m->gameObject());
                                          PlayClip(lockH.Get());
                                        }),
          kKeyFlyTime, 0, false);
      engine::tween::DOScale(key->transform(), 0.0f, kKeyShrinkTime);
    }
  }), false);
}

// ---- the idle offers

void GameUIViewLogic::CheckIdleOffers() {
  CheckIceGiftOffer();
  CheckGameWheelOffer();
}

void GameUIViewLogic::CheckIceGiftOffer() {
  // The gates come before the touch test, so touches made while the offer is closed do not move
  // its clock.
  if (!giftModel || !giftModel->IsCheckIceGift()) return;
  const auto& main = m_stageData ? m_stageData->m_mainStage : nullptr;
  // Without stage data the level counts as 0, which passes the range test only if the lower limit
  // is 0 or less. Both limits are inclusive.
  const int level = main ? main->level_id : 0;
  if (level < giftModel->minLevelLimit || level > giftModel->maxLevelLimit) return;
  const float now = engine::Time::timeSinceLevelLoad();
  if (AnyTouch()) lastSpecialGiftTime = now;
  // Both comparisons are strict. With a coin limit of 100 and a time limit of 30, a player with 99
  // coins gets the gift after more than 30 seconds, and one with 100 coins does not.
  if (Coins() < giftModel->coinLimit && now - lastSpecialGiftTime > static_cast<float>(giftModel->timeLimit)) {
    // Restarts the wait, so the next frame does not open the gift again.
    lastSpecialGiftTime = now;
    giftModel->OpenIceView();
  }
}

void GameUIViewLogic::CheckGameWheelOffer() {
  if (!wheelModel || !wheelModel->CanCheckWheel) return;
  const Orv::GameDataVO* mainLine = ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
  if (!mainLine || !wheelModel->CheckWheelBasicCondition(mainLine->level_id)) return;
  const float now = engine::Time::timeSinceLevelLoad();
  // Touches are noted before the cooldown test, so the idle time is up to date when the cooldown
  // ends.
  if (AnyTouch()) lastTouchTime = now;
  // The cooldown uses wall-clock time because its stamp is kept in the model, while the idle time
  // uses the level clock, which starts again with each level load.
  const int64_t unixNow = Orv::TimeManager::GetTimeStamp(true);
  // With CDTime 300 and a last showing at 1000, the check stops here at 1299 and goes on at 1300.
  if (unixNow - wheelModel->LastShowGameWheelBtnTime < wheelModel->wheelCondition.CDTime) return;
  if (now - lastTouchTime >= static_cast<float>(gameIdleTime)) {
    lastTouchTime = now;
  } else if (Coins() <= wheelModel->wheelCondition.GoldLimit &&
             wheelModel->ErrorTime >= wheelModel->GetContinueErrorTime()) {
    lastTouchTime = now;
    // Spends the errors that earned this offer. The idle branch above leaves the count alone.
    wheelModel->ErrorTime = 0;
  } else {
    return;
  }
  // Stamped before the event goes out, so its listeners already see the cooldown running.
  wheelModel->LastShowGameWheelBtnTime = unixNow;
  Orv::EventManager::Instance().DispatchEvent(Ev::ShowGameWheel);
}
