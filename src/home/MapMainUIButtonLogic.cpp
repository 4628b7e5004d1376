/*
 * Runs the town map's button: a lock on it while town 1 cannot be opened, and one of two icons
 * depending on the town the player is in. The unlock and open animations both get their lock from
 * CreateLock, so they share the single object kept in MapIcon_lock. A tap either asks the town
 * model to switch towns or shows a tip about the opening condition. Whether a town is unlocked or
 * can be opened is always asked of the town model, not stored here.
 */
#include "home/MapMainUIButtonLogic.h"

#include <memory>

#include "core/ConditionContent.h"
#include "core/ConditionCtrl.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {

// The town model must exist before any method here runs, since each call dereferences it.
TownModel& Town() { return *ObjectManager::GetInstance().townModel; }

constexpr int kTownOneOpenCondition = 17;  // the unlock condition that lets town 1 open


// Puts a fresh clone at its parent's origin, unrotated and at scale 1, whatever its source
// carried.
void Reset(engine::Transform& t) {
  t.set_localPosition({0, 0, 0});
  t.set_localRotation(engine::Quaternion::identity());
  t.set_localScale(engine::Vector3::one());
}

}  // namespace

// Can be called repeatedly: an existing lock is returned, so init and both animations never stack
// a second one. The result is null when the loader, the button or the prefab is missing, and
// callers have to allow for that.
engine::GameObject* MapMainUIButtonLogic::CreateLock() {
  if (engine::GameObject* lock = MapIcon_lock.Get()) return lock;
  engine::GameObject* parent = MapBtn.Get();
  const engine::GameObject* tpl = loader && parent ? loader->LoadSync<engine::GameObject>("Common_Lock") : nullptr;
  if (!tpl) return nullptr;
  engine::GameObject& lock = engine::Instantiate(*tpl, &parent->transform(), false);
  Reset(lock.transform());
  MapIcon_lock = engine::Handle<engine::GameObject>(&lock);
  return &lock;
}

void MapMainUIButtonLogic::init() {
  if (!Town().IsCanOpenMapByTownID(1)) CreateLock();
}

void MapMainUIButtonLogic::PlayAim(bool show) {
  MainUIButtonLogic::PlayAim(show);
  // The icons are chosen again on each show and hide, because the current town may have changed
  // since the last one.
  if (Town().IsUnLockMapByTownID(1)) TownMapOpen(false);
}

// In town 1 the r2 icon shows and r1 is hidden; in any other town it is the reverse.
void MapMainUIButtonLogic::ShowOpenButtons() {
  const bool inFirst = TownMapCtrl::GetCurTownMapID() == 1;
  if (engine::Button* b = MapIcon_open_r1.Get()) b->gameObject().SetActive(!inFirst);
  if (engine::Button* b = MapIcon_open_r2.Get()) b->gameObject().SetActive(inFirst);
}

// Both paths end in the same finish step. Without animation it runs at once and leaves a lock
// alone; with animation it runs halfway through the lock's clip and removes the lock.
void MapMainUIButtonLogic::TownMapOpen(bool isPlayAnim) {
  const auto finish = [this, isPlayAnim] {
    if (engine::GameObject* lock = MapIcon_lock.Get(); lock && isPlayAnim) {
      engine::Destroy(lock);
      // Clearing the handle together with the destroy keeps CreateLock from handing out a lock
      // that is on its way out.
      MapIcon_lock = {};
    }
    ShowOpenButtons();
  };
  if (!isPlayAnim) return finish();
  engine::GameObject* lock = CreateLock();
  auto* anim = lock ? lock->GetComponent<engine::Animation>() : nullptr;
  const engine::AnimationClip* clip = anim && anim->defaultClip() ? anim->defaultClip().get() : nullptr;
  if (anim) anim->Play();
  // A clip of 1.2 seconds swaps lock for icon after 0.6; with no clip the delay is 0, and the
  // icons are still updated.
  const float half = clip ? clip->length / 2 : 0.0f;
  engine::tween::DelayedCall(half, engine::Action::Owned(this, "MapMainUIButtonLogic.Opened", finish), false);
}

// A copy of the button grows at this object's centre for 0.5 seconds, then flies to the real
// button in 0.6. About 1.1 seconds after the start the copy is destroyed, the real button appears
// with a shake, and finish receives true.
void MapMainUIButtonLogic::TownMapUnLock(bool isPlayAnim, engine::Callback<void(bool)> finish) {
  if (!isPlayAnim) return;
  CreateLock();
  engine::GameObject* btn = MapBtn.Get();
  if (!btn) return;
  // Raised only after the button is known to exist, so the early return above cannot leave the
  // screen blocked.
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  engine::GameObject& copy = engine::Instantiate(*btn, &transform(), false);
  copy.SetActive(true);
  Reset(copy.transform());
  copy.transform().set_localEulerAngles({0, 0, -90});
  copy.transform().set_localScale({0, 0, 0});
  engine::tween::DOScale(copy.transform(), 1.3f, 0.5f).SetEase(engine::tween::Ease::InOutBack).SetLink(&copy);
  // The later steps hold a handle, not a pointer, because the copy may be destroyed during the
  // delays.
  const engine::Handle<engine::GameObject> copyH(&copy);
  // The copy is a child of this transform and moves in local coordinates, so the button's world
  // position is converted into the same space.
  const engine::Vector3 target = transform().InverseTransformPoint(btn->transform().position());
  engine::tween::DelayedCall(0.5f, engine::Action::Owned(this, "MapMainUIButtonLogic.UnlockMove", [this, copyH, target, finish] {
    engine::GameObject* c = copyH.Get();
    if (!c) return;
    engine::tween::DOLocalMove(c->transform(), target, 0.6f)
        .SetEase(engine::tween::Ease::InOutCirc)
        .SetLink(c)
        .OnComplete(engine::Action::Owned(this, "MapMainUIButtonLogic.Unlocked", [this, copyH, finish] {
          if (engine::GameObject* g = copyH.Get()) engine::Destroy(g);
          Town().SetUnLockAnimFinishByTownID(2);
          if (engine::GameObject* b = MapBtn.Get()) {
            b->SetActive(true);
            engine::tween::DOShakeScale(b->transform(), 0.3f, 1.0f, 10, 90).SetLink(b);
          }
          Orv::ViewManager::Instance().SetTouchMaskVisible(false);
          if (finish) finish(true);
        }));
  }), false);
}

void MapMainUIButtonLogic::OnClickMap(int mapID) {
  if (IsMutipleTouch()) return;
  TownModel& town = Town();
  if (town.IsCanOpenMapByTownID(mapID)) {
    // In town 2 the button leads to town 1 and the other way round; the icon of the town left is hidden,
    // or both would stand one over the other after a round trip.
    const engine::Action switched = engine::Action::Owned(this, "MapMainUIButtonLogic.Switched", [this, mapID] {
      if (mapID != 1 && mapID != 2) return;
      if (engine::Button* b = MapIcon_open_r1.Get()) b->gameObject().SetActive(mapID == 2);
      if (engine::Button* b = MapIcon_open_r2.Get()) b->gameObject().SetActive(mapID == 1);
    });
    // The icons change when the town model calls back, not at the tap itself.
    town.OpenTownMapByTownID(mapID, [switched] { switched(); }, SwitchMapSource::OnClick);
    return;
  }
  // The condition that opens town 1 names a task (its area goes into the notice) or a level; a notice the
  // tap always gets, and with a level the level that opens it.
  const int param = ConditionCtrl::GetConditionParmByIndex(kTownOneOpenCondition, 0);
  std::string text;
  // The condition's first parameter is tried as a task id; only when no task has it is the level
  // looked at.
  if (const ITownTaskVO* task = StaticDataManager::GetInstance().TaskMap.GetItem(param)) {
    text = engine::NumberFormat::Compose(LocalizedLang::GetUIValueByKey(LangTypeKey::Map_Lock), {task->Area});
  } else {
    text = LocalizedLang::GetUIValueByKey(LangTypeKey::Map_Lock);
    const auto* clauses = ConditionCtrl::GetConditionConentListById(kTownOneOpenCondition);
    // Only the first clause counts. If it is a level clause with Param 12, a second line naming 12
    // is added; with no clauses or another type the general notice stands alone.
    if (clauses && !clauses->empty() && clauses->front().ConditionType == static_cast<int>(ConditionType::Level))
      text += "\n" + LocalizedLang::GetUIValueByKey(LangTypeKey::Prosperity_NotOpen_Level,
                                                    engine::NumberFormat::ToString(clauses->front().Param));
  }
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>(text, 2.0f),
                                                           Orv::ViewManager::ViewLayer::POP, false);
}
