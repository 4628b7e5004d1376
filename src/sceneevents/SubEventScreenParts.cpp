/*
 * Carries out the shared steps of a sub-event screen: filling its texts and icons, finishing the
 * selected sub-event, running its clock and closing it. Finish goes through payment, energy
 * flight, time credit and report in that order, and stops before any change when the energy is
 * short. Closing starts with PlayCloseClip, whose callback comes through After, and ends with
 * CloseScreen. The functions keep no state of their own: they work on the screen, labels and model
 * passed in and on the singletons.
 */
#include "sceneevents/SubEventScreenParts.h"

#include <nlohmann/json.hpp>

#include "boot/res/SpriteSearch.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/ISceneSubEventVO.h"
#include "sceneevents/SceneEventManager.h"
#include "sceneevents/SceneEventModel.h"
#include "ui/SliderAnimation.h"
#include "ui/ViewManager.h"
#include "ui/AudioManager.h"
#include "ui/BaseViewLogic.h"
#include "ui/StarFlyData.h"

namespace SubEventScreen {

namespace {
void SubEventScreenText(engine::Text* label, const std::string& value) {
  if (label) label->set_text(value);
}

void SubEventScreenIcon(Orv::BaseViewLogic& screen, engine::Image* icon, const CookieSenceSubEvent& sub, float scale) {
  if (!icon) return;
  const std::string name = sub.GetIcon(true);
  // The layouts' cells and details hold the broom as a placeholder, and setting the picture an image
  // already shows leaves its size alone: size it here, so the broom comes out as large as the others.
  if (const auto atlas = SpriteSearch::GetSpriteDepend(name))
    if (screen.SetImageSprite(icon, name, *atlas)) icon->SetNativeSize();
  // Applied even when no picture was loaded, and on top of the native size: at 0.5 a picture 100
  // wide shows 50 wide.
  if (scale > 0) icon->transform().set_localScale({scale, scale, scale});
}
// The balance is checked before anything is taken, so a false answer leaves the items untouched. A
// cost of 30 is refused with 29 held and leaves 0 with exactly 30.
bool SubEventScreenPay(int energy, bool tallyUse) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items || items->GetItemNum(kEnergyItem) < energy) return false;
  items->ChangeItemNum(kEnergyItem, -energy, EItemChgReason::None, true);
  if (tallyUse) items->UseItem(kEnergyItem, energy, EItemChgReason::None, InfoReportSource::SceneSubEventUse, 0);
  Orv::AudioManager::Instance().PlayEffect("sound_feiwu");
  return true;
}

void SubEventScreenFly(engine::Text* target, const engine::Handle<engine::GameObject>& trail) {
  Orv::StarFlyData fly;
  fly.flyType = Orv::FlyType::Type_Power;
  fly.StarNum = 1;
  fly.Scale = 0.3f;
  fly.EndPos = target ? target->transform().position() : engine::Vector3{};
  // Landing has nothing left to do, because the energy was already taken before the flight began.
  fly.OnCompleteCallback = engine::Callback<void(bool)>::Forever([](bool) {}, "SubEventScreen.PowerLanded");
  fly.effect_task_star_tuowei_1 = trail;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOPUI_STAR_FLY, fly.ToEventData());
}

void SubEventScreenReport(int type, int energy, int prosperity, int time, int eventId) {
  engine::json::Value p = engine::json::Value::object();
  p["sceneSubEvent_finish"] = 1;
  p["sceneSubEvent_finish_type"] = type;
  p["sceneSubEvent_finish_energy_num"] = energy;
  p["sceneSubEvent_finish_prosperity_num"] = prosperity;
  p["sceneSubEvent_finish_time_num"] = time;
  p["sceneSubEvent_finish_Event_id"] = eventId;
  AnalyticInit::OnEvent("g_senseEvent", engine::json::Dump(p));
}

}  // namespace

void SetTexts(engine::Text* title, engine::Text* tips, engine::Text* done) {
  // Without a model or a table row the title keeps its present text; the two fixed labels below
  // are set either way.
  if (SceneEventModel* m = ObjectManager::GetInstance().sceneEventModel.get())
    if (const ISceneEventVO* row = StaticDataManager::GetInstance().SenceEventMap.GetItem(m->userSceneEventVO.SceneEventID))
      LocalizedLang::SetUITextLocalization(title, row->eventsName, false);
  LocalizedLang::SetUITextLocalization(tips, "SCENE_EVENT_SUB_VIEW_TIPS", false);
  LocalizedLang::SetUITextLocalization(done, "SCENE_EVENT_DONE", false);
}

void ShowDetails(Orv::BaseViewLogic& screen, const DetailLabels& labels, const CookieSenceSubEvent& sub, float iconScale) {
  SubEventScreenIcon(screen, labels.icon, sub, iconScale);
  LocalizedLang::SetUITextLocalization(labels.title, sub.GetName(), false);
  SubEventScreenText(labels.prosperity, std::to_string(sub.GetProsperity()));
  // The table row holds the seconds and the energy cost. Without it those two labels keep their
  // earlier text, while icon, name and prosperity are already filled.
  if (!sub.SubEventVo) return;
  SubEventScreenText(labels.time, std::to_string(sub.SubEventVo->time) + "s");
  SubEventScreenText(labels.energy, std::to_string(sub.SubEventVo->energy));
}

void ShowCell(Orv::BaseViewLogic* screen, engine::Image* line, engine::Image* icon, const CookieSenceSubEvent* sub) {
  if (line) line->gameObject().SetActive(sub != nullptr);
  if (!icon) return;
  icon->gameObject().SetActive(sub != nullptr);
  if (sub && screen) SubEventScreenIcon(*screen, icon, *sub, 0.5f);
}

bool Finish(SceneEventModel& model, const CookieSenceSubEvent& sub, engine::Text* costLabel,
            const engine::Handle<engine::GameObject>& trail, bool tallyUse, const std::function<void()>& afterTime) {
  if (!sub.SubEventVo) return false;
  // Read before anything changes: the manager may replace the row's sub-event.
  const int energy = sub.SubEventVo->energy, time = sub.SubEventVo->time, prosperity = sub.GetProsperity();
  const int type = sub.SubEventVo->type;
  // Everything below counts on the payment having gone through, so this must stay ahead of the
  // flight, the time credit and the report.
  if (!SubEventScreenPay(energy, tallyUse)) return false;
  SubEventScreenFly(costLabel, trail);
  // A sub-event worth 0 seconds leaves the model's bonus alone and skips the callback. The model
  // is changed first, so a refresh done in `afterTime` works from the new bonus.
  if (time > 0) {
    model.AddBuffTime(time);
    if (afterTime) afterTime();
  }
  SubEventScreenReport(type, energy, prosperity, time, model.userSceneEventVO.SceneEventID);
  return true;
}

// The timer keeps its own copy of `next` and calls it unchecked, so it must not be empty.
void After(Orv::BaseViewLogic* owner, float seconds, const char* key, std::function<void()> next) {
  Orv::TimeManager::Instance().Schedule(owner, Orv::ScheduleAction::Owned(owner, key, [next](float) { next(); }), seconds, 1,
                                        -1);
}

void PlayCloseClip(Orv::BaseViewLogic& screen, std::function<void()> ended) {
  // Stays 0 when the screen has no animation or no such clip; `ended` is still scheduled, so a
  // missing clip cannot hold up the closing.
  float length = 0;
  if (auto* anim = screen.GetComponent<engine::Animation>())
    if (engine::AnimationClip* clip = anim->GetClip(kCloseClip)) {
      anim->Play(kCloseClip);
      length = clip->length;
    }
  After(&screen, length, "SubEventScreen.Closed", std::move(ended));
}

void CloseScreen(Orv::BaseViewLogic& screen, engine::Action call) {
  Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  // The follow-up is scheduled before the screen is closed and holds its own copy of `call`, so it
  // uses nothing of the screen. An empty `call` schedules nothing.
  if (call)
    Orv::TimeManager::Instance().Schedule(
        &Orv::ViewManager::Instance(), Orv::ScheduleAction::Forever([call](float) { call(); }, "SubEventScreen.AfterClose"), 0.1f,
        1, -1);
  Orv::ViewManager::Instance().CloseView(&screen.gameObject(), false);
}

engine::Action OpenReward() {
  return engine::Action::Forever(
      [] {
        // The model is looked up when the action runs, not when it is built, so a model gone by
        // then means nothing happens.
        if (SceneEventModel* m = ObjectManager::GetInstance().sceneEventModel.get()) m->ShowEventReward();
      },
      "SubEventScreen.OpenReward");
}

float ProgressValue(const SceneEventModel& model) {
  const auto& rec = model.userSceneEventVO;
  // Guards the division below: an event without a duration counts as complete. Otherwise 100 s
  // elapsed plus 50 s of bonus in a 600 s event gives 150 / 600 = 0.25. The result is not clamped,
  // so it passes 1 once the event has overrun.
  if (rec.EventTime_Duration <= 0) return 1;
  return static_cast<float>(Orv::TimeManager::GetTimeStamp(true) - rec.EventTime_Start + rec.BuffTime) /
         static_cast<float>(rec.EventTime_Duration);
}

bool ShowClock(SceneEventModel& model, engine::Text* timeLeft, Orv::SliderAnimation* progress, bool moveSlider) {
  const int64_t end = model.GetSceneEventDownTime();
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  // An end equal to the present second already counts as over. Nothing here remembers that the end
  // was announced, so the caller has to stop its clock on true or the event is dispatched again.
  if (end <= now) {
    SubEventScreenText(timeLeft, "00:00:00");
    if (progress) progress->SetSliderValue(1);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::SCENE_EVENT_UPDATE, static_cast<int>(SceneEventModel::kTimeUp));
    SceneEventManager::Instance().CloseSubEvent();
    return true;
  }
  SubEventScreenText(timeLeft, Orv::TimeManager::GetSecondString(end - now, true));
  if (moveSlider && progress) progress->SetSliderValue(ProgressValue(model));
  return false;
}

}  // namespace SubEventScreen
