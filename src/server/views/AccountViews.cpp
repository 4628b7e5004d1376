/*
 * Runs the account pop-ups: the Facebook login offer, the provider choice, the failure notice and
 * the log-out question. A login press goes to ThirdAccountManager, whose callback either asks
 * ServerManager to bind or runs the action the opener left in the view data. The login pop-up
 * stays open until FB_LOGIN or a close press, while the provider choice closes as soon as a button
 * is pressed. A retry from the failure pop-up goes back into the same login-then-bind path.
 */
#include "server/views/AccountViews.h"

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "home/CurrentSceneType.h"
#include "home/HomeViewParts.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/SDKManager.h"
#include "platform/ThirdAccountManager.h"
#include "player/LocalizedLang.h"
#include "server/ServerManager.h"
#include "ui/AudioManager.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace {
// The object manager keeps ownership. The pointer can be null, so callers test it before use.
FacebookModel* Facebook() { return ObjectManager::GetInstance().facebookModel.get(); }

void RaisePopCloseShow() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }

void PlayOff() { Orv::AudioManager::Instance().PlayEffect("sound_UI_off"); }

ThirdAccountManager* Accounts() { return SDKManager::Instance().thridAccountManager.get(); }

// Falls back to 100 when there is no Facebook model, so the reward labels still show a number.
std::string FirstBindingCoins() {
  FacebookModel* model = Facebook();
  return std::to_string(model ? model->getFacebookBindingConfig().first : 100);
}
}  // namespace

// Sends one event for the whole list, each type cast to int: {COIN, MONEY} becomes [[COIN, 0],
// [MONEY, 0]].
void AccountViewParts::RaiseTopAdd(const std::vector<TopUIInfoType>& items) {
  engine::EventData::List added;
  for (TopUIInfoType type : items) added.push_back(engine::EventData::List{static_cast<int>(type), 0});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
}

// The bind is asked for only from the login callback, never before it. That callback captures
// nothing, so it does not depend on the pop-up that started the login still being there. Without
// an account manager nothing is started and no bind follows.
void AccountLogin::FacebookLoginThenBind() {
  ThirdAccountManager* accounts = Accounts();
  if (!accounts) {
    engine::Debug::LogWarning("AccountLogin: no login provider on this device");
    return;
  }
  accounts->FacebookLogin(FacebookLoginCallback::Forever([](const FacebookLoginData&) { ServerManager::Instance().FacebookBinding(); }));
}

// ---------------------------------------------------------------- the login pop-up

void FacebookLoginViewLogic::OnEnter() {
  // Both bar entries are keyed by this game object, and OnExit pops them with the same key, so a
  // push added here needs its pop there.
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {}), false);
  // The cell pushed above lists no top items; coin and money are requested through this event
  // instead.
  AccountViewParts::RaiseTopAdd({TopUIInfoType::COIN, TopUIInfoType::MONEY});
  AddEventListener(UserEventType::FB_LOGIN, engine::Bind(this, &FacebookLoginViewLogic::OnFbLogin));
  engine::Animation* anim = Animation.Get();
  // Both clips must exist before either is played, since the opening clip is meant to run on into
  // the idle one.
  if (anim && anim->GetClip(kBeginClip) && anim->GetClip(kIdleClip)) {
    anim->Play(kBeginClip);
    // The idle clip is timed by the length of the opening clip: if that lasts 0.5 seconds, idle
    // starts 0.5 seconds later. The component is fetched again inside the action because it may be
    // gone by then.
    Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "FacebookLoginView.Idle", [this](float) {
                                            if (engine::Animation* a = Animation.Get()) a->Play(kIdleClip);
                                          }),
                                          anim->GetClip(kBeginClip)->length, 1, -1);
  }
}

void FacebookLoginViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(textTitle.Get(), "Facebook_Title");
  // The coin count is passed as an argument of the localised text, so the number is not part of
  // the translation.
  LocalizedLang::SetUITextLocalization(textReward.Get(), "Facebook_Reward", std::vector<std::string>{FirstBindingCoins()});
  LocalizedLang::SetUITextLocalization(textContent.Get(), "Facebook_Content");
  LocalizedLang::SetUITextLocalization(textLogin.Get(), "Facebook_Login_Button");
}

// The view does not close here. It waits for FB_LOGIN, so a player whose login does not go through
// still has the pop-up and can press again.
void FacebookLoginViewLogic::OnClickLogin() {
  if (FacebookModel* model = Facebook()) model->FacebookEventBind(1, FacebookBindViewFrom::FBLoginView);
  AccountLogin::FacebookLoginThenBind();
}

void FacebookLoginViewLogic::OnClickClose() { PlayCloseAnimation(); }

void FacebookLoginViewLogic::OnFbLogin(int, const engine::EventData&) { PlayCloseAnimation(); }

// isCloseing is set on the first call and nothing here resets it. If the player presses close and
// FB_LOGIN arrives while the clip is running, the second call returns at once, so the clip and the
// closing action are started only once.
void FacebookLoginViewLogic::PlayCloseAnimation() {
  if (isCloseing || IsClosed()) return;
  isCloseing = true;
  engine::Animation* anim = Animation.Get();
  engine::AnimationClip* over = anim ? anim->GetClip(kOverClip) : nullptr;
  // Also taken when the Animation component itself is missing, as the clip lookup then yields
  // null.
  if (!over) {
    engine::Debug::LogWarning("FacebookLoginView: no closing clip; the view closes at once");
    CloseView();
    return;
  }
  // The mask stays up while the clip plays, so the buttons cannot be pressed on a view that is
  // already leaving. The scheduled action below must lower it again.
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  anim->Play(kOverClip);
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "FacebookLoginView.Closed", [this](float) {
                                          // The view is closed before the mask is lowered, so
                                          // touches stay blocked until the close has been
                                          // requested.
                                          CloseView();
                                          Orv::ViewManager::Instance().SetTouchMaskVisible(false);
                                        }),
                                        over->length, 1, -1);
}

void FacebookLoginViewLogic::EnterAnimation(engine::Action onComplete) { Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete)); }

void FacebookLoginViewLogic::ExitAnimation(engine::Action onComplete) { Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete)); }

// Undoes what OnEnter set up, both bar entries and the listener, before the base class does its
// own exit work.
void FacebookLoginViewLogic::OnExit() {
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  RemoveEventListener(UserEventType::FB_LOGIN);
  Orv::BaseViewLogic::OnExit();
}

void FacebookLoginViewLogic::CloseCountCallBack() { RaisePopCloseShow(); }

// ---------------------------------------------------------------- the provider choice

void ThirdLoginViewLogic::OnEnter() {
  // A view opened without data gets the defaults, an empty callback and LoadingView as its source,
  // so Data is not null once OnEnter has run.
  Data = GetViewData<ThirdLoginViewData>();
  if (!Data) Data = std::make_shared<ThirdLoginViewData>();
}

void ThirdLoginViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(textTitle.Get(), "ThirdLogin_Title");
  LocalizedLang::SetUITextLocalization(textContent.Get(), "ThirdLogin_Content");
  LocalizedLang::SetUITextLocalization(textApple.Get(), "ThirdLogin_btn_apple");
  LocalizedLang::SetUITextLocalization(textFacebook.Get(), "ThirdLogin_btn_fb");
  // This label shows the bare number, unlike the login pop-up, where the number sits inside a
  // localised sentence.
  if (engine::Text* reward = textReward.Get()) reward->set_text(FirstBindingCoins());
}

// Copies the opener's action out of Data first, because the view closes at once while the login
// may answer later. The callback then needs nothing from the view. An empty action is skipped, and
// no bind is requested here: what follows the login is up to that action.
void ThirdLoginViewLogic::OnClickApple() {
  engine::Action after = Data ? Data->loginCallback : engine::Action{};
  if (ThirdAccountManager* accounts = Accounts())
    accounts->AppleIDLogin(FacebookLoginCallback::Forever([after](const FacebookLoginData&) {
      if (after) after();
    }));
  CloseView();
}

// Works as the Apple button does, but first calls FacebookEventBind with the source the opener put
// in Data, so the event names the place the player came from.
void ThirdLoginViewLogic::OnClickFacebook() {
  engine::Action after = Data ? Data->loginCallback : engine::Action{};
  if (FacebookModel* model = Facebook()) model->FacebookEventBind(1, Data ? Data->FromView : FacebookBindViewFrom::LoadingView);
  if (ThirdAccountManager* accounts = Accounts())
    accounts->FacebookLogin(FacebookLoginCallback::Forever([after](const FacebookLoginData&) {
      if (after) after();
    }));
  CloseView();
}

void ThirdLoginViewLogic::OnClickClose() { CloseView(); }

// ---------------------------------------------------------------- the failure pop-up

void FacebookLoginFailViewLogic::Awake() { ApplyCanvasRule(); }

// Called from Awake and again from OnEnter. Repeating it does no harm: components already removed
// are not found, and on the loading scene the same layer name is set again.
void FacebookLoginFailViewLogic::ApplyCanvasRule() {
  if (MainPopManager::Instance().GetCurrentSceneType() == CurrentSceneType::LOADING) {
    if (auto* canvas = gameObject().GetComponentInParent<engine::Canvas>()) canvas->sortingLayerName = "UI";
    return;
  }
  // The raycaster works on its canvas, so it is removed before the canvas is.
  if (auto* raycaster = gameObject().GetComponent<engine::GraphicRaycaster>()) engine::DestroyImmediate(raycaster);
  if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) engine::DestroyImmediate(canvas);
}

void FacebookLoginFailViewLogic::OnEnter() {
  Data = GetViewData<FacebookLoginFailViewLogicData>();
  if (!Data) Data = std::make_shared<FacebookLoginFailViewLogicData>();
  ApplyCanvasRule();
  // The two button sets exclude each other: true shows confirm alone, false shows cancel and
  // retry.
  const bool notUpdated = Data->UnHotUpdatedTipsView;
  HomeViewParts::Show(btnCancel, !notUpdated);
  HomeViewParts::Show(btnRetry, !notUpdated);
  HomeViewParts::Show(btnConfirm, notUpdated);
}

void FacebookLoginFailViewLogic::SetLocalization(int, const engine::EventData&) {
  // A null Data counts as the ordinary failure, so the text can be set even before the data is
  // there.
  const bool notUpdated = Data && Data->UnHotUpdatedTipsView;
  LocalizedLang::SetUITextLocalization(textContent.Get(), notUpdated ? "Facebook_Binding_UnUpdatedTips" : "Facebook_Binding_Failed");
  LocalizedLang::SetUITextLocalization(textCancel.Get(), "Facebook_Cancel_Button");
  LocalizedLang::SetUITextLocalization(textRetry.Get(), "Facebook_Retry_Button");
  LocalizedLang::SetUITextLocalization(textConfirm.Get(), "Facebook_Confirm_Button");
}

void FacebookLoginFailViewLogic::OnClickCancel() {
  PlayOff();
  CloseViewAin();
}

// Confirm is the only button of the not-updated mode, and it just closes the pop-up without a new
// attempt.
void FacebookLoginFailViewLogic::OnClickConfirm() { OnClickCancel(); }

// The work sits in the action handed to CloseViewAin, and it captures nothing from the view being
// closed. If the player is already logged in, only the binding failed, so only the bind is asked
// for again; otherwise the whole login starts over.
void FacebookLoginFailViewLogic::OnClickRetry() {
  PlayOff();
  CloseViewAin(engine::Action::Forever([] {
                 FacebookModel* model = Facebook();
                 if (model && model->isFBLogin()) {
                   ServerManager::Instance().FacebookBinding();
                   return;
                 }
                 // Set before the two calls below, so that code they reach already sees the retry
                 // mark.
                 FacebookModel::ClickRetryFBLogin = true;
                 // Passes on the static source value instead of naming this pop-up, so a retry
                 // carries the source held there.
                 if (model) model->FacebookEventBind(1, FacebookModel::FacebookBindEventData_From);
                 AccountLogin::FacebookLoginThenBind();
               }),
               false);
}

void FacebookLoginFailViewLogic::EnterAnimation(engine::Action onComplete) { Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete)); }

void FacebookLoginFailViewLogic::ExitAnimation(engine::Action onComplete) { Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete)); }

void FacebookLoginFailViewLogic::CloseCountCallBack() { RaisePopCloseShow(); }

// ---------------------------------------------------------------- the log-out confirmation

void FacebookLogoutViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(textContent.Get(), "Facebook_Unbunding_Content");
  LocalizedLang::SetUITextLocalization(textCancel.Get(), "Facebook_Cancel_Button");
  LocalizedLang::SetUITextLocalization(textConfirm.Get(), "Facebook_Confirm_Button");
}

void FacebookLogoutViewLogic::OnClickCancel() {
  PlayOff();
  CloseViewAin();
}

// Starts the closing first and asks for the unbinding right away, without waiting for the view to
// finish closing.
void FacebookLogoutViewLogic::OnClickLogout() {
  PlayOff();
  CloseViewAin();
  ServerManager::Instance().FacebookUnBinding();
}

void FacebookLogoutViewLogic::EnterAnimation(engine::Action onComplete) { Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete)); }

void FacebookLogoutViewLogic::ExitAnimation(engine::Action onComplete) { Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete)); }

void FacebookLogoutViewLogic::CloseCountCallBack() { RaisePopCloseShow(); }
