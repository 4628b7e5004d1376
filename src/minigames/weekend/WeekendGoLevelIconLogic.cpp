#include "minigames/weekend/WeekendGoLevelIconLogic.h"

#include <memory>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Singleton.h"
#include "engine/scene/GameObject.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopManager.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/weekend/WeekendGoLevelPreViewLogic.h"
#include "minigames/weekend/WeekendGoLevelViewLogic.h"
#include "ui/ViewManager.h"

namespace {
WeekendGoLevelModel& WeekendIconModel() { return *ObjectManager::GetInstance().weekendGoLevelModel; }
}  // namespace

// Put away (the home hides its icons under a story) the icon follows no clock; back, it shows the time
// left now at once rather than the time it was put away with until the next tick.
void WeekendGoLevelIconLogic::OnEnable() {
  Listen(true);
  if (isInit) UpdateTime(0, {});
}
void WeekendGoLevelIconLogic::OnDisable() { Listen(false); }

void WeekendGoLevelIconLogic::Listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  if (!on && !engine::Singleton<Orv::EventManager>::Exists()) return;
  const auto handler = engine::Bind(this, &WeekendGoLevelIconLogic::UpdateTime);
  if (on) Orv::EventManager::Instance().AddEventListener(UserEventType::UPDATE_TIMER, handler);
  else Orv::EventManager::Instance().RemoveEventListener(UserEventType::UPDATE_TIMER, handler);
}

void WeekendGoLevelIconLogic::SetSection(int32_t section) {
  CurSection = section;
  if (section != 0) EndTime = WeekendIconModel().SectionEndTime(section);
  const engine::Handle<engine::Image>* images[] = {&iconSection_1, &iconSection_2, &iconSection_3};
  for (int i = 0; i < 3; ++i)
    if (engine::Image* img = images[i]->Get()) img->gameObject().SetActive(CurSection == i + 1);
}

// The event is over (or gone): the icon hides and no longer follows the clock.
void WeekendGoLevelIconLogic::Hide() {
  Listen(false);
  gameObject().SetActive(false);
}

void WeekendGoLevelIconLogic::init() {
  if (isInit) return;
  isInit = true;
  SetSection(static_cast<int32_t>(WeekendIconModel().GetCurActivitySection()));
  UpdateTime(0, {});  // the count-down once, as each tick runs it
}

// The clock is held while the scene is not the home's (a level, the loading). The home can stand again
// before the arrival makes the scene the home's: a level's results, closing under the curtain, bring the
// home back, and the arrival follows them. The first frame the scene is the home's shows the time left
// now, not the time the level began with until the next tick.
void WeekendGoLevelIconLogic::Update() {
  if (heldOutsideHome_ && MainPopManager::Instance().GetCurrentSceneType() == CurrentSceneType::MAIN) UpdateTime(0, {});
}

void WeekendGoLevelIconLogic::UpdateTime(int, const engine::EventData&) {
  heldOutsideHome_ = MainPopManager::Instance().GetCurrentSceneType() != CurrentSceneType::MAIN;
  if (heldOutsideHome_) return;
  WeekendGoLevelModel& model = WeekendIconModel();
  // The shown section's end moved: the period was set up again under the icon (the server started it anew
  // with another begin, or closed it). The icon takes up the section running now and its end, so it
  // counts to what the event's screens count to; this is no section change, so no screen opens.
  if (CurSection != 0 && model.SectionEndTime(CurSection) != EndTime) {
    const int32_t running = static_cast<int32_t>(model.GetCurActivitySection());
    if (running == 0) return Hide();
    SetSection(running);
  }
  const int64_t remaining = EndTime - Orv::TimeManager::GetTimeStamp(true);
  engine::Text* time = lbTime.Get();
  if (remaining >= 0) {
    if (time) time->set_text(Orv::TimeManager::GetTimeFormatString(remaining));
    return;
  }
  if (time) time->set_text("00:00:00");
  const int32_t section = static_cast<int32_t>(model.GetCurActivitySection());
  if (section == 0) return Hide();
  SetSection(section);
  // The event's screen goes through the home pop-up queue (forced, so the visit's limit does not drop
  // it): a pop-up the queue is about to open, or a window open now, comes first, and the event's screen
  // follows when that one closes, in the queue's order, never over it. Left to the next arrival home,
  // the warm-up's gift would stay unoffered while the player is back on the home.
  MainPopCheckData request(model.CanPopWeekendGoLevelSectionView(1) ? MainPopId::WeekendGoLevel_preHot : MainPopId::WeekendGoLevel);
  request.isForcePop = true;
  MainPopManager& queue = MainPopManager::Instance();
  queue.RemoveMainPop(request.popId);  // shown earlier in this visit or not: due now
  queue.AddMainPop(request, 0);
  queue.PopShowUpdate(false);
}

void WeekendGoLevelIconLogic::OnClickWeekendGoLevelIcon() {
  if (IsMutipleTouch()) return;
  const int32_t section = static_cast<int32_t>(WeekendIconModel().GetCurActivitySection());
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  // Opened by hand, the window spends the showing the home queue holds for it: closed, it stays closed.
  if (section == 1) {
    MainPopManager::Instance().OpenedByThePlayer(MainPopId::WeekendGoLevel_preHot);
    auto data = std::make_shared<WeekendGoLevelPreViewData>();
    data->isClickOpen = true;
    views.ShowView<WeekendGoLevelPreViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
  } else if (section == 2 || section == 3) {
    MainPopManager::Instance().OpenedByThePlayer(MainPopId::WeekendGoLevel);
    auto data = std::make_shared<WeekendGoLevelViewLogicData>();
    data->isClickOpen = true;
    views.ShowView<WeekendGoLevelViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
  }
}
