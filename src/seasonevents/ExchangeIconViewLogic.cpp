/*
 * Drives the event's home icon from the exchange model. Each timer event first moves the model's
 * phase on and then redraws the count-down and the red point, so the text matches the phase just
 * reached. Pieces won in levels are taken from the model once in init and passed through two
 * delayed steps to the collect animation. isCollectAnim hides the red point meanwhile, and
 * isPlayCollect keeps a second animation from starting.
 */
#include "seasonevents/ExchangeIconViewLogic.h"

#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "home/MainPopManager.h"
#include "shop/OfferViewSupport.h"
#include "engine/text/Strings.h"
#include "player/LocalizedLang.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/NoviceExchangeViewLogic.h"
#include "ui/ViewManager.h"

namespace {

ExchangeModel& ExchangeIconModel() { return *ObjectManager::GetInstance().exchangeModel; }

}  // namespace

void ExchangeIconViewLogic::init() {
  UpdateCountTimeShow();
  ExchangeModel& model = ExchangeIconModel();
  const int pending = model.GetExchangeCollectNum();
  // With nothing won there is no animation, and the red point stays as UpdateCountTimeShow has
  // just set it.
  if (pending < 1) return;
  SetRedState(true);
  // The count is zeroed before the delay and travels in the lambda, so an icon built again in the
  // meantime finds 0 and does not replay it.
  model.SetExchangeCollectNum(0, true);
  OfferViewSupport::After(*this, kCollectDelay, "ExchangeIcon.Collect", [this, pending] { PlayCollectAnim(pending); });
}

void ExchangeIconViewLogic::OnEnable() {
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &ExchangeIconViewLogic::OnUpdateTime));
  if (following) OnUpdateTime(0, {});  // back from being put away: the phase and time left now, as the next tick reads them
}

void ExchangeIconViewLogic::OnDisable() { RemoveEventListener(UserEventType::UPDATE_TIMER); }

// The delayed collect steps capture this icon, so the schedules registered under it are cleared
// when it goes away.
void ExchangeIconViewLogic::OnDestroy() { Orv::TimeManager::Instance().ClearSchedule(Orv::ScheduleTarget(this)); }

void ExchangeIconViewLogic::UpdateCountTimeShow() {
  // Passes the current flag back in: the red point is worked out anew on each tick without ending
  // a pending collect animation.
  SetRedState(isCollectAnim);
  ExchangeModel& model = ExchangeIconModel();
  const NoviceExchangeVO& run = model.GetExchangeVo();
  if (run.activityState == 1) {
    const INoviceExchangeVO* row = model.GetExchangeConfig();
    if (!row) return;
    // Opened at 1000 with a running time of 600, the icon shows 400 at time 1200. At exactly 0 it
    // still draws; below 0 the last text stays.
    const int64_t remaining = run.openTime + row->continuousTime() - Orv::TimeManager::GetTimeStamp(true);
    if (remaining < 0) return;
    const std::string shown = TimeUtils::GetTimeFormat(remaining);
    if (engine::Text* t = CountTimeText.Get()) t->text = shown;
  } else if (run.activityState == 2) {
    if (engine::Text* t = CountTimeText.Get()) t->text = LocalizedLang::GetUIValueByKey(ExchangeModel::kExchangeDoneKey);
  } else {
    gameObject().SetActive(false);
  }
}

void ExchangeIconViewLogic::SetRedState(bool state) {
  isCollectAnim = state;
  ExchangeModel& model = ExchangeIconModel();
  const int32_t s = model.GetStatus();
  // Even an affordable skin shows no point while a collect animation is due or outside phases 1
  // and 2.
  const bool shown = !state && model.CheckRedPoint() && (s == 1 || s == 2);
  if (engine::GameObject* red = RedImg.Get()) red->SetActive(shown);
}

void ExchangeIconViewLogic::OnUpdateTime(int, const engine::EventData&) {
  ExchangeIconModel().UpdateStatus();
  UpdateCountTimeShow();
}

void ExchangeIconViewLogic::OnClickIcon() {
  if (IsMutipleTouch()) return;
  auto data = std::make_shared<NoviceExchangeViewData>();
  data->state = 1;
  // Opened by hand, the window spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::EXCHANGE);
  Orv::ViewManager::Instance().ShowView<NoviceExchangeViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void ExchangeIconViewLogic::PlayCollectAnim(int num) {
  if (!ExchangeIconModel().CheckOpen() || isPlayCollect) return;
  isPlayCollect = true;
  SetRedState(true);
  // Counted from init, the effect appears after 0.27 + 0.5 = 0.77 seconds.
  OfferViewSupport::After(*this, kCollectShowDelay, "ExchangeIcon.CollectShow", [this, num] {
    engine::Animation* fx = Anim.Get();
    if (fx) fx->gameObject().SetActive(true);
    if (engine::Text* t = CollectNumText.Get()) t->text = std::to_string(num);
    if (const engine::AnimationClip* clip = fx ? fx->GetClip("ui_effect_collect_ani") : nullptr) {
      fx->Play("ui_effect_collect_ani");
      // The clip's own length times the clean-up: the red point is worked out again, the effect is
      // hidden and the next animation may start.
      OfferViewSupport::After(*this, clip->length, "ExchangeIcon.CollectDone", [this] {
        SetRedState(false);
        if (engine::Animation* a = Anim.Get()) a->gameObject().SetActive(false);
        isPlayCollect = false;
      });
    }
    if (engine::Animation* scale = CollectAnim.Get()) scale->Play("ExchangeIconView_scale_ani");
  });
}
