/*
 * Drives one customer's head, either on a map spot or in the details panel. InitBoxData sets the
 * head up, draws it through _UpdateHead and then registers for the timer, selection, finish and
 * end-of-event signals. The timer runs _UpdateShowUI, which counts an order down and, on the map,
 * has TakeawayModel pay a due order before _UpdateOrderRewardUI shows the rewards and
 * EndRewardDisplay closes. mPositionIdx links the head to its order, which is looked up in the
 * model rather than kept. mNowAnimState tells the steps apart: 1 for the opening clip, 0 for
 * idling, 3 for standing still.
 */
#include "restaurantevents/pizza/TakeawayHeadUILogic.h"

#include <algorithm>

#include "activities/GiftViewSupport.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "home/RewardType.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "restaurantevents/pizza/TakeawayOrderFinishItemLogic.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"

namespace {

using engine::EventData;

// Packs whole numbers into one event payload. The order of the arguments is the contract, because
// TakeawayHeadAt reads them back by index.
template <class... Ints>
EventData TakeawayHeadInts(Ints... values) {
  return EventData(EventData::List{EventData(static_cast<int>(values))...});
}

// A missing entry reads as -1, so a shorter payload looks the same as one that names no spot.
int TakeawayHeadAt(const EventData& data, size_t i) {
  const auto& list = data.AsList();
  return i < list.size() ? list[i].AsInt(-1) : -1;
}

void TakeawayHeadRaise(UserEventType tag, const EventData& data = {}) {
  Orv::EventManager::Instance().DispatchEvent(tag, data);
}

}  // namespace

// The model handed over in Data wins. The object manager's model is the fallback, and it can be
// null too, so callers test the result.
TakeawayModel* TakeawayHeadUILogic::Model() const {
  return Data.model ? Data.model : ObjectManager::GetInstance().takeawayModel.get();
}

// For the detail head positionIdx is not used: mPositionIdx stays at -1 until UpdateHeadInfo names
// a spot, and the timer tick does nothing until then.
void TakeawayHeadUILogic::InitBoxData(const TakeawayHeadUIData& data, int32_t positionIdx, bool isMapNpc, bool isSelect) {
  Data = data;
  if (engine::GameObject* c = ContentNode.Get()) c->SetActive(true);
  if (engine::GameObject* r = RewardNode.Get()) r->SetActive(false);
  mIsMapNpc = isMapNpc;
  mMainLogic = Data.parentLogic;
  mIsSelect = isSelect;
  if (mIsMapNpc) {
    _UpdateHead(positionIdx, true, isSelect, true);
    // Set after the first _UpdateHead, and it marks the opening clip as running. While it stays 1,
    // _UpdateHead leaves the clips alone when the selection moves.
    mNowAnimState = 1;
    _PlayHeadAnim(1, {});
  } else {
    // The detail head is not a thing to tap, so it loses its button, and its clips wait for
    // PlayHeadDetailsChange.
    if (engine::GameObject* c = ContentNode.Get())
      if (auto* button = c->GetComponent<engine::Button>()) engine::Destroy(button);
    if (engine::Animation* a = Anim.Get()) a->Stop();
  }
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &TakeawayHeadUILogic::_OnUpdateTime));
  AddEventListener(UserEventType::TAKEAWAY_SELECT_NPC, engine::Bind(this, &TakeawayHeadUILogic::_EventUpdateSelectHead));
  AddEventListener(UserEventType::TAKEAWAY_UPDATE_ORDER_FINISH, engine::Bind(this, &TakeawayHeadUILogic::_EventOrderFinish));
  AddEventListener(UserEventType::TAKEAWAY_STATE_REWARD, engine::Bind(this, &TakeawayHeadUILogic::_EventStateReward));
}

void TakeawayHeadUILogic::SetFrameSprite(engine::Image* image, const std::string& name) {
  GiftViewSupport::SetSprite(this, image, name);
}

// For a map head, spot is its own place on init but later the spot that was just selected, so it
// may belong to another head. For the detail head it is the customer to show from now on.
void TakeawayHeadUILogic::_UpdateHead(int32_t spot, bool isMapNpc, bool isSelect, bool isInit) {
  if (isMapNpc != mIsMapNpc) return;
  TakeawayModel* model = Model();
  if (!model) return;
  TakeawayModelNpcData* o = nullptr;
  if (mIsMapNpc) {
    if (isInit) mPositionIdx = spot;
    o = model->modelDataVO.npcDataDic.get(mPositionIdx);
    if (!o) return;
    // Only the newly selected head and the one losing the selection need redrawing. With spot 5
    // selected, an unselected head on spot 3 leaves here, while a selected head on spot 3 goes on
    // and turns unselected.
    if (!isInit && spot != o->positionId && !mIsSelect) return;
    mIsSelect = isSelect && spot == o->positionId;
    // A head showing what its order paid keeps the full size it took for that: the selection moving on
    // from it (the paid order was the selected one) does not shrink the rewards it shows.
    const bool showsRewards = RewardNode.Get() && RewardNode->activeSelf();
    const float s = showsRewards ? 1.0f : mIsSelect ? 0.8f : 0.6f;
    transform().set_localScale({s, s, 1});
    if (isInit) {
      if (o->guideState == 1) gameObject().set_name(kGuideName);
      if (mIsSelect)
        if (TakeawayViewLogic* screen = mMainLogic.Get()) screen->UpdateHeadInfo(o->positionId);
    } else if (mNowAnimState != 1) {
      // Losing the selection sends a still head back to idling, and gaining it stops an idling
      // one.
      if (mNowAnimState == 3 && !mIsSelect) {
        mNowAnimState = 0;
        _PlayHeadAnimIdle();
      } else if (mNowAnimState == 0 && mIsSelect) {
        _StopHeadAnim();
      }
    }
  } else {
    o = model->modelDataVO.npcDataDic.get(spot);
    if (!o) return;
    mIsSelect = true;
    mPositionIdx = spot;
  }
  // The rest works on a copy, so calls into the screen further down cannot change the values
  // halfway through the drawing.
  const TakeawayModelNpcData order = *o;
  // An order on its way keeps look 1 even when selected; otherwise the selection decides between 2
  // and 0. The picture names count from one, so look 0 uses the suffix 1, look 1 the suffix 2 and
  // look 2 the suffix 3.
  mShowType = order.state == 1 ? 1 : mIsSelect ? 2 : 0;
  const std::string style = mShowType == 1 ? "2" : mShowType == 2 ? "3" : "1";
  SetFrameSprite(ImgBg.Get(), "ui_takeaway_arrow_bg" + style);
  SetFrameSprite(ImgTop.Get(), "ui_takeaway_arrow_top" + style);
  SetFrameSprite(ImgBottom.Get(), "ui_takeaway_arrow_bottom" + style);
  if (engine::Text* t = LabTimer.Get()) t->gameObject().SetActive(order.state == 1);
  if (engine::Image* face = ImgHead.Get()) {
    face->gameObject().SetActive(order.state != 1);
    // The name table is asked with the spot plus one: spot 0 takes the row with id 1. The face
    // therefore follows the spot and not the order drawn for it.
    SetFrameSprite(face, model->GetNpcHeadName(order.positionId + 1));
  }
  const TakeawayModelNpcConfigData* row = model->GetNpcConfig(order.id);
  const bool special = row && row->npcType == 2;
  for (engine::GameObject* glow : {LightEffect.Get(), ImgEffectTop.Get(), ImgEffectBottom.Get()})
    if (glow) glow->SetActive(special);
  if (isInit && mIsMapNpc && order.state == 1)
    if (TakeawayViewLogic* screen = mMainLogic.Get()) {
      const float needTime = row ? static_cast<float>(row->needTime) : 0.0f;
      // Time left is held at 0 or above, so the elapsed part never exceeds the whole trip. With
      // needTime 60 and 20 seconds left the car starts at 40; when the end has passed it starts at
      // 60.
      const int64_t left = std::max<int64_t>(order.endTime - Orv::TimeManager::GetTimeStamp(true), 0);
      screen->CreateCarData(mPositionIdx, needTime, needTime - static_cast<float>(left));
    }
  // Fills the timer without waiting for the next tick. On a map head an order that is already
  // overdue is paid right here.
  if (order.state == 1) _UpdateShowUI(false);
}

void TakeawayHeadUILogic::_OnUpdateTime(int, const engine::EventData&) { _UpdateShowUI(true); }

// isDispatch is true on timer ticks only. It lets the selected map head refresh the details panel,
// which a plain redraw must not do.
void TakeawayHeadUILogic::_UpdateShowUI(bool isDispatch) {
  TakeawayModel* model = Model();
  if (mPositionIdx < 0 || !model) return;
  const TakeawayModelNpcData* o = model->modelDataVO.npcDataDic.get(mPositionIdx);
  if (!o) return;
  const int32_t spot = mPositionIdx;
  if (o->state == 1) {
    if (mIsMapNpc && mNowAnimState != 1 && mNowAnimState != 3) _StopHeadAnim();
    int64_t left = o->endTime - Orv::TimeManager::GetTimeStamp(true);
    bool finished = false;
    // The order is due only once the end time has passed: with endTime 1000 it still shows zero at
    // 1000 and is paid at 1001. The detail head just shows zero, because paying is left to the map
    // head.
    if (left < 0) {
      left = 0;
      if (mIsMapNpc) {
        finished = true;
        // Remembered before the calls below, since they raise events whose listeners may move the
        // selection.
        const bool wasSelected = mIsSelect;
        // Payment sets the order to state 2, so the next tick takes the other branch and does not
        // pay again. After the end-of-event signal this step is skipped, as _EventStateReward has
        // its own payment that brings no new customer.
        if (!mIsStateReward) FinishOrder(spot, true);
        if (engine::Text* t = LabTimer.Get()) t->text = Orv::TimeManager::GetTimeFormatString(0, false, true, true, false);
        _UpdateOrderRewardUI();
        if (wasSelected) SelectNext();
        return;
      }
    }
    if (engine::Text* t = LabTimer.Get()) t->text = Orv::TimeManager::GetTimeFormatString(left, false, true, true, false);
    const TakeawayModelNpcData* still = model->modelDataVO.npcDataDic.get(spot);
    if (isDispatch && !finished && mIsMapNpc && still && still->state == 1 && mIsSelect)
      TakeawayHeadRaise(UserEventType::TAKEAWAY_SELECT_NPC_DETAILS, TakeawayHeadInts(spot, 0));
  } else if (o->state == 2 && mIsMapNpc) {
    if (engine::Text* t = LabTimer.Get()) t->text = Orv::TimeManager::GetTimeFormatString(0, false, true, true, false);
  }
}

void TakeawayHeadUILogic::FinishOrder(int32_t spot, bool createNew) {
  TakeawayModel* model = Model();
  if (!model) return;
  // The value returned is the new customer's order, not the paid one, so the event carries the
  // spot where a head has to be added. Nothing is raised when no customer came.
  if (auto made = model->UpdateaNpcOrderFinishData(spot, createNew))
    TakeawayHeadRaise(UserEventType::TAKEAWAY_NPC_ADD, made->positionId);
}

void TakeawayHeadUILogic::SelectNext() {
  TakeawayModel* model = Model();
  if (!model) return;
  // Paid orders are not considered, so the order just finished cannot be picked again. Without an
  // open order next is -1, and the map heads ignore that in _EventUpdateSelectHead.
  const int32_t next = model->GetOpenNpcDataMinPosId();
  TakeawayHeadRaise(UserEventType::TAKEAWAY_SELECT_NPC, TakeawayHeadInts(next, next, 0));
  TakeawayHeadRaise(UserEventType::TAKEAWAY_SELECT_NPC_DETAILS, TakeawayHeadInts(next, 1));
}

void TakeawayHeadUILogic::_EventUpdateSelectHead(int, const engine::EventData& data) {
  if (!mIsMapNpc) return;
  const int a = TakeawayHeadAt(data, 0);
  int target = TakeawayHeadAt(data, 1);
  const int animate = TakeawayHeadAt(data, 2);
  // Without a target the event speaks only to the head standing on spot a. For the values 3, -1, 1
  // the head on spot 3 redraws itself with the clips, and the others leave.
  if (target < 0) {
    if (mPositionIdx < 0 || mPositionIdx != a) return;
    target = a;
  }
  TakeawayModel* model = Model();
  const TakeawayModelNpcData* o = model ? model->modelDataVO.npcDataDic.get(target) : nullptr;
  // An order past its end time skips the clips, so its head reaches the payment in _UpdateShowUI
  // at once instead of after the closing clip.
  const bool arrived = o && o->state == 1 && Orv::TimeManager::GetTimeStamp(true) > o->endTime;
  if (animate == 1 && !arrived) {
    // The redraw waits for the closing clip, so the change of look falls between closing and
    // opening. Only the spot is captured, because the order pointer may be stale by then.
    _PlayHeadAnim(2, engine::Action::Owned(this, "TakeawayHead.Reselect", [this, target] {
      _UpdateHead(target, true, true, false);
      _PlayHeadAnim(1, {});
    }));
  } else {
    _UpdateHead(target, true, true, false);
  }
}

void TakeawayHeadUILogic::OnClickHeadUI() {
  if (!mIsMapNpc || mIsSelect || mPositionIdx < 0) return;
  // Puts the head in state 3 first, which makes a pending idle timer give up. The selection event
  // then reaches this head as well, and that is where it turns selected and grows.
  _StopHeadAnim();
  TakeawayHeadRaise(UserEventType::TAKEAWAY_SELECT_NPC, TakeawayHeadInts(mPositionIdx, mPositionIdx, 0));
  TakeawayHeadRaise(UserEventType::TAKEAWAY_SELECT_NPC_DETAILS, TakeawayHeadInts(mPositionIdx, 1));
}

void TakeawayHeadUILogic::_EventOrderFinish(int, const engine::EventData& data) {
  const int spot = TakeawayHeadAt(data, 0);
  const int kind = TakeawayHeadAt(data, 1);
  // Both the map head and the detail head can stand on this spot. The kind sorts them: 0 is for
  // the map head, which pays, and 1 for the detail head, which moves the selection on.
  if (spot < 0 || spot != mPositionIdx) return;
  if (mIsMapNpc && kind == 0) {
    if (!mIsStateReward) FinishOrder(spot, true);
    // The order is in state 2 now, so this only puts the timer at zero, where it stays for the
    // second before the rewards appear.
    _UpdateShowUI(false);
    Orv::TimeManager::Instance().Schedule(
        this, Orv::ScheduleAction::Owned(this, "TakeawayHead.VideoReward", [this](float) { _UpdateOrderRewardUI(); }), 1.0f, 0,
        1.0f);
  } else if (!mIsMapNpc && kind == 1) {
    Orv::TimeManager::Instance().Schedule(
        this, Orv::ScheduleAction::Owned(this, "TakeawayHead.VideoNext", [this](float) { SelectNext(); }), 1.0f, 0, 1.0f);
  }
}

void TakeawayHeadUILogic::_EventStateReward(int, const engine::EventData&) {
  // Set ahead of the early return, and from then on this head's own finish paths no longer call
  // FinishOrder.
  mIsStateReward = true;
  TakeawayModel* model = Model();
  if (!mIsMapNpc || mPositionIdx < 0 || !model) return;
  const TakeawayModelNpcData* o = model->modelDataVO.npcDataDic.get(mPositionIdx);
  // An order on its way is paid without a successor, and a waiting one is dropped unpaid. An order
  // in state 2 is left alone, since it was paid already and its display ends by itself.
  if (o && o->state == 1) {
    model->UpdateaNpcOrderFinishData(mPositionIdx, false);
    _UpdateOrderRewardUI();
  } else if (!o || o->state == 0) {
    model->RemoveNpcDataByPosIdx(mPositionIdx);
    engine::Destroy(&gameObject());
  }
}

void TakeawayHeadUILogic::_UpdateOrderRewardUI() {
  if (lockHeld_) return;  // one reward display per head
  if (engine::GameObject* c = ContentNode.Get()) c->SetActive(false);
  if (engine::GameObject* r = RewardNode.Get()) r->SetActive(true);
  // Set before the event goes out, so a listener that leads back here finds the display already
  // begun.
  lockHeld_ = true;
  TakeawayHeadRaise(UserEventType::TAKEAWAY_TOUCH_STATE, 0);
  TakeawayModel* model = Model();
  const TakeawayModelNpcData* o = model && mIsMapNpc ? model->modelDataVO.npcDataDic.get(mPositionIdx) : nullptr;
  if (!o) {
    // Nothing to show (the detail head, or the order is gone): the lock is given back at once.
    lockHeld_ = false;
    TakeawayHeadRaise(UserEventType::TAKEAWAY_TOUCH_STATE, 1);
    return;
  }
  transform().set_localScale(engine::Vector3::one());
  TakeawayHeadRaise(UserEventType::TAKEAWAY_ORDER_REMOVE, mPositionIdx);
  const TakeawayModelNpcConfigData* row = model->GetNpcConfig(o->id);
  // The customer type is reported from zero: type 1 is sent as 0 and type 2 as 1. An order without
  // its row counts as type 1.
  model->EventDotTakeaway(5, {std::to_string(model->GetProgressNum()), std::to_string((row ? row->npcType : 1) - 1)});
  const int32_t mark = model->_GetDoubleRewardMark();
  // The same factor the model paid with, for display only; nothing is credited here. With mark 2 a
  // reward of 50 shows as 100, and marks 0 and 1 leave it at 50.
  const int32_t multiple = std::max(mark, 1);
  // Cells are held by handle, because half a second passes before they are used and one may be
  // destroyed by then.
  std::vector<std::pair<engine::Handle<engine::GameObject>, ItemVO>> cells;
  if (row && RewardFinishItem.Get() && RewardLayout.Get())
    for (const ItemRewardVO& reward : row->rewardList) {
      engine::GameObject& cell = engine::Instantiate(*RewardFinishItem.Get(), RewardLayout.Get(), false);
      cell.SetActive(true);
      cell.transform().set_localPosition(engine::Vector3::zero());
      cell.transform().set_localScale(engine::Vector3::one());
      const ItemVO shown(reward.id, reward.num * multiple);
      if (auto* logic = cell.GetComponent<TakeawayOrderFinishItemLogic>()) logic->InitItemData(shown, mark > 1);
      cells.emplace_back(engine::Handle<engine::GameObject>(&cell), shown);
    }
  if (cells.empty()) {
    // An order without rewards has no flight whose end would remove it: it ends here.
    EndRewardDisplay();
    return;
  }
  engine::tween::DelayedCall(0.5f, engine::Action::Owned(this, "TakeawayHead.Fly", [this, cells] {
    ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
    for (size_t i = 0; i < cells.size(); ++i) {
      engine::GameObject* cell = cells[i].first.Get();
      const ItemVO& item = cells[i].second;
      const bool last = i + 1 == cells.size();
      // Only the last flight carries the closing step, so the head outlives the earlier ones. It
      // holds the head by handle, as the head may be gone when the flight lands.
      std::function<void()> done;
      if (last) {
        engine::Handle<TakeawayHeadUILogic> self(this);
        done = [self] {
          if (TakeawayHeadUILogic* head = self.Get()) head->EndRewardDisplay();
        };
      }
      if (cell) cell->SetActive(false);
      const RewardType type = item.id == static_cast<int>(EItemID::Money)  ? RewardType::SingMoney
                              : item.id == static_cast<int>(EItemID::Coin) ? RewardType::SingCoin2
                                                                            : RewardType::SingleCoin;
      if (items)
        items->OpenRewardView(item, done, cell ? &cell->transform() : nullptr, nullptr, type, {engine::EventData(1)});
      else if (done)
        done();
    }
  }), false);
}

void TakeawayHeadUILogic::EndRewardDisplay() {
  // The order is removed before input is released, so a tap cannot reach it any more. Until this
  // moment the paid order keeps its spot occupied.
  if (TakeawayModel* model = Model()) model->RemoveNpcDataByPosIdx(mPositionIdx);
  if (lockHeld_) {
    lockHeld_ = false;
    TakeawayHeadRaise(UserEventType::TAKEAWAY_TOUCH_STATE, 1);
  }
  engine::Destroy(&gameObject());
}

void TakeawayHeadUILogic::PlayHeadDetailsChange(int effectType, engine::Action then) {
  _PlayHeadAnim(effectType == 1 ? 2 : 1, std::move(then));
}

void TakeawayHeadUILogic::_PlayHeadAnim(int index, engine::Action then) {
  const char* clip = index == 1 ? kBeginClip : index == 2 ? kOverClip : kIdleClip;
  engine::Animation* a = Anim.Get();
  engine::AnimationClip* c = a ? a->GetClip(clip) : nullptr;
  if (!c) {
    // A head without its clip goes on at once, so that a chain waiting for it never stalls.
    if (then) then();
    return;
  }
  a->Play(clip);
  // The end is timed by the clip's length and not read from the animation, so then still runs when
  // the clip is stopped early.
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Owned(this, std::string("TakeawayHead.") + clip, [this, index, then](float) {
        if (index != 1) {
          if (then) then();
          return;
        }
        // After the opening clip an unselected map head starts idling and a selected one is put at
        // rest. The detail head does neither and just goes on with then.
        if (mIsMapNpc && !mIsSelect) {
          _PlayHeadAnimIdle();
        } else if (mIsMapNpc && mNowAnimState != 3) {
          _StopHeadAnim();
        }
        if (then) then();
      }),
      c->length, 0, c->length);
}

// Each round waits kIdleGap, checks the conditions again, plays the clip once and books the next
// round. Being selected or stopped breaks the chain, and _UpdateHead starts a new one when the
// selection is lost.
void TakeawayHeadUILogic::_PlayHeadAnimIdle() {
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "TakeawayHead.Idle", [this](float) {
    engine::Animation* a = Anim.Get();
    if (!a || !mIsMapNpc || mIsSelect || mNowAnimState == 3 || !a->GetClip(kIdleClip)) return;
    mNowAnimState = 0;
    a->Play(kIdleClip);
    _PlayHeadAnimIdle();
  }), kIdleGap, 0, kIdleGap);
}

void TakeawayHeadUILogic::OnDestroy() {
  // The clip and idle timers go with the head.
  if (engine::Singleton<Orv::TimeManager>::Exists()) Orv::TimeManager::Instance().ClearSchedule(this);
  Orv::BaseViewLogic::OnDestroy();
}

void TakeawayHeadUILogic::_StopHeadAnim() {
  // Recorded even when there is no animation, since the idle timer and _UpdateHead decide by this
  // state.
  mNowAnimState = 3;
  engine::Animation* a = Anim.Get();
  if (!a) return;
  a->Stop();
  // Sampling the idle clip once at time 0 and full weight puts the head into that clip's first
  // pose. Disabling it again keeps the clip from running on.
  if (engine::AnimationState* idle = (*a)[kIdleClip]) {
    idle->enabled = true;
    idle->weight = 1;
    idle->time = 0;
    a->Sample();
    idle->enabled = false;
  }
}
