/*
 * Drives the settings popup of a running level: three stored switches, help, close and the way
 * home. The switch handlers write to UserDefault and then redraw from it, so the icons follow the
 * stored value and no copy is kept here. Leaving the level is spread over several calls:
 * GoBackHomeLogic sets m_IsCloseGame and closes the popup, OnAfterHide sees the flag and schedules
 * the closing of the level, and OnExit clears it. Listeners added on entry are taken off in
 * OnExit.
 */
#include "level/GameStageSettingViewLogic.h"

#include "boot/UILOGO2Logic.h"
#include "challenge/ChallengeGoHomeAlert.h"
#include "core/ComponentUtil.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/UserDefault.h"
#include "core/UserEventType.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/NumberFormat.h"
#include "home/GameHelpViewLogic.h"
#include "level/LevelLine.h"
#include "platform/AnalyticInit.h"
#include "platform/PermissionViews.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"
#include "core/TimeManager.h"
#include "ui/FxEffectManager.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
using Self = GameStageSettingViewLogic;

// The button carries two child objects of which one is shown at a time: "icon" when on,
// "closeicon" when off. A missing child is passed on as null, and a missing button ends the call.
void ShowSwitch(const engine::Handle<engine::Button>& btn, bool on) {
  engine::Button* b = btn.Get();
  if (!b) return;
  Orv::ComponentUtil::SetSelfActive(b->transform().Find("icon") ? &b->transform().Find("icon")->gameObject() : nullptr, on);
  Orv::ComponentUtil::SetSelfActive(
      b->transform().Find("closeicon") ? &b->transform().Find("closeicon")->gameObject() : nullptr, !on);
}
// A missing notice manager counts as not allowed, so callers need no check of their own.
bool PushAllowed() {
  NoticeManager* n = SDKManager::Instance().noticeManager.get();
  return n && n->GetPushState();
}
}  // namespace

// The fallback data has no action set, which is why the action is tested before it is called.
void Self::OnEnter() {
  Data = GetViewData<GameStageSettingViewData>();
  if (!Data) Data = std::make_shared<GameStageSettingViewData>();
  InitView();
}

void Self::InitView() {
  AddListener();
  UpdateMusicBtn();
  UpdateAudioBtn();
  UpdateNoticeBtn();
}

// One table serves both adding and removing, so a button listed here is sure to be released as
// well. Removal works by building the same binding again from this object and method, so both
// calls must use the identical pair. Buttons absent from the prefab are skipped.
void Self::BindButtons(bool on) {
  const std::pair<engine::Handle<engine::Button>*, void (Self::*)()> binds[] = {
      {&CloseBtn, &Self::OnCloseClick}, {&HelpBtn, &Self::OnClickHelp},   {&BackMainBtn, &Self::OnClickBackHome},
      {&MusicBtn, &Self::OnClickMusic}, {&AudioBtn, &Self::OnClickAudio}, {&NoticeBtn, &Self::OnClickNotice}};
  for (const auto& [btn, fn] : binds)
    if (engine::Button* b = btn->Get()) {
      if (on) {
        b->onClick.AddListener(engine::Bind(this, fn));
      } else {
        b->onClick.RemoveListener(engine::Bind(this, fn));
      }
    }
}

// Raises BAN_OPERTION with true while the popup is open. RemoveListener must follow to raise it
// with false, or the ban would stay in force after closing.
void Self::AddListener() {
  BindButtons(true);
  Orv::EventManager::Instance().DispatchEvent(Ev::BAN_OPERTION, true);
  AddEventListener(UserEventType::NOTICE_SET_UPDATE_EVENT, engine::Bind(this, &Self::UpdateNoticeState));
}

void Self::RemoveListener() {
  BindButtons(false);
  Orv::EventManager::Instance().DispatchEvent(Ev::BAN_OPERTION, false);
  RemoveEventListener(UserEventType::NOTICE_SET_UPDATE_EVENT);
}

// Both arguments are ignored, since the texts are looked up again by key. A label missing from the
// prefab is skipped.
void Self::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleTxt.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Settings);
  if (engine::Text* t = HelpText.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Help_Setting);
  if (engine::Text* t = HomeText.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Home_Setting);
}

void Self::UpdateMusicBtn() { ShowSwitch(MusicBtn, Orv::UserDefault::Instance().IsMusicOn()); }
void Self::UpdateAudioBtn() { ShowSwitch(AudioBtn, Orv::UserDefault::Instance().IsEffectOn()); }
void Self::UpdateNoticeBtn() { ShowSwitch(NoticeBtn, Orv::UserDefault::Instance().IsNoticeOn()); }

// Saves first and redraws second; the other way round the icon would show the old state, because
// the redraw reads the stored switch.
void Self::OnClickMusic() {
  Orv::UserDefault& ud = Orv::UserDefault::Instance();
  ud.SetMusicSwitch(!ud.IsMusicOn());
  UpdateMusicBtn();
}

void Self::OnClickAudio() {
  Orv::UserDefault& ud = Orv::UserDefault::Instance();
  ud.SetEffectSwitch(!ud.IsEffectOn());
  UpdateAudioBtn();
}

void Self::OnClickNotice() {
  // Without push permission the stored switch is left alone and the permission view opens instead.
  // UpdateNoticeState turns the switch on later if permission is there when its event arrives.
  if (!PushAllowed()) {
    Orv::ViewManager::Instance().ShowView<PushNoticeViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
    return;
  }
  Orv::UserDefault& ud = Orv::UserDefault::Instance();
  ud.SetNoticeSwitch(!ud.IsNoticeOn());
  UpdateNoticeBtn();
}

// This only ever turns the switch on. If permission is still refused, the stored value and the
// icon stay as they are.
void Self::UpdateNoticeState(int, const engine::EventData&) {
  if (!PushAllowed()) return;
  Orv::UserDefault::Instance().SetNoticeSwitch(true);
  UpdateNoticeBtn();
}

void Self::OnClickHelp() {
  Orv::ViewManager::Instance().ShowView<GameHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

// Tells the opener with false that the popup closes, then starts the closing. GoBackHomeLogic
// passes through here too, so on the way home the action is called twice, with false and then with
// true.
void Self::OnCloseClick() {
  if (Data && Data->action) Data->action(false);
  CloseViewAin();
}

// The challenge line closes the popup and asks for confirmation in a second view; the main line
// leaves without asking.
void Self::OnClickBackHome() {
  switch (GameViewLogicData::Instance().m_gameCsvType) {
    case GameCSVType::Challenge:
      OnCloseClick();
      Orv::ViewManager::Instance().ShowView<ChallengeGoHomeAlert>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
      break;
    case GameCSVType::MainLine:
      GoBackHomeLogic();
      break;
    default:
      break;  // holiday lines have no way home from here
  }
}

void Self::GoBackHomeLogic() {
  // The board's game-over data is uploaded while the stage is still loaded, before the closing
  // below begins. The stage and its board are both optional.
  if (const auto& stage = GameViewLogicData::Instance().m_stageData)
    if (stage->m_NowPlaneData) stage->m_NowPlaneData->UploadGameOverData(false);
  // Must be set before OnCloseClick, because OnAfterHide reads it to tell leaving the level from
  // merely closing the popup.
  m_IsCloseGame = true;
  // Holds the data through the close, so the second action call does not depend on the view still
  // keeping it.
  const std::shared_ptr<GameStageSettingViewData> data = Data;
  OnCloseClick();
  if (data && data->action) data->action(true);
  // Reads the counter, reports it and resets it, in that order. A stored 3 is sent as
  // {"home":1,"NextTime":3} and the next count starts from 0; a key never written reads as 0.
  const int nextTime = engine::PlayerPrefs::GetInt(kTapNextKey, 0);
  AnalyticInit::OnEvent("FunctionNext", "{\"home\":1,\"NextTime\":" + engine::NumberFormat::ToString(nextTime) + "}");
  engine::PlayerPrefs::SetInt(kTapNextKey, 0);
  // The callback captures nothing from the view, so it can run after the popup is gone.
  UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([] {
                       // Line and scene are switched before the events go out, so handlers that
                       // look at them already find the main line and the home scene.
                       GameViewLogicData::Instance().m_gameCsvType = GameCSVType::MainLine;
                       GameConst::GAME_SCENE = GameSceneType::MainScene;
                       auto& bus = Orv::EventManager::Instance();
                       // isDelay, isUpdata, isFromSuccessView: the bus carries no records.
                       bus.DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW, engine::EventData::List{false, true, false});
                       bus.DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
                       bus.DispatchEvent(UserEventType::STAGE_TO_HOMESCENE_END, 1);
                     }, "GameStageSettingViewLogic.HomeCovered"),
                     {});
}

// After a plain close there is nothing to do. On the way home the exit animation starts at once
// and CLOSE_GAME follows after kCloseGameDelay, which leaves the animation time to play.
void Self::OnAfterHide() {
  if (!m_IsCloseGame) return;
  Orv::EventManager::Instance().DispatchEvent(Ev::PlayUIExitAnim);
  // Not the view's own timer: the view is gone by the time the level closes. The effect pool's shared
  // parent object owns it (the pool itself while no effect was ever made).
  Orv::FxEffectManager& fx = Orv::FxEffectManager::Instance();
  const Orv::ScheduleTarget owner = fx.CacheParent() ? Orv::ScheduleTarget(fx.CacheParent()) : Orv::ScheduleTarget(&fx);
  Orv::TimeManager::Instance().Schedule(
      owner,
      Orv::ScheduleAction::Forever([](float) { Orv::EventManager::Instance().DispatchEvent(Ev::CLOSE_GAME); },
                                   "GameStageSettingViewLogic.CloseGame"),
      kCloseGameDelay, 1, 0);
}

// Clearing the flag matters if this instance is shown again: a leftover true would make the next
// plain close shut the level.
void Self::OnExit() {
  RemoveListener();
  m_IsCloseGame = false;
  Orv::BaseViewLogic::OnExit();
}

void Self::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

// The completion action is moved into the tool, so it must not be used here afterwards. Missing
// panels are handed over as null.
void Self::EnterAnimation(engine::Action done) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                               GrayBg.Get() ? &GrayBg->gameObject() : nullptr, nullptr, std::move(done));
}

void Self::ExitAnimation(engine::Action done) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                              GrayBg.Get() ? &GrayBg->gameObject() : nullptr, std::move(done), true);
}
