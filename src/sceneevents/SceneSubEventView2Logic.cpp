/*
 * Runs the sub-event list from opening to close. OnEnter builds a sorted copy of the model's live
 * sub-events, fills the list a frame later and selects the first entry; timer events then refresh
 * the clock until the event ends. Positions in SubEventVOList link the cells, the selection and
 * the done mark, so a reload resets them together. Finishing a sub-event either reloads the list
 * after a delay or closes the screen, and isCloseing lets only one close run.
 */
#include "sceneevents/SceneSubEventView2Logic.h"

#include <algorithm>

#include "boot/res/SpriteSearch.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "home/CosplayRewardViewData.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/ISceneSubEventVO.h"
#include "sceneevents/SceneEventManager.h"
#include "sceneevents/SceneEventModel.h"
#include "sceneevents/SceneSubEventItem2Logic.h"
#include "sceneevents/SubEventScreenParts.h"
#include "ui/AudioManager.h"
#include "ui/SliderAnimation.h"
#include "ui/StarFlyData.h"
#include "ui/ViewManager.h"

namespace {
const std::vector<TopUIInfoType> kSubEventTopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY, TopUIInfoType::STAR};

}  // namespace

void SceneSubEventView2Logic::After(float seconds, const char* key, std::function<void()> next) {
  SubEventScreen::After(this, seconds, key, std::move(next));
}

void SceneSubEventView2Logic::OnEnter() {
  isOpening = true;
  After(0.5f, "SceneSubEventView2Logic.Opened", [this] { isOpening = false; });
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), kSubEventTopSub), false);
  Orv::EventManager::Instance().DispatchEvent(
      UserEventType::TOP_ADD_SUB_UPDATE,
      engine::EventData::List{engine::EventData::List{static_cast<int>(TopUIInfoType::COIN), 0},
                              engine::EventData::List{static_cast<int>(TopUIInfoType::MONEY), 0}});
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &SceneSubEventView2Logic::TimeUpdate));
  Data = GetViewData<SceneSubEventView2Data>();
  if (!Data) Data = std::make_shared<SceneSubEventView2Data>();
  InitData();
  UpdateScrollView();
  TimeCantTouch(0.2f);
  // The cells may or may not exist by now: one built later draws its frame from
  // selectSubEventIndex in its Init, one already there gets it through RefreshCells.
  After(0.05f, "SceneSubEventView2Logic.FirstSelect", [this] { OnClickSelectSubEvent(0); });
  // Shows the clock without waiting for the next timer event; it needs the model set by InitData.
  TimeUpdate(0, {});
}

void SceneSubEventView2Logic::InitData() {
  _SceneEventModel = ObjectManager::GetInstance().sceneEventModel.get();
  SortSubEvent();
}

// The pressed sub-event leads, the rest fall by prosperity, and equal values keep the model's
// order. With subEventID 7 and prosperities 50, 20 and 80 for ids 3, 7 and 9, the order is 7, 9,
// 3; with subEventID 0 it is 9, 3, 7.
void SceneSubEventView2Logic::SortSubEvent() {
  SubEventVOList.clear();
  if (_SceneEventModel)
    for (const auto& s : _SceneEventModel->CurSubEventVOList) {
      // The sort and the click handler dereference entries without a null check, so null ones must
      // be dropped here.
      if (!s || s->SubEventId <= 0 || !s->SubEventVo) {
        engine::Debug::Log("SceneSubEventView2Logic: a live sub-event without an id or a row is left out");
        continue;
      }
      SubEventVOList.push_back(s);
    }
  selectSubEventIndex = 0;
  finishedSubEventIndex = -1;
  if (SubEventVOList.size() < 2) return;
  const int first = Data ? Data->subEventID : 0;
  std::stable_sort(SubEventVOList.begin(), SubEventVOList.end(), [first](const auto& a, const auto& b) {
    const bool af = first > 0 && a->SubEventId == first, bf = first > 0 && b->SubEventId == first;
    if (af != bf) return af;
    return a->GetProsperity() > b->GetProsperity();
  });
}

void SceneSubEventView2Logic::UpdateScrollView() {
  if (Orv::ListView* list = scrollView.Get()) list->RemoveAllItems();
  StartRoutine(UpdataList());
}

// Waits one frame after the old items are removed, then looks up the list view and reads
// SubEventVOList as it stands by then. With no entries the list stays cleared, without even the
// spacers.
engine::Routine SceneSubEventView2Logic::UpdataList() {
  co_await engine::NextFrame{};
  Orv::ListView* list = scrollView.Get();
  if (!list || SubEventVOList.empty()) co_return;
  const engine::Handle<SceneSubEventView2Logic> self(this);
  const std::vector<SubEventItem2Data> cells = SubEventScreen::Rows<SubEventItem2Data>(SubEventVOList, self);
  list->UpdateList(cells, self);
}

void SceneSubEventView2Logic::SetLocalization(int, const engine::EventData&) {
  SubEventScreen::SetTexts(lbTitle.Get(), lbTips.Get(), subItem_lbBtnDone.Get());
}

void SceneSubEventView2Logic::TimeUpdate(int, const engine::EventData&) {
  if (isCloseing || !_SceneEventModel) return;
  // The last argument is false while ProgressAni moves the slider. A true result closes the screen
  // into the reward.
  if (SubEventScreen::ShowClock(*_SceneEventModel, lbTime_All.Get(), Progress.Get(), !isProgressAni))
    CloseAni(0, SubEventScreen::OpenReward());
}

void SceneSubEventView2Logic::OnClickSelectSubEvent(int clickIndex) {
  if (clickIndex < 0 || clickIndex >= static_cast<int>(SubEventVOList.size()) || !SubEventVOList[clickIndex]->SubEventVo) {
    engine::Debug::Log("SceneSubEventView2Logic: no sub-event at " + std::to_string(clickIndex));
    return;
  }
  selectSubEventIndex = clickIndex;
  RefreshCells();
  const std::shared_ptr<CookieSenceSubEvent>& sub = SubEventVOList[clickIndex];
  SceneEventManager::Instance().OpenSubEvent(sub);
  SubEventScreen::ShowDetails(*this, {subItem_icon.Get(), subItem_lbTitle.Get(), lbProsperNum.Get(), lbTimeNum.Get(), subItem_heartNum.Get()},
                              *sub, 0.6f);
  SelectItemBtnCantTime(0.8f);
}

void SceneSubEventView2Logic::OnClickSubEvent() {
  engine::Debug::Log("SceneSubEventView2Logic: finish at " + std::to_string(selectSubEventIndex));
  if (selectSubEventIndex < 0 || selectSubEventIndex >= static_cast<int>(SubEventVOList.size())) return;
  const std::shared_ptr<CookieSenceSubEvent> sub = SubEventVOList[selectSubEventIndex];
  if (!sub || !sub->SubEventVo || !_SceneEventModel) return;
  // On a false result the method stops before the touch mask, the done mark and the reload.
  if (!SubEventScreen::Finish(*_SceneEventModel, *sub, subItem_heartNum.Get(), powerTrailTemplate, true,
                              [this] { ProgressAni(); }))
    return;
  // The mask outlasts the reload at 3.6 s and the new selection at 3.8 s; the finish button comes
  // back at about 4.6 s, after the selection's own 0.8 s.
  TimeCantTouch(4);
  // Done: marked so in the list and not offered again until the list has moved on (the next selection
  // gives the button back).
  finishedSubEventIndex = selectSubEventIndex;
  RefreshCells();
  if (engine::Button* b = subItem_btnDone.Get()) b->set_interactable(false);
  // Compared only after Finish, so that the seconds it takes off the event count; an end time
  // equal to now is already over.
  if (_SceneEventModel->GetSceneEventDownTime() <= Orv::TimeManager::GetTimeStamp(true)) {
    CloseAni(2.1f, SubEventScreen::OpenReward());
  } else {
    After(3.6f, "SceneSubEventView2Logic.Reload", [this] {
      SortSubEvent();
      UpdateScrollView();
      After(0.2f, "SceneSubEventView2Logic.Reselect", [this] { OnClickSelectSubEvent(0); });
    });
  }
  SceneEventManager::Instance().FinishSubEvent(sub);
}

void SceneSubEventView2Logic::RefreshCells() {
  if (Orv::ListView* list = scrollView.Get())
    for (const auto& h : list->_items)
      if (engine::GameObject* item = h.Get())
        if (auto* cell = item->GetComponent<SceneSubEventItem2Logic>()) cell->UpdateSelectFrame();
}

// Runs as the callback given to Finish. The flag is raised only once a slider is known to exist,
// because the end of the animation is what lowers it again.
void SceneSubEventView2Logic::ProgressAni() {
  Orv::SliderAnimation* p = Progress.Get();
  if (!p) return;
  isProgressAni = true;
  p->PlayAnim(SubEventScreen::ProgressValue(*_SceneEventModel), 0.5f, engine::Action::Owned(this, "SceneSubEventView2Logic.ProgressDone", [this] {
                isProgressAni = false;
              }));
}

std::vector<ItemVO> SceneSubEventView2Logic::PreviewRewards() const {
  SceneEventModel* m = ObjectManager::GetInstance().sceneEventModel.get();
  return m ? m->BuffedRewardList() : std::vector<ItemVO>{};
}

void SceneSubEventView2Logic::OnClickGift() {
  const std::vector<ItemVO> rewards = PreviewRewards();
  if (rewards.empty()) return;
  After(0.2f, "SceneSubEventView2Logic.Preview", [this, rewards] {
    engine::Button* gift = btnGift.Get();
    // The button's place is read after the delay, while the rewards were fixed at the press. A
    // button at (1, 2) puts the box at (0.95, 1.74); without a button the offsets start from zero
    // and this view's own object is passed instead.
    const engine::Vector3 at = gift ? gift->transform().position() : engine::Vector3{};
    auto data = std::make_shared<CosplayRewardViewData>(rewards, engine::Vector3{at.x - 0.05f, at.y - 0.26f, 1}, true);
    data->autoClose = 3;
    Orv::ViewManager::Instance().ShowItem<CosplayRewardViewLogic>(data, gift ? &gift->gameObject() : &gameObject(), this);
  });
}

void SceneSubEventView2Logic::OnClickClose() {
  if (selectSubEventIndex >= 0 && selectSubEventIndex < static_cast<int>(SubEventVOList.size()))
    SceneEventManager::Instance().CloseSubEvent(SubEventVOList[selectSubEventIndex]);
  CloseAni(0, {});
}

// Returns true even when nothing closes, so a press during opening, an animation or closing is
// swallowed. Only a false isBackPressed gives false.
bool SceneSubEventView2Logic::OnBackPressed() {
  if (!isBackPressed) return false;
  if (!isPlayAnimation && !isCloseing && !isOpening) OnClickClose();
  return true;
}

void SceneSubEventView2Logic::TimeCantTouch(float delay) {
  if (engine::Image* m = touchMask.Get()) m->gameObject().SetActive(true);
  After(delay, "SceneSubEventView2Logic.TouchBack", [this] {
    if (engine::Image* m = touchMask.Get()) m->gameObject().SetActive(false);
  });
}

void SceneSubEventView2Logic::SelectItemBtnCantTime(float delay) {
  if (engine::Button* b = subItem_btnDone.Get()) b->set_interactable(false);
  After(delay, "SceneSubEventView2Logic.DoneBack", [this] {
    if (engine::Button* b = subItem_btnDone.Get()) b->set_interactable(true);
  });
}

// The flag is set before the delay, so during the 2.1 s after a final finish neither a timer event
// nor a close press can start a second close. The action is captured by value through both
// callbacks, since it is handed to CloseScreen long after this method has returned.
void SceneSubEventView2Logic::CloseAni(float aniDelay, engine::Action call) {
  if (isCloseing) return;
  isCloseing = true;
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  After(aniDelay, "SceneSubEventView2Logic.CloseClip", [this, call] {
    SubEventScreen::PlayCloseClip(*this, [this, call] { SubEventScreen::CloseScreen(*this, call); });
  });
}

// Takes back the two pushes of OnEnter, named by the same game object, before the base class
// leaves.
void SceneSubEventView2Logic::OnExit() {
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}
