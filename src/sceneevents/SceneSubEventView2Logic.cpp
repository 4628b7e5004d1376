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
#include "ui/AudioManager.h"
#include "ui/SliderAnimation.h"
#include "ui/StarFlyData.h"
#include "ui/ViewManager.h"

namespace {
const std::vector<TopUIInfoType> kSubEventTopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY, TopUIInfoType::STAR};

void SubEventViewText(const engine::Handle<engine::Text>& label, const std::string& value) {
  if (engine::Text* t = label.Get()) t->set_text(value);
}
}  // namespace

void SceneSubEventView2Logic::After(float seconds, const char* key, std::function<void()> next) {
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [next](float) { next(); }), seconds, 1,
                                        -1);
}

engine::Action SceneSubEventView2Logic::OpenReward() {
  return engine::Action::Forever(
      [] {
        if (SceneEventModel* m = ObjectManager::GetInstance().sceneEventModel.get()) m->ShowEventReward();
      },
      "SceneSubEventView2Logic.OpenReward");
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
  After(0.05f, "SceneSubEventView2Logic.FirstSelect", [this] { OnClickSelectSubEvent(0); });
  TimeUpdate(0, {});
}

void SceneSubEventView2Logic::InitData() {
  _SceneEventModel = ObjectManager::GetInstance().sceneEventModel.get();
  SortSubEvent();
}

void SceneSubEventView2Logic::SortSubEvent() {
  SubEventVOList.clear();
  if (_SceneEventModel)
    for (const auto& s : _SceneEventModel->CurSubEventVOList) {
      if (!s || s->SubEventId <= 0 || !s->SubEventVo) {
        engine::Debug::Log("SceneSubEventView2Logic: a live sub-event without an id or a row is left out");
        continue;
      }
      SubEventVOList.push_back(s);
    }
  selectSubEventIndex = 0;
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

engine::Routine SceneSubEventView2Logic::UpdataList() {
  co_await engine::NextFrame{};
  Orv::ListView* list = scrollView.Get();
  if (!list || SubEventVOList.empty()) co_return;
  std::vector<SubEventItem2Data> cells;
  const engine::Handle<SceneSubEventView2Logic> self(this);
  SubEventItem2Data head;
  head.isFristItem = true;
  head.index = 0;
  head.size = {40, 110};
  head.parentLogic = self;
  cells.push_back(head);
  for (size_t i = 0; i < SubEventVOList.size(); ++i) {
    SubEventItem2Data cell;
    cell.subEventData = SubEventVOList[i];
    cell.index = static_cast<int>(i) + 1;
    cell.size = {106, 110};
    cell.parentLogic = self;
    cells.push_back(cell);
  }
  SubEventItem2Data tail;
  tail.isLastItem = true;
  tail.index = static_cast<int>(SubEventVOList.size()) + 1;
  tail.size = {40, 110};
  tail.parentLogic = self;
  cells.push_back(tail);
  list->UpdateList(cells, self);
}

void SceneSubEventView2Logic::SetLocalization(int, const engine::EventData&) {
  SceneEventModel* m = ObjectManager::GetInstance().sceneEventModel.get();
  if (m)
    if (const ISceneEventVO* row = StaticDataManager::GetInstance().SenceEventMap.GetItem(m->userSceneEventVO.SceneEventID))
      LocalizedLang::SetUITextLocalization(lbTitle.Get(), row->eventsName, false);
  LocalizedLang::SetUITextLocalization(lbTips.Get(), "SCENE_EVENT_SUB_VIEW_TIPS", false);
  LocalizedLang::SetUITextLocalization(subItem_lbBtnDone.Get(), "SCENE_EVENT_DONE", false);
}

float SceneSubEventView2Logic::ProgressValue() const {
  if (!_SceneEventModel) return 0;
  const auto& rec = _SceneEventModel->userSceneEventVO;
  if (rec.EventTime_Duration <= 0) return 1;
  return static_cast<float>(Orv::TimeManager::GetTimeStamp(true) - rec.EventTime_Start + rec.BuffTime) /
         static_cast<float>(rec.EventTime_Duration);
}

void SceneSubEventView2Logic::TimeUpdate(int, const engine::EventData&) {
  if (isCloseing || !_SceneEventModel) return;
  const int64_t end = _SceneEventModel->GetSceneEventDownTime();
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  if (end <= now) {
    SubEventViewText(lbTime_All, "00:00:00");
    if (Orv::SliderAnimation* p = Progress.Get()) p->SetSliderValue(1);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::SCENE_EVENT_UPDATE, static_cast<int>(SceneEventModel::kTimeUp));
    SceneEventManager::Instance().CloseSubEvent();
    CloseAni(0, OpenReward());
    return;
  }
  SubEventViewText(lbTime_All, Orv::TimeManager::GetSecondString(end - now, true));
  if (!isProgressAni)
    if (Orv::SliderAnimation* p = Progress.Get()) p->SetSliderValue(ProgressValue());
}

void SceneSubEventView2Logic::OnClickSelectSubEvent(int clickIndex) {
  if (clickIndex < 0 || clickIndex >= static_cast<int>(SubEventVOList.size()) || !SubEventVOList[clickIndex]->SubEventVo) {
    engine::Debug::Log("SceneSubEventView2Logic: no sub-event at " + std::to_string(clickIndex));
    return;
  }
  selectSubEventIndex = clickIndex;
  if (Orv::ListView* list = scrollView.Get())
    for (const auto& h : list->_items)
      if (engine::GameObject* item = h.Get())
        if (auto* cell = item->GetComponent<SceneSubEventItem2Logic>()) cell->UpdateSelectFrame();
  const std::shared_ptr<CookieSenceSubEvent>& sub = SubEventVOList[clickIndex];
  SceneEventManager::Instance().OpenSubEvent(sub);
  if (engine::Image* icon = subItem_icon.Get()) {
    const std::string name = sub->GetIcon(true);
    if (const auto atlas = SpriteSearch::GetSpriteDepend(name)) SetImageSprite(icon, name, *atlas);
    icon->transform().set_localScale({0.6f, 0.6f, 0.6f});
  }
  LocalizedLang::SetUITextLocalization(subItem_lbTitle.Get(), sub->GetName(), false);
  SubEventViewText(lbProsperNum, std::to_string(sub->GetProsperity()));
  SubEventViewText(lbTimeNum, std::to_string(sub->SubEventVo->time) + "s");
  SubEventViewText(subItem_heartNum, std::to_string(sub->SubEventVo->energy));
  SelectItemBtnCantTime(0.8f);
}

void SceneSubEventView2Logic::OnClickSubEvent() {
  engine::Debug::Log("SceneSubEventView2Logic: finish at " + std::to_string(selectSubEventIndex));
  if (selectSubEventIndex < 0 || selectSubEventIndex >= static_cast<int>(SubEventVOList.size())) return;
  const std::shared_ptr<CookieSenceSubEvent> sub = SubEventVOList[selectSubEventIndex];
  if (!sub || !sub->SubEventVo || !_SceneEventModel) return;
  const int energy = sub->SubEventVo->energy, time = sub->SubEventVo->time, prosperity = sub->GetProsperity();
  const int type = sub->SubEventVo->type;
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items || items->GetItemNum(kEnergyItem) < energy) return;
  items->ChangeItemNum(kEnergyItem, -energy, EItemChgReason::None, true);
  items->UseItem(kEnergyItem, energy, EItemChgReason::None, InfoReportSource::SceneSubEventUse, 0);
  Orv::AudioManager::Instance().PlayEffect("sound_feiwu");
  Orv::StarFlyData fly;
  fly.flyType = Orv::FlyType::Type_Power;
  fly.StarNum = 1;
  fly.Scale = 0.3f;
  fly.EndPos = subItem_heartNum.Get() ? subItem_heartNum->transform().position() : engine::Vector3{};
  fly.OnCompleteCallback = engine::Callback<void(bool)>::Forever([](bool) {}, "SceneSubEventView2Logic.PowerLanded");
  fly.effect_task_star_tuowei_1 = powerTrailTemplate;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOPUI_STAR_FLY, fly.ToEventData());
  if (time > 0) {
    _SceneEventModel->AddBuffTime(time);
    ProgressAni();
  }
  engine::json::Value p = engine::json::Value::object();
  p["sceneSubEvent_finish"] = 1;
  p["sceneSubEvent_finish_type"] = type;
  p["sceneSubEvent_finish_energy_num"] = energy;
  p["sceneSubEvent_finish_prosperity_num"] = prosperity;
  p["sceneSubEvent_finish_time_num"] = time;
  p["sceneSubEvent_finish_Event_id"] = _SceneEventModel->userSceneEventVO.SceneEventID;
  AnalyticInit::OnEvent("g_senseEvent", engine::json::Dump(p));
  TimeCantTouch(4);
  if (_SceneEventModel->GetSceneEventDownTime() <= Orv::TimeManager::GetTimeStamp(true)) {
    CloseAni(2.1f, OpenReward());
  } else {
    After(3.6f, "SceneSubEventView2Logic.Reload", [this] {
      SortSubEvent();
      UpdateScrollView();
      After(0.2f, "SceneSubEventView2Logic.Reselect", [this] { OnClickSelectSubEvent(0); });
    });
  }
  SceneEventManager::Instance().FinishSubEvent(sub);
}

void SceneSubEventView2Logic::ProgressAni() {
  Orv::SliderAnimation* p = Progress.Get();
  if (!p) return;
  isProgressAni = true;
  p->PlayAnim(ProgressValue(), 0.5f, engine::Action::Owned(this, "SceneSubEventView2Logic.ProgressDone", [this] {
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

bool SceneSubEventView2Logic::OnBackPressed() {
  if (!isBackPressed) return false;
  if (!isCloseing && !isOpening) OnClickClose();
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

void SceneSubEventView2Logic::CloseAni(float aniDelay, engine::Action call) {
  if (isCloseing) return;
  isCloseing = true;
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  After(aniDelay, "SceneSubEventView2Logic.CloseClip", [this, call] {
    float length = 0;
    if (auto* anim = GetComponent<engine::Animation>())
      if (engine::AnimationClip* clip = anim->GetClip(kCloseClip)) {
        anim->Play(kCloseClip);
        length = clip->length;
      }
    After(length, "SceneSubEventView2Logic.Closed", [this, call] {
      Orv::ViewManager::Instance().SetTouchMaskVisible(false);
      // The reward follows the screen; the clock owns it, not the closed screen.
      if (call)
        Orv::TimeManager::Instance().Schedule(
            &Orv::ViewManager::Instance(), Orv::ScheduleAction::Forever([call](float) { call(); }, "SceneSubEventView2Logic.AfterClose"),
            0.1f, 1, -1);
      Orv::ViewManager::Instance().CloseView(&gameObject(), false);
    });
  });
}

void SceneSubEventView2Logic::OnExit() {
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}
