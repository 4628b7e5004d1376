/*
 * Runs the title screen from loading to the start of play. OnEnter fits the background to the
 * screen and hides the buttons; LoadFinish ends the tips and scrolls the background; Reveal then
 * shows the buttons and any update or notice pop-up. A tap or a login answer leads to EnterGame,
 * which plays the intro video when it is still due and goes on to EnterLogic. entering_ and
 * entered_ let these last two run once each, since several callbacks can reach them. scale_ and
 * m_MoveY, worked out on entry, decide how far the background travels.
 */
#include "boot/LoadingMainViewLogic.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "boot/LoginVideoData.h"
#include "boot/LoginVideoLogic.h"
#include "boot/UILOGO2Logic.h"
#include "core/Display.h"
#include "core/GameConst.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "home/CurrentSceneType.h"
#include "home/GameNoticeViewLogic.h"
#include "home/MainPopManager.h"
#include "home/QuitGameAlertViewLogic.h"
#include "platform/AnalyticInit.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "platform/UserTagModel.h"
#include "player/GameDataModel.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "server/FacebookModel.h"
#include "server/ServerManager.h"
#include "server/views/AccountViews.h"
#include "story/VxStoryManager.h"
#include "town/PolygonTouchMrg.h"
#include "town/TownCamera.h"
#include "ui/AudioManager.h"
#include "ui/FitScreen.h"
#include "ui/ViewManager.h"

namespace {
constexpr float kTipSeconds = 3.0f;
constexpr float kScrollSpeed = 874.0f;  // design units per second of the background scroll
constexpr float kScrollDip = 13.0f;     // the dip before the scroll

int64_t SinceSceneLoadMs() { return static_cast<int64_t>(engine::Time::timeSinceLevelLoad() * 1000.0f); }
void ReportLoading(const char* step) { AnalyticInit::GameLoading("g_loading", step, SinceSceneLoadMs()); }

UserDataModel* Profile() { return ObjectManager::GetInstance().userDataModel.get(); }

// Built in one place so that starting and stopping the timer use the same owner and name; StopTips
// keeps no other reference to it.
Orv::ScheduleAction TipAction(LoadingMainViewLogic* self) {
  return Orv::ScheduleAction::Owned(self, "LoadingMainViewLogic.Tip", [self](float) { self->UpdateLocalized(0, {}); });
}
}  // namespace

// ---------------------------------------------------------------- opening and closing

void LoadingMainViewLogic::OnEnter() {
  // The base class sets up first; the code below only adds to it.
  LoadingViewLogic::OnEnter();
  mIsIos = engine::Device::platform() == engine::RuntimePlatform::IPhonePlayer;
  if (mIsIos) {
    if (engine::RectTransform* frame = BgSizeIos.Get()) {
      // Taken from the frame's width, and only on iOS. The block below that works out m_MoveY
      // needs it above zero, so it is skipped when the frame is missing.
      m_BaseY = frame->rect().width;
      if (engine::RectTransform* panel = BgPanelNode.Get()) {
        engine::Vector2 size = panel->sizeDelta();
        // The panel keeps its width and takes the frame's height. This has to happen before the
        // panel is measured and scaled below.
        panel->set_sizeDelta({size.x, frame->rect().height});
      }
    }
    if (engine::RectTransform* beach = shatan.Get()) beach->gameObject().SetActive(false);
  }
  if (engine::RectTransform* panel = BgPanelNode.Get()) {
    const float width = panel->rect().width;
    // Makes the panel as wide as the design area: with a design width of 750 and a panel 1500 wide
    // the scale is 0.5. A width of zero leaves scale_ as it was and avoids a division by zero.
    // ScrollTravel uses the same factor.
    if (width > 0) scale_ = static_cast<float>(Orv::Display::DesignScreenWidth) / width;
    panel->set_localScale({scale_, scale_, 1});
  }
  const float designW = static_cast<float>(Orv::Display::DesignScreenWidth);
  const float designH = static_cast<float>(Orv::Display::DesignScreenHeight);
  // Only wide screens pass: 3:4 gives 0.75 and is in, 9:16 gives about 0.56 and is out. The height
  // is tested first because it is the divisor.
  if (m_BaseY > 0 && designH > 0 && designW / designH >= 0.63f) {
    if (engine::Animation* logoAni = LogoAni.Get()) {
      if (auto* logo = dynamic_cast<engine::RectTransform*>(&logoAni->transform())) {
        // The height left beyond the logo's far edge. With a design height of 1000, the logo at
        // -200 and 300 high, 1000 - (200 + 150) = 650 is available; if 700 is needed, m_MoveY
        // becomes 50 and ScrollTravel shortens the scroll by it.
        const float available =
            designH - (std::fabs(logo->anchoredPosition().y) + std::fabs(logo->rect().height) * 0.5f);
        const float needed = m_BaseY * Orv::Display::ScreenToDesign.x;
        if (needed > available) m_MoveY = needed - available;
      }
    }
  }
  MainPopManager::Instance().currentSceneType = CurrentSceneType::LOADING;
  // The four listeners registered here are removed one by one in OnExit; one added here needs its
  // counterpart there.
  AddEventListener(UserEventType::LOADING_RANDOM_TIPS, engine::Bind(this, &LoadingMainViewLogic::EventRandomTips));
  AddEventListener(UserEventType::LOGIN_CG_END, engine::Bind(this, &LoadingMainViewLogic::OnCGExit));
  AddEventListener(UserEventType::FB_LOGIN, engine::Bind(this, &LoadingMainViewLogic::UpdateFacebookBtn));
  AddEventListener(UserEventType::VERSION_UPDATE_POP, engine::Bind(this, &LoadingMainViewLogic::EventVersionUpdate));
  // The version label names the installed build, as Settings > About does.
  if (NativeManager* native = SDKManager::Instance().nativeManager.get(); native && Version.Get()) {
    const std::string code = native->GetVersionCode();
    if (!code.empty()) Version->set_text("v" + code);
  }
  // The play button, the Facebook button and the notice stay hidden until Reveal, so the game
  // cannot be entered while loading or during the scroll.
  if (engine::GameObject* play = loginBtn.Get()) play->SetActive(false);
  if (engine::GameObject* fb = facebookBtn.Get()) fb->SetActive(false);
  if (engine::RectTransform* notice = NoticeNodePos.Get()) notice->gameObject().SetActive(false);
  // On iOS the Facebook button loses its icon, and its label moves to x = 0 to take up the free
  // space.
  if (mIsIos) {
    if (engine::GameObject* fb = facebookBtn.Get()) {
      if (engine::GameObject* image = fb->Find("Image")) image->SetActive(false);
    }
    if (engine::Text* label = lbFacebookLogin.Get()) {
      engine::Vector3 p = label->transform().localPosition();
      label->transform().set_localPosition({0, p.y, p.z});
    }
  }
  const float top = Orv::FitScreen::GetTopSafeArea();
  if (top > 0) {
    if (engine::RectTransform* notice = NoticeNodePos.Get()) {
      engine::Vector2 p = notice->anchoredPosition();
      // Moves the notice down by the height of the top safe area, so that a notch does not cover
      // it.
      notice->set_anchoredPosition({p.x, p.y - top});
    }
  }
  // Stays hidden until the first LOADING_RANDOM_TIPS event.
  if (engine::Text* tip = TipsRandomLab.Get()) tip->gameObject().SetActive(false);
  Orv::AudioManager::Instance().PlayMusic("music_loading_home_page", true, true);
}

void LoadingMainViewLogic::OnExit() {
  LoadingViewLogic::OnExit();
  RemoveEventListener(UserEventType::LOADING_RANDOM_TIPS);
  RemoveEventListener(UserEventType::LOGIN_CG_END);
  RemoveEventListener(UserEventType::FB_LOGIN);
  RemoveEventListener(UserEventType::VERSION_UPDATE_POP);
  // Also needed when the view leaves before LoadFinish has stopped the tip timer.
  StopTips();
}

// ---------------------------------------------------------------- tips

int LoadingMainViewLogic::DrawTipNumber() {
  // The setting holds the first and last tip number. "1|12" calls Range(1, 13), the upper end
  // being exclusive, and so draws 1 to 12. A single number such as "7" gives 7 each time, and a
  // missing or empty setting gives 1.
  const std::optional<std::string> range = StaticDataManager::GetInstance().getConfigConstant("Loadingtips");
  if (!range || range->empty()) return 1;
  const std::vector<std::string> ends = engine::Strings::Split(*range, '|');
  const int a = engine::Strings::ToInt(ends[0]);
  const int b = ends.size() > 1 ? engine::Strings::ToInt(ends[1]) : a;
  // A range written backwards still draws from between its ends.
  const int lo = std::min(a, b);
  const int hi = std::max(a, b);
  return engine::Random::Range(lo, hi + 1);
}

void LoadingMainViewLogic::ShowRandomTip() {
  engine::Text* tip = TipsRandomLab.Get();
  if (!tip) return;
  // The number becomes part of the text key: a drawn 4 looks up "Loadingtips4".
  tip->set_text(LocalizedLang::GetUIValueByKey("Loadingtips" + std::to_string(DrawTipNumber())));
}

void LoadingMainViewLogic::EventRandomTips(int, const engine::EventData&) {
  if (engine::Text* tip = TipsRandomLab.Get()) tip->gameObject().SetActive(true);
  Schedule(TipAction(this), kTipSeconds, -1, 0);
  // Puts up a tip at once, so the label just switched on does not wait for the timer with old
  // text.
  ShowRandomTip();
}

// Serves as the timer's step too. A new number is drawn each time, so the same tip can come up
// twice in a row.
void LoadingMainViewLogic::UpdateLocalized(int, const engine::EventData&) { ShowRandomTip(); }

void LoadingMainViewLogic::StopTips() { UnSchedule(TipAction(this)); }

// ---------------------------------------------------------------- loading finished

float LoadingMainViewLogic::MarginSum(const std::string& margins) {
  // Adds the first and third of the values split by "/": "44/0/34/0" gives 78. With fewer than
  // three values the third counts as 0, and an empty string gives 0 in total.
  const std::string text = margins.empty() ? "0/0/0/0" : margins;
  const std::vector<std::string> parts = engine::Strings::Split(text, '/');
  const float first = engine::Strings::ToFloat(parts[0]);
  const float third = parts.size() >= 3 ? engine::Strings::ToFloat(parts[2]) : 0.0f;
  return first + third;
}

// How far the panel moves so that its far end meets the screen. A panel 4000 high at scale 0.5 on
// a design height of 1334 with margins of 78 travels 2000 - 1334 - 78 = 588; an m_MoveY of 50
// leaves 538. The result can be negative for a short panel, and LoadFinish allows for that.
float LoadingMainViewLogic::ScrollTravel(float marginSum) const {
  engine::RectTransform* panel = BgPanelNode.Get();
  if (!panel) return 0;
  float travel = panel->rect().height * scale_ - static_cast<float>(Orv::Display::DesignScreenHeight) - marginSum;
  if (m_MoveY > 0) travel -= m_MoveY;
  return travel;
}

// Puts up the logo, stops the tips, fades the bar and starts the scroll, with the loading steps 6
// and 7 reported on the way. The buttons are not shown here; that is left to Reveal when the
// scroll has ended.
void LoadingMainViewLogic::LoadFinish() {
  const char* logoLayout = mIsIos ? "LoadingMainSpineLogo" : "LoadingNormalSpineNode";
  if (engine::GameObject* node = SpineNode.Get()) {
    if (engine::GameObject* tpl = Load<engine::GameObject>(logoLayout)) {
      engine::GameObject& logo = engine::Instantiate(*tpl, &node->transform());
      // The copy's local position, rotation and scale are reset, so the node alone decides where
      // the logo stands, whatever the template holds.
      logo.transform().set_localPosition({0, 0, 0});
      logo.transform().set_localRotation(engine::Quaternion::identity());
      logo.transform().set_localScale({1, 1, 1});
    }
  }
  ReportLoading("6");
  // The timer stops before the label is hidden, so no later step changes its text.
  StopTips();
  if (engine::Text* tip = TipsRandomLab.Get()) tip->gameObject().SetActive(false);
  ServerManager::Instance().GetGameNotice();
  if (::DownLoadScrollbar* bar = DownLoadScrollbar.Get()) {
    engine::CanvasGroup* group = bar->gameObject().GetComponent<engine::CanvasGroup>();
    // A bar without its own CanvasGroup is faded through the nearest one above it, which fades
    // everything else in that group too. With neither, the bar stays visible.
    if (!group) group = bar->gameObject().GetComponentInParent<engine::CanvasGroup>();
    if (group) engine::tween::DOFade(*group, 0, 0.1f);
  }
  if (engine::Animation* clouds = BgCloudAni.Get()) clouds->Play();
  if (engine::Animation* logo = LogoAni.Get()) logo->Play("UILOGO2_biaoti_over_ani");

  SDKManager& sdk = SDKManager::Instance();
  // Without a native manager the margins are an empty string, which MarginSum counts as 0.
  const float marginSum = MarginSum(sdk.nativeManager ? sdk.nativeManager->getDispalyMarginMethod() : std::string());
  ReportLoading("7");

  if (engine::RectTransform* panel = BgPanelNode.Get()) {
    // Read once, before any tween runs. Both targets are counted from it, so the dip does not
    // shift the final position.
    const float y0 = panel->localPosition().y;
    const float travel = ScrollTravel(marginSum);
    engine::tween::Sequence& seq = engine::tween::NewSequence();
    seq.Append(engine::tween::DOLocalMoveY(*panel, y0 - kScrollDip, 0.333f).SetEase(engine::tween::Ease::InSine));
    // The second move starts 13 below y0 and covers travel + 13 units at 874 per second: a travel
    // of 861 takes exactly one second. The lower limit of 0 keeps a negative travel from giving a
    // negative duration.
    engine::tween::Tweener& up = engine::tween::DOLocalMoveY(*panel, y0 + travel, std::max(0.0f, (travel + kScrollDip) / kScrollSpeed));
    const engine::AnimationCurve curve = UserCurve("LoadingBgCurve");
    // Without keys in "LoadingBgCurve" the tween keeps its default ease.
    if (!curve.keys.empty()) up.SetEase(curve);
    seq.Append(up);
    // Appended last, so the buttons appear only after both moves are over.
    seq.AppendCallback(engine::Action::Owned(this, "LoadingMainViewLogic.Reveal", [this] { Reveal(); }));
    // Ties the sequence to this view, so the tweens do not go on after it is destroyed.
    seq.SetLink(this);
  } else {
    // Without a panel there is no scroll to wait for, and skipping this call would leave the
    // screen without a play button.
    Reveal();
  }

  if (UserDataModel* profile = Profile(); profile && !profile->userDataVo.isFirstEnterMain)
    TownCamera::Instance().FocusToCharacter();
}

void LoadingMainViewLogic::FadeIn(engine::GameObject* obj, float seconds) {
  if (!obj) return;
  engine::CanvasGroup* group = obj->GetComponent<engine::CanvasGroup>();
  // An object without a CanvasGroup cannot be faded; it simply stays as visible as it is.
  if (!group) return;
  group->alpha = 0;
  engine::tween::DOFade(*group, 1, seconds);
}

// The buttons come first and the pop-ups after them, so a pop-up opens over a finished screen.
// Steps 8 and 9 frame the work in the loading report.
void LoadingMainViewLogic::Reveal() {
  ReportLoading("8");
  if (engine::Animation* logo = LogoAni.Get()) logo->Play("UILOGO2_biaoti_begin_ani");
  if (engine::GameObject* play = loginBtn.Get()) play->SetActive(true);
  if (engine::RectTransform* notice = NoticeNodePos.Get()) notice->gameObject().SetActive(true);
  if (engine::Text* label = playBtnText.Get()) label->set_text(LocalizedLang::GetUIValueByKey(LangTypeKey::Play));
  // Must come after the button is made active. FadeIn sets alpha to 0 at once, so the button does
  // not flash at full strength first.
  FadeIn(loginBtn.Get(), 0.1f);
  // The same handler answers FB_LOGIN; here it sets the button's first state.
  UpdateFacebookBtn(0, {});

  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  UserDataModel* profile = Profile();
  // A mandatory upgrade takes precedence, so the optional update pop-up is not shown together with
  // it.
  if (ServerManager::Instance().IsMandatoryUpgrade) {
    Orv::EventManager::Instance().DispatchEvent(UserEventType::MANDATORY_UPGRADE_VERSION);
    vm.ShowView("LowVersionUpgradeView", nullptr, Orv::ViewManager::ViewLayer::MESSAGE, true);
  } else if (profile && profile->isPopVersionUpdate) {
    vm.ShowView("VersionUpdateView", nullptr, Orv::ViewManager::ViewLayer::POP, true);
  }
  // Asked after the update pop-ups above, so a notice is not stacked on one that has just opened.
  // It waits for a later visit, because its version is reset only when it is shown.
  if (vm.GetOpenViewIdx() == 0 && profile && profile->IsPopNotice()) {
    profile->ResetGameNoticeVersion();
    auto data = std::make_shared<GameNoticeViewData>();
    data->openType = 0;
    vm.ShowView<GameNoticeViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
  }
  ReportLoading("9");
}

// ---------------------------------------------------------------- buttons

void LoadingMainViewLogic::UpdateFacebookBtn(int, const engine::EventData&) {
  engine::GameObject* fb = facebookBtn.Get();
  if (!fb) return;
  FacebookModel* facebook = ObjectManager::GetInstance().facebookModel.get();
  // Without a Facebook model the player counts as not logged in, and the button is shown.
  if (facebook && facebook->isFBLogin()) {
    fb->SetActive(false);
    return;
  }
  fb->SetActive(true);
  FadeIn(fb, 0.1f);
  if (engine::Text* label = lbFacebookLogin.Get())
    label->set_text(LocalizedLang::GetUIValueByKey(mIsIos ? "Facebook_Save_Progress" : "Facebook_Setting_Login"));
}

// Each path ends in EnterGame: directly for a player who is logged in, through the chooser on iOS,
// and through the Facebook answer elsewhere.
void LoadingMainViewLogic::OnClickFacebook() {
  FacebookModel* facebook = ObjectManager::GetInstance().facebookModel.get();
  if (facebook && facebook->isFBLogin()) {
    EnterGame();
    return;
  }
  if (mIsIos) {
    // The login chooser opens over the title screen; whichever login the player picks enters the game.
    auto data = std::make_shared<ThirdLoginViewData>();
    data->loginCallback = engine::Action::Owned(this, "LoadingMainViewLogic.ThirdLogin", [this] { EnterGame(); });
    data->FromView = FacebookBindViewFrom::LoadingView;
    Orv::ViewManager::Instance().ShowItem<ThirdLoginViewLogic>(data, &gameObject(), this);
    return;
  }
  if (facebook) facebook->FacebookEventBind(1, FacebookBindViewFrom::LoadingView);
  SDKManager& sdk = SDKManager::Instance();
  // Without an account manager no answer would ever arrive, so the game is entered directly.
  if (!sdk.thridAccountManager) {
    EnterGame();
    return;
  }
  sdk.thridAccountManager->FacebookLogin(
      FacebookLoginCallback::Owned(this, "LoadingMainViewLogic.FacebookAnswer", [this](const FacebookLoginData&) {
        EnterGame();
      }));
}

void LoadingMainViewLogic::OnClickNoticeBack() {
  Orv::ViewManager::Instance().ShowView<GameNoticeViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void LoadingMainViewLogic::EventVersionUpdate(int, const engine::EventData&) {}

// ---------------------------------------------------------------- entering the game

void LoadingMainViewLogic::EnterGame() {
  // The play button, the chooser and a login answer can all lead here, and the second call must
  // not start a second video. The flag is not reset in this class's entry path, so one view enters
  // once.
  if (entering_) return;
  entering_ = true;
  if (engine::GameObject* play = loginBtn.Get()) play->SetActive(false);
  if (engine::GameObject* fb = facebookBtn.Get()) fb->SetActive(false);
  if (engine::RectTransform* notice = NoticeNodePos.Get()) notice->gameObject().SetActive(false);
  if (UserTagModel* tags = ObjectManager::GetInstance().userTagModel.get()) tags->setOneLinkUserTag();
  UserDataModel* profile = Profile();
  // Runs before isFinishEnterGame is read below, so the choice between video and direct entry uses
  // the initialised data.
  if (profile) profile->InitUserData();
  if (profile && profile->userDataVo.isFinishEnterGame) {
    EnterLogic();
    return;
  }
  // Switched on only on the path that plays the video; a returning player does not see it.
  if (engine::GameObject* back = BackScreen.Get()) back->SetActive(true);
  auto data = std::make_shared<LoginVideoData>();
  data->videoFilePath = "Video/video1";
  data->audioFilePath = "music_CG_R1";
  data->subtitlesList = LoginVideoLogic::CreateSubtitleCG1();
  // Bound to this view, so the video cannot call back into a title screen that is gone.
  data->endCallback = engine::Action::Owned(this, "LoadingMainViewLogic.VideoEnd", [this] { EnterLogic(); });
  if (!Orv::ViewManager::Instance().ShowView<LoginVideoLogic>(data, Orv::ViewManager::ViewLayer::POP, false)) {
    // Without its view the video cannot end by itself; the game goes on without it.
    engine::Debug::LogError("LoadingMainViewLogic: the intro video view did not open; entering the game");
    EnterLogic();
  }
}

// The end of the video can be reported by this event and by the view's endCallback. EnterLogic
// lets only the first through.
void LoadingMainViewLogic::OnCGExit(int, const engine::EventData&) { EnterLogic(); }

void LoadingMainViewLogic::EnterLogEvent(int step) {
  // Sends an object such as {"g_enter_step":2}. Steps 1 to 4 mark how far EnterLogic has come, so
  // the last one received tells where an entry stopped.
  engine::json::Value params = engine::json::Value::object();
  params["g_enter_step"] = step;
  AnalyticInit::OnEvent("g_loading_enter", engine::json::Dump(params));
}

// Starts either the first level or the town, closes this view and then brings the server up to
// date. The order matters: the next screen is under way before the title screen goes.
void LoadingMainViewLogic::EnterLogic() {
  if (entered_) return;
  entered_ = true;
  EnterLogEvent(1);
  UserDataModel* profile = Profile();
  if (profile && profile->userDataVo.isPlayFirstStory) {
    if (engine::GameObject* townCamera = VxStoryManager::Instance().m_townCamera.Get()) townCamera->SetActive(false);
    // Covers the background while the logo runs; the logo's callback takes the mask away just
    // before the first level starts, so the two calls belong together.
    Orv::ViewManager::Instance().CreateMaskTownBackImage();
    // The callback is not bound to this view, because CloseView below ends the view while the logo
    // may still be showing. For the same reason it captures nothing and looks up the game model
    // when it runs.
    UILOGO2Logic::Show(std::make_unique<::ResLoader>(), engine::Action::Forever([] {
                         Orv::ViewManager::Instance().DeleteMaskTownBackImage();
                         if (GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get()) {
                           game->SaveFirstStageConfig();
                           game->DoPlayStageLogic();
                         }
                       }, "LoadingMainViewLogic.FirstLevel"),
                       {});
    profile->SetFinishEnterGame(true, true);
  } else {
    // With no profile, or no first story to play, the town is entered by event.
    Orv::EventManager::Instance().DispatchEvent(UserEventType::ENTER_TOWN);
  }
  EnterLogEvent(2);
  PolygonTouchMrg::Instance().InitPolygonTouch();
  ServerManager& server = ServerManager::Instance();
  // Set before the view closes and before the server calls below.
  server.isEnterGame = true;
  EnterLogEvent(3);
  // The code after this reads no member of the view, only singletons and the local profile. Keep
  // it that way, as the view is closing.
  CloseView(false);
  EnterLogEvent(4);
  // An unfinished sync is started from here. With the sync done but no login yet, the login is
  // sent and the activity mark saved; with both done nothing more is asked of the server.
  if (!server.serverModel.SyncServerFinish()) {
    server.SyncServerDataByLoadingView();
  } else if (!server.isLoginSuccess) {
    server.LoginGameGetServerData();
    if (profile) profile->SaveActivityMark();
  }
  if (SDKManager::Instance().nativeManager) SDKManager::Instance().nativeManager->SetGameAppearListener(true);
}

// ---------------------------------------------------------------- back key

bool LoadingMainViewLogic::OnBackPressed() {
  // Until start-up has finished, the key is taken without any effect, so the quit question cannot
  // appear over a half-loaded game. Both paths return true.
  if (!GameConst::isFinishInit) return true;
  auto data = std::make_shared<QuitGameAlertViewData>();
  data->content = LocalizedLang::GetUIValueByKey("exit_Context");
  data->SureBtnStr = LocalizedLang::GetUIValueByKey(LangTypeKey::Facebook_Confirm_Button);
  data->CancelBtnStr = LocalizedLang::GetUIValueByKey(LangTypeKey::Facebook_Cancel_Button);
  // Not bound to this view, so the confirm button works even if the title screen closes while the
  // question is open.
  data->SureCallback = engine::Action::Forever([] { engine::Application::Get().Quit(); }, "LoadingMainViewLogic.Quit");
  Orv::ViewManager::Instance().ShowView<QuitGameAlertViewLogic>(data, Orv::ViewManager::ViewLayer::MESSAGE, true);
  return true;
}
