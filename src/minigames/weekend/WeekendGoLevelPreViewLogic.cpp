#include "minigames/weekend/WeekendGoLevelPreViewLogic.h"

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "home/CosplayRewardViewData.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/TopUIViewLogic.h"
#include "minigames/weekend/WeekendGoLeveHelpViewLogic.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/weekend/WeekendGoLevelViewLogic.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace {

WeekendGoLevelModel& WeekendPreModel() { return *ObjectManager::GetInstance().weekendGoLevelModel; }

bool WeekendPreCounting(int32_t section) { return section == 2 || section == 3; }

}  // namespace

void WeekendGoLevelPreViewLogic::After(float seconds, const char* key, std::function<void()> next) {
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [next](float) { next(); }), seconds, 1,
                                        -1);
}

void WeekendGoLevelPreViewLogic::OnEnter() {
  WeekendGoLevelViewLogic::PushTopRequests(gameObject());
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &WeekendGoLevelPreViewLogic::UpdateTime));

  Data = GetViewData<WeekendGoLevelPreViewData>();
  if (!Data) Data = std::make_shared<WeekendGoLevelPreViewData>();
  WeekendGoLevelModel& model = WeekendPreModel();
  CurSection = static_cast<int32_t>(model.GetCurActivitySection());
  isPreHotSection = CurSection == 1;
  endTime = model.userWeekendGoLevelVO.activityTime_start_S2;
  // Marks the view as shown only: the reward is marked handed out where the chest pays it.
  After(0.5f, "WeekendGoLevelPreViewLogic.Shown", [] { WeekendPreModel().RecordPopSectionView(1, false); });

  if (!isPreHotSection)
    if (engine::Text* t = lbTime.Get())
      if (engine::Transform* box = t->transform().parent()) box->gameObject().SetActive(false);
  LocalizedLang::SetUITextLocalization(lbContent.Get(),
                                       isPreHotSection ? "WeekGoLevel_PreHotContent" : "WeekGoLevel_PreHotTips_Claim");
  After(0.5f, "WeekendGoLevelPreViewLogic.Bubble", [this] {
    engine::Image* g = gift.Get();
    if (!g) return;
    engine::Vector3 at = g->transform().position();
    at.z = 1;
    // The bubble is the window's only word on what the gift holds and nothing opens it again: it stands
    // while the window does (a tap anywhere, the help button's too, would lose it for good).
    auto data = std::make_shared<CosplayRewardViewData>(WeekendPreModel().GetPreHotRewardList(), at, false);
    engine::Transform* under = g->transform().parent();
    Orv::ViewManager::Instance().ShowItem<CosplayRewardViewLogic>(data, under ? &under->gameObject() : &gameObject(), this);
  });
  UpdateTime(0, {});
  WeekendGoLevelViewLogic::_Event(1, Data->isClickOpen);
}

void WeekendGoLevelPreViewLogic::UpdateTime(int, const engine::EventData&) {
  if (!isPreHotSection || closing_) return;
  const int64_t remaining = endTime - Orv::TimeManager::GetTimeStamp(true);
  engine::Text* time = lbTime.Get();
  if (remaining < 0) {
    if (time) time->set_text("00:00:00");
    CurSection = static_cast<int32_t>(WeekendPreModel().GetCurActivitySection());
    CloseAndHandOut();
    return;
  }
  if (time) time->set_text(Orv::TimeManager::GetTimeFormatString(remaining));
}

void WeekendGoLevelPreViewLogic::OnClickClose() { CloseAndHandOut(); }

void WeekendGoLevelPreViewLogic::CloseAndHandOut() {
  if (closing_) return;
  closing_ = true;
  // The hand-out outlives this view; it takes the section the view closed in and where the gift was.
  const bool handOut = WeekendPreCounting(CurSection);
  handingOut_ = handOut;
  engine::Vector3 from{};
  if (engine::Image* g = gift.Get()) from = g->transform().position();
  CloseViewAin(engine::Action::Forever([handOut, from] {
                 if (handOut) HandOutReward(from);
               }, "WeekendGoLevelPreViewLogic.Closed"),
               false);
}

void WeekendGoLevelPreViewLogic::HandOutReward(engine::Vector3 from) {
  // Its chest is still to come back (withdrawn unseen): it hands the reward out then, not a second time.
  if (WeekendGoLevelViewLogic::Owed(1, 0)) return;
  WeekendGoLevelViewLogic::_RewardEvent(1);
  // The reward is marked handed out as the chest pays.
  WeekendGoLevelViewLogic::OpenRewardChest(WeekendPreModel().GetPreHotRewardList(), from,
                                           [] { WeekendPreModel().RecordPopSectionView(1, true); }, false, 1, 0,
                                           [] { WeekendPreModel().RecordPopSectionView(1, true); });
}

void WeekendGoLevelPreViewLogic::OnClickHelp() {
  Orv::ViewManager::Instance().ShowView<WeekendGoLeveHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void WeekendGoLevelPreViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(lbTitle.Get(), "WeekGoLevel_Title");
  LocalizedLang::SetUITextLocalization(lbPreHotTips.Get(), "WeekGoLevel_PreHotTips");
}

void WeekendGoLevelPreViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void WeekendGoLevelPreViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}

void WeekendGoLevelPreViewLogic::CloseCountCallBack() {
  // After the warm-up the main view that follows the gift's chest hands the home queue on. A close that
  // hands nothing out (the back key) has no such follower: the queue goes on from here, or its due
  // pop-ups would wait for whatever window the player opens and closes next.
  if (!WeekendPreCounting(CurSection) || !handingOut_)
    Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

void WeekendGoLevelPreViewLogic::OnExit() {
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}
