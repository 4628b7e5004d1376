/*
 * Drives the button over a slot under construction: a clock while it builds, a finish sign once it
 * is built. initData finds the slot's row and subscribes to the bus, setBuildType picks the face
 * and plays its clips, and an accepted press leads through the release and a short pop animation
 * to _onClickLogic. That either finishes the building and removes the button, or opens the
 * quick-build pop-up. Zoom events rescale the button, and LateUpdate keeps it clear of other
 * marks.
 */
#include "town/SlotBuildBtnTouch.h"

#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/CosplayBuildInfo.h"
#include "town/ITownSlotItem.h"
#include "town/QuickBuildViewLogic.h"
#include "town/TownCamera.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "ui/ViewManager.h"

namespace {
constexpr float kMarkMargin = 8;  // design pixels between the clock and a button or the view's edge
constexpr int kDestroyQuickBuild = static_cast<int>(CustomEvent::EventTypeVal::DestoryQuickBuildComplete);

float CameraSize() {
  engine::Camera* c = TownCamera::Instance().m_camera();
  return c ? c->orthographicSize : 0;
}
}  // namespace

int32_t SlotBuildBtnTouch::SlotId() const { return slot_item ? slot_item->id : 0; }

// Looked up afresh on each call, so the status is the model's current one; null without a row, and
// callers check for that.
TownSlotVO* SlotBuildBtnTouch::SlotVO() const {
  return slot_item ? ObjectManager::GetInstance().townModel->GetSlotVOById(slot_item->id) : nullptr;
}

void SlotBuildBtnTouch::initData() {
  isSelected = false;
  engine::Transform* p = transform().parent();
  engine::Transform* gp = p ? p->parent() : nullptr;
  slot_transform = gp ? &gp->gameObject() : nullptr;
  // The name of the grandparent object is the key to the slot's row, so the button must hang two
  // levels below the slot object. A failed lookup keeps the row set before.
  if (ITownSlotItem* row = gp ? StoryDataManager::GetInstance().GetSlotByName(gp->gameObject().name()) : nullptr)
    slot_item = row;
  if (slot_item) slotID = slot_item->id;
  // initData may run again; the flag keeps each listener from being added twice, and OnDestroy
  // relies on it too.
  if (!listening_) {
    listening_ = true;
    auto& bus = Orv::EventManager::Instance();
    bus.AddEventListener(kDestroyQuickBuild, Orv::EventListener::Owned(this, "SlotBuildBtnTouch.DestoryQuickBuildComplete",
                                                                        [this](int t, const engine::EventData& d) {
                                                                          DestoryQuickBuildComplete(t, d);
                                                                        }));
    bus.AddEventListener(UserEventType::POLYGONTOUCH_IGNORE_CLICK,
                         Orv::EventListener::Owned(this, "SlotBuildBtnTouch.IgnoreClick",
                                                   [this](int t, const engine::EventData& d) { IgnoreClick(t, d); }));
    bus.AddEventListener(UserEventType::SCREEN_SCAL_EVENT,
                         Orv::EventListener::Owned(this, "SlotBuildBtnTouch.ScreenScalEvent",
                                                   [this](int t, const engine::EventData& d) { ScreenScalEvent(t, d); }));
  }
  InitCameraBasicData();
}

void SlotBuildBtnTouch::LateUpdate() {
  TownMarkPlacement::Rules rules;
  rules.order = TownMarkPlacement::Order::BuildButton;
  rules.id = SlotId();
  rules.marginPixels = kMarkMargin;
  rules.keepInView = true;
  placement_.Place(gameObject(), rules);
}

void SlotBuildBtnTouch::InitCameraBasicData() {
  selfBasicScal = transform().localScale();
  orthographicSize = CameraSize();
  // Called directly, not through the bus: while isInit is set it measures from the base camera
  // size, which fits a button created at any zoom. Later calls measure from the last size seen.
  ScreenScalEvent(0, {});
  isInit = false;
}

void SlotBuildBtnTouch::OnDestroy() {
  if (!listening_) return;
  auto& bus = Orv::EventManager::Instance();
  // The callbacks are empty here, so owner and name are what identify a listener; both must match
  // those used in initData.
  bus.RemoveEventListener(kDestroyQuickBuild, Orv::EventListener::Owned(this, "SlotBuildBtnTouch.DestoryQuickBuildComplete", {}));
  bus.RemoveEventListener(UserEventType::POLYGONTOUCH_IGNORE_CLICK, Orv::EventListener::Owned(this, "SlotBuildBtnTouch.IgnoreClick", {}));
  bus.RemoveEventListener(UserEventType::SCREEN_SCAL_EVENT, Orv::EventListener::Owned(this, "SlotBuildBtnTouch.ScreenScalEvent", {}));
  listening_ = false;
}

void SlotBuildBtnTouch::ScreenScalEvent(int, const engine::EventData&) {
  const float base = TownCamera::Instance().orthographicSizeBase;
  const float current = CameraSize();
  float previous = orthographicSize;
  if (isInit) {
    previous = base;
    orthographicSize = base;
  }
  if (current == previous || base == 0) return;
  // The button grows with the camera's view and so keeps its size on screen. With base 10 and a
  // basic scale of 1, going from 10 to 12 adds 0.2, and from 12 to 15 another 0.3, giving 1.5 = 15
  // / 10. Each step is relative to the base, so the order of zooms does not matter.
  const float k = (current - previous) / base;
  const engine::Vector3 s = transform().localScale();
  transform().set_localScale({s.x + selfBasicScal.x * k, s.y + selfBasicScal.y * k, s.z + selfBasicScal.z * k});
  orthographicSize = current;
}

void SlotBuildBtnTouch::IgnoreClick(int, const engine::EventData& data) {
  const bool ignore = data.AsBool();
  // A story keeps the town's touch off whatever comes.
  isIgnoreClick = ignore || VxStoryManager::Instance().isStorying;
}

// Replaces the list with the colliders of the face now in use. For the finish sign this runs
// before it is switched on, so the search has to reach inactive objects.
void SlotBuildBtnTouch::UseCollidersOf(engine::SpriteRenderer* face) {
  faceColliders.clear();
  if (!face) return;
  std::vector<engine::PolygonCollider2D*> found;
  face->gameObject().GetComponentsInChildren(found, true);
  for (engine::PolygonCollider2D* c : found) faceColliders.emplace_back(c);
}

void SlotBuildBtnTouch::setBuildType(SlotBuildStatus status) {
  CosplayBuildInfo* info = cosplayBuildInfo.Get();
  // Without a CosplayBuildInfo there is no clip to wait for, so the follow-up runs at once and the
  // chain below still reaches its end.
  auto play = [info](int clip, std::function<void()> end) {
    if (info)
      info->PlayAnim(clip, std::move(end));
    else if (end)
      end();
  };
  if (status == SlotBuildStatus::SBS_BUILDED) {
    m_buildType = SlotBuildType::FINISH;
    UseCollidersOf(FinishInfo.Get());
    // The type and colliders are refreshed on every call, but the flag lets the finish sequence
    // play once: clip 1, full size, clip 2, then AWAIT_SLOT_BUILDOVER with the slot id.
    if (!isPlayBuilded) return;
    isPlayBuilded = false;
    if (engine::SpriteRenderer* f = FinishInfo.Get()) {
      // Flat in x and y only: the appear clip grows x and y, and a sign left at depth scale 0 could never be
      // hit (its collider's inverse transform would not exist).
      f->transform().set_localScale({0, 0, 1});
      f->gameObject().SetActive(true);
    }
    if (engine::SpriteRenderer* b = BuildingInfo.Get()) b->gameObject().SetActive(false);
    // The clips can end after the button is destroyed, so their ends go through a handle.
    const engine::Handle<SlotBuildBtnTouch> self(this);
    play(1, [self, play] {
      // The appear clip only runs while the town shows; a town restored behind the loading screen would keep the
      // sign flat (unseen and out of reach of taps), so its end leaves the sign at full size whatever ran.
      if (SlotBuildBtnTouch* me = self.Get())
        if (engine::SpriteRenderer* f = me->FinishInfo.Get()) f->transform().set_localScale({1, 1, 1});
      play(2, [self] {
        SlotBuildBtnTouch* me = self.Get();
        if (!me) return;
        if (!me->slot_item) {
          engine::Debug::LogWarning("slot_item null");
          return;
        }
        Orv::EventManager::Instance().DispatchEvent(UserEventType::AWAIT_SLOT_BUILDOVER, me->slot_item->id);
      });
    });
  } else if (status == SlotBuildStatus::SBS_BUILDING) {
    m_buildType = SlotBuildType::TIME;
    UseCollidersOf(BuildingInfo.Get());
    if (!isPlayBuilding) return;
    isPlayBuilding = false;
    play(0, {});
  }
}

void SlotBuildBtnTouch::OnTouchDown() {
  // The story state is asked again here because a story may have begun since the last ignore
  // event.
  if (isIgnoreClick || isAnimation || VxStoryManager::Instance().isStorying) return;
  if (TownSlotManager::Instance().getCosplayMode() == SlotManagerMode::SMM_COSPLAY_CHOSE) return;
  const TownSlotVO* vo = SlotVO();
  // Only a slot being built or waiting to be finished accepts the press; in other states
  // isSelected stays false and the release does nothing.
  if (!vo || (vo->BuildStatus != SlotBuildStatus::SBS_BUILDED && vo->BuildStatus != SlotBuildStatus::SBS_BUILDING)) return;
  isSelected = true;
}

void SlotBuildBtnTouch::OnTouchUp() {
  if (!isSelected) return;
  isSelected = false;
  _playPopAnimation();
}

void SlotBuildBtnTouch::_playPopAnimation() {
  // A running tween is ended before the scale is read; otherwise a half-swollen size would be
  // taken for the resting one, and the button would stay too large.
  engine::tween::DOKill(transform(), true);
  isAnimation = true;
  const engine::Vector3 s = transform().localScale();
  engine::tween::Sequence& seq = engine::tween::NewSequence();
  seq.Append(engine::tween::DOScale(transform(), engine::Vector3{s.x * 1.1f, s.y * 1.1f, s.z * 1.1f}, 0.1f));
  seq.Append(engine::tween::DOScale(transform(), s, 0.1f));
  const engine::Handle<SlotBuildBtnTouch> self(this);
  // The click takes effect only after the pop, 0.1 s up and 0.1 s back. Until then isAnimation
  // refuses new presses.
  seq.AppendCallback([self] {
    if (SlotBuildBtnTouch* me = self.Get()) {
      me->isAnimation = false;
      me->_onClickLogic();
    }
  });
  seq.SetLink(&gameObject());
}

void SlotBuildBtnTouch::_onClickLogic() {
  engine::Debug::Log(" 完毕！！！ ");
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_CLICK_BUTTON, std::string("SlotBuildType"));
  // The slot a guide has disabled still reports the click event above, but nothing else happens.
  if (slot_item && GuideManager::Instance().DisableSlotId == slot_item->id) return;
  if (m_buildType == SlotBuildType::FINISH) {
    engine::Debug::Log(" 完成 ");
    const TownSlotVO* vo = SlotVO();
    if (!vo) return;
    TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
    const TownTaskVO* task = tasks ? tasks->GetTownTaskVO(vo->timerTaskId) : nullptr;
    // A prop timer runs over a building the slot already shows; a slot that shows only its scaffold gets its
    // building from the build step here, or the scaffold would stand for good.
    const bool propTimer = task && task->TaskType == TownTaskType::PROP_TIMER;
    // The build step is skipped only for a prop timer whose slot already has a building. No task
    // found counts as no prop timer, so the slot is built.
    if (!propTimer || !vo->GetCurCosplayValue())
      TownSlotManager::Instance().BuildSlotLogic(slot_item->id, 0, BuildSlotOpenSource::TASK);
    const engine::Handle<SlotBuildBtnTouch> self(this);
    // The id is copied because the end removes the button and still needs the slot for its last
    // command.
    const int32_t slot = slot_item->id;
    // The finished building replaces its scaffold at once: the build step saved its look without showing it,
    // and the slot would otherwise keep the scaffold until the town is next loaded.
    auto end = [self, slot] {
      Orv::EventManager::Instance().DispatchEvent(UserEventType::STOP_SLOT_GLINTING);
      if (SlotBuildBtnTouch* me = self.Get()) me->DestoryQuickBuildComplete(0, {});
      TownSlotManager::Instance().PlaySlotCacheLastCmd(slot);
    };
    if (CosplayBuildInfo* info = cosplayBuildInfo.Get())
      info->PlayAnim(3, end);
    else
      end();
    return;
  }
  // Allows one pop-up at a time: the flag drops here and the pop-up's close button raises it again
  // through the action.
  if (!isShowQuickBuildView) return;
  isShowQuickBuildView = false;
  engine::Debug::Log(" 加速 ");
  auto data = std::make_shared<QuickBuildViewData>();
  data->slotID = SlotId();
  const engine::Handle<SlotBuildBtnTouch> self(this);
  data->action = [self] {
    if (SlotBuildBtnTouch* me = self.Get()) me->isShowQuickBuildView = true;
  };
  const int32_t slot = SlotId();
  // Captures the id alone, so the build can complete even if this button is gone by then.
  data->callback = [slot] { ObjectManager::GetInstance().townModel->CompleteBuilding(slot); };
  Orv::ViewManager::Instance().ShowView<QuickBuildViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void SlotBuildBtnTouch::DestoryQuickBuildComplete(int, const engine::EventData&) {
  // The parent holds the whole button, so removing it takes the clock and the sign along. The
  // status is saved only for a slot the model knows.
  if (engine::Transform* p = transform().parent()) engine::Destroy(&p->gameObject());
  if (!slot_item) return;
  TownModel& town = *ObjectManager::GetInstance().townModel;
  if (!town.GetSlotVOById(slot_item->id)) return;
  town.SetSlotVoStatus(slot_item->id, SlotBuildStatus::SBS_COSPLAYED);  // saved, also for the server
}
