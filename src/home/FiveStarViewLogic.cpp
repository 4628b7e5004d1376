/*
 * Turns a tapped star into a grade and routes the player by it. OnEnter covers the top bar and the
 * home screen, reports rate_open and clears the stars; onClickStar keeps grade in step with what
 * is lit. Confirm and close both pass Guard, set closeType before SendClose reads it, and end in
 * Leave. With five stars or a plain close rate_close goes out at once; otherwise the mail dialog's
 * answer sends it.
 */
#include "home/FiveStarViewLogic.h"

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/text/NumberFormat.h"
#include "home/HomeViewParts.h"
#include "home/SettingsActions.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "ui/AudioManager.h"
#include "ui/CommonAlertViewLogic.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

using engine::NumberFormat;

namespace {
// Stage 0 stands for a missing model or main-line record.
int MainStage() {
  GameDataModel* g = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* vo = g ? g->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  return vo ? vo->stage : 0;
}
}  // namespace

// The mail field appears only when there is an answer. CloseParams(12, 1, 1, 3) gives
// {"g_level_id":12,"g_rate_type":1,"g_rate_mail_type":1,"g_rate_result":3}.
std::string FiveStarViewLogic::CloseParams(int levelId, int type, std::optional<int> mailAnswer, int stars) {
  std::string json = "{\"g_level_id\":" + NumberFormat::ToString(levelId) + ",\"g_rate_type\":" + NumberFormat::ToString(type);
  if (mailAnswer) json += ",\"g_rate_mail_type\":" + NumberFormat::ToString(*mailAnswer);
  return json + ",\"g_rate_result\":" + NumberFormat::ToString(stars) + "}";
}

void FiveStarViewLogic::OnEnter() {
  // Both entries are pushed with this game object and OnExit pops them with the same one, so the
  // pairs must stay together.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {}), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  AnalyticInit::OnEvent("rate_open", "{\"g_level_id\":" + NumberFormat::ToString(MainStage()) + "}");
  // -1 lights no star, sets grade to 0 and hides the confirm button until a star is tapped.
  onClickStar(-1);
}

void FiveStarViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(textTitle.Get(), "Rate_Title");
  LocalizedLang::SetUITextLocalization(textContent.Get(), "Rate_Content");
  LocalizedLang::SetUITextLocalization(textConfirm.Get(), "Confirm");
}

// Index 2 lights stars 0 to 2, sets grade to 3 and shows the confirm button.
void FiveStarViewLogic::onClickStar(int index) {
  for (size_t i = 0; i < starList.size(); ++i)
    if (engine::GameObject* s = starList[i].Get()) s->SetActive(static_cast<int>(i) <= index);
  grade = index + 1;
  if (engine::GameObject* b = HomeViewParts::ObjectOf(btnConfirm)) b->SetActive(index >= 0);
}

// True for the first press, false for those in the next 0.4 s. Confirm and close share the flag,
// so one cannot follow the other at once; the stars are not guarded.
bool FiveStarViewLogic::Guard() {
  if (isClickBtn) return false;
  isClickBtn = true;
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "FiveStarView.Guard", [this](float) {
                                          isClickBtn = false;
                                        }),
                                        0.4f, 1, -1);
  return true;
}

void FiveStarViewLogic::SendClose(std::optional<int> mailAnswer) {
  AnalyticInit::OnEvent("rate_close", CloseParams(MainStage(), closeType, mailAnswer, grade));
}

void FiveStarViewLogic::Leave() {
  Orv::AudioManager::Instance().PlayEffect("sound_UI_off");
  CloseViewAin();
}

void FiveStarViewLogic::onClickGoRate() {
  if (!Guard()) return;
  UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  if (grade > 4) {
    closeType = 2;
    SendClose(std::nullopt);
    if (user) user->setIsRated(true);
    // It goes first: the store's toast then finds it going away, and keeps off the home's icons only.
    Leave();
    if (NativeManager* n = SDKManager::Instance().nativeManager.get()) n->OpenURL(n->GetPraiseUrl());
    return;
  } else {
    // One to four stars send no rate_close here: the dialog's answer does, with mail type 1 for
    // the sure button and 0 for cancel. Only the sure button marks the player as rated.
    closeType = 1;
    auto alert = std::make_shared<Orv::CommonAlertViewData>();
    alert->AlertType = 2;
    alert->title = LocalizedLang::GetUIValueByKey("Rate_Email_Title");
    alert->content = LocalizedLang::GetUIValueByKey("Rate_Email_Content");
    alert->SureBtnStr = LocalizedLang::GetUIValueByKey("Currency_OK");
    alert->CancelBtnStr = LocalizedLang::GetUIValueByKey("Currency_Later");
    alert->holdsThePopUps = true;  // the rating's close asks for the next pop-up while it is still up
    // The rating pop-up is gone when the dialog answers: the answer carries its own copy of the state.
    const int level = MainStage(), stars = grade;
    alert->SureCallback = engine::Action::Forever([level, stars] {
      AnalyticInit::OnEvent("rate_close", CloseParams(level, 1, 1, stars));
      // The user model is looked up again at answer time, and may be null, rather than kept from
      // the time of the tap.
      if (UserDataModel* u = ObjectManager::GetInstance().userDataModel.get()) u->setIsRated(true);
      AnalyticInit::OnEvent("g_email", "");
      Orv::AudioManager::Instance().PlayEffect("sound_button_click");
      SettingsActions::SendMail();
    });
    alert->CancelCallback = engine::Action::Forever([level, stars] {
      AnalyticInit::OnEvent("rate_close", CloseParams(level, 1, 0, stars));
    });
    Orv::ViewManager::Instance().ShowView<Orv::CommonAlertViewLogic>(alert, Orv::ViewManager::ViewLayer::MESSAGE, true);
  }
  Leave();
}

// Reports whatever grade stands, 0 when no star was tapped.
void FiveStarViewLogic::onClickClose() {
  if (!Guard()) return;
  closeType = 0;
  SendClose(std::nullopt);
  Leave();
}

void FiveStarViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void FiveStarViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}

void FiveStarViewLogic::OnExit() {
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

void FiveStarViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
