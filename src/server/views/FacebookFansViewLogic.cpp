/*
 * Drives the fan page pop-up from the home icon's click to the coin chest. OnClickPage stamps the
 * time and opens the page; Update and both button handlers call NoticeReturn, which turns a change
 * of the application's paused state into a call of OnApplicationPause. On the way back that method
 * compares the clock with the stamp, then either closes the view with the reward or just clears
 * the stamp.
 */
#include "server/views/FacebookFansViewLogic.h"

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "home/MainUIViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "server/views/AccountViews.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace {
constexpr int kCoinItem = 1001;

// Runs as the closing action of the pop-up, so it takes the coin count by value and uses nothing
// of the view. The claim is made before the chest is shown. For 50 coins the chest holds the
// single entry ItemVO(1001, 50).
void OpenFanReward(int coins) {
  if (UserDataModel* user = ObjectManager::GetInstance().userDataModel.get()) user->FacebookFansClaim();
  auto box = std::make_shared<TaskView_openbox_nodeData>();
  box->RewardList = TaskView_openbox_nodeData::Plain({ItemVO(kCoinItem, coins)});
  box->boxType = 1;
  box->reportTag = InfoReportSource::FacebookFansView;
  box->starItem = {0, 0, 0};
  box->JudgeCloseShowViewCount = false;
  box->EndCallback = engine::Action::Forever([] {});
  Orv::ViewManager::Instance().ShowView<TaskView_openbox_nodeLogic>(box, Orv::ViewManager::ViewLayer::NORMAL, false);
}
}  // namespace

void FacebookFansViewLogic::OnEnter() {
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {TopUIInfoType::COIN, TopUIInfoType::MONEY, TopUIInfoType::STAR}), false);
  AccountViewParts::RaiseTopAdd({TopUIInfoType::COIN, TopUIInfoType::MONEY, TopUIInfoType::STAR});
  StaticDataManager& tables = StaticDataManager::GetInstance();
  // coinNum keeps its default of 1 when the constant is missing or std::stoi throws: "500" gives
  // 500, while "abc" or a number too large for int is logged and leaves 1.
  if (auto reward = tables.getConfigConstant("FacebookFansReward")) {
    try {
      coinNum = std::stoi(*reward);
    } catch (...) {
      engine::Debug::LogError("FacebookFansView: the constant FacebookFansReward is not a number: " + *reward);
    }
  }
  if (auto address = tables.getConfigConstant("FacebookFansURL")) url = *address;
  if (engine::Text* coin = textCoin.Get()) coin->set_text(std::to_string(coinNum));
  // Starts from the present state, so the first look does not take it for a change.
  wasPaused = engine::Application::Get().paused();
}

void FacebookFansViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(textTitle.Get(), "Facebook_Fans_Title");
  LocalizedLang::SetUITextLocalization(textContent1.Get(), "Facebook_Fans_Content1");
  LocalizedLang::SetUITextLocalization(textContent2.Get(), "Facebook_Fans_Content2");
  LocalizedLang::SetUITextLocalization(textContent3.Get(), "Facebook_Fans_Content3");
  LocalizedLang::SetUITextLocalization(textButton.Get(), "Facebook_Fans_FacebookBtn");
}

// A return not yet noticed is settled first; otherwise it would be measured against the new stamp
// and then clear it. If that return closed the view, IsClosed stops the press here. With an empty
// url no stamp is set, so no reward can follow.
void FacebookFansViewLogic::OnClickPage() {
  NoticeReturn();
  if (url.empty() || IsClosed()) return;
  // Stamped before the page opens, so the time away is counted from the press.
  clickFBBtnTime = Orv::TimeManager::GetTimeStamp(true);
  if (NativeManager* native = SDKManager::Instance().nativeManager.get()) native->OpenURL(url);
}

// The press that brings the game back from the browser may be the one on this button: the return is
// noticed first, as a phone tells of it before any touch, so the visit is paid and not lost to the close.
void FacebookFansViewLogic::OnClickClose() {
  NoticeReturn();
  if (!IsClosed()) CloseViewAin();
}

void FacebookFansViewLogic::Update() { NoticeReturn(); }

void FacebookFansViewLogic::NoticeReturn() {
  const bool paused = engine::Application::Get().paused();
  if (paused != wasPaused) {
    // Stored before the call, so each change is reported once, however many callers look in the
    // same frame.
    wasPaused = paused;
    OnApplicationPause(paused);
  }
}

void FacebookFansViewLogic::OnApplicationPause(bool paused) {
  if (paused) return;
  // A stamp of 0 means no visit is pending. The comparison is strict: a press at 100 and a return
  // at 102 gives 2 and pays nothing, while a return at 103 gives 3 and pays.
  if (clickFBBtnTime > 0 && Orv::TimeManager::GetTimeStamp(true) - clickFBBtnTime > kReturnSeconds && !IsClosed()) {
    const int coins = coinNum;
    CloseViewAin(engine::Action::Forever([coins] { OpenFanReward(coins); }), false);
  }
  // Cleared on each return, even one that came too early, so one press pays at most once and a new
  // try needs a new press.
  clickFBBtnTime = 0;
}

void FacebookFansViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void FacebookFansViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void FacebookFansViewLogic::OnExit() {
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

void FacebookFansBtnLogic::OnClickFansBtn() {
  Orv::ViewManager::Instance().ShowView<FacebookFansViewLogic>(std::make_shared<FacebookFansViewData>(),
                                                              Orv::ViewManager::ViewLayer::NORMAL, true);
}
