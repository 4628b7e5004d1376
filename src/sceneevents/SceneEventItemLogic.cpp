/*
 * Fills one entry of the event list and starts its event, paid with stars, free, or by watching an
 * advert. A tap on start checks the stars, switches to the event's town, plays the star flight and
 * ends in OpenEvent; the advert path joins at OpenEvent after the video and the town switch. Only
 * one event can be held at a time, so init hides both start buttons and both tap handlers return
 * while one is. Stars are charged in OpenEvent alone, after the model has accepted the start.
 * Delayed steps are scheduled under this entry and cleared when it is destroyed.
 */
#include "sceneevents/SceneEventItemLogic.h"

#include "boot/res/SpriteSearch.h"
#include "core/EventManager.h"
#include "engine/base/Singleton.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Strings.h"
#include "engine/ui/Outline.h"
#include "level/StarLackAlertViewLogic.h"
#include "platform/ABTestManager.h"
#include "platform/InfoReportSource.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "sceneevents/SceneEventManager.h"
#include "sceneevents/SceneEventModel.h"
#include "sceneevents/SceneEventStartViewLogic.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "ui/BaseViewLogic.h"
#include "ui/StarFlyData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {
constexpr int kEventEntryStarItem = 1002;

SceneEventModel* EventEntryModel() { return ObjectManager::GetInstance().sceneEventModel.get(); }

// Null is ignored, so a layout without one of the optional nodes needs no check at the call.
void EventEntryShow(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

// Without a model nothing counts as free, and the star price applies.
bool EventEntryFree() {
  SceneEventModel* m = EventEntryModel();
  return m && m->userSceneEventVO.FreeSceneEvent;
}

// Takes channels from 0 to 255 and divides as floats, since integer division would turn 252 / 255
// into 0 instead of about 0.99. Alpha is fixed at 1.
engine::Color EventEntryColour(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
}  // namespace

// Returns the highest star price an advert may replace, then the number of adverts per day. "3;3"
// gives {3, 3}; a text with one part, such as "5", gives {5, 3}.
std::pair<int, int> SceneEventItemLogic::AdConfig() {
  const std::string text = StaticDataManager::GetInstance().getConfigConstant("EventAdConfig", "3;3");
  const std::vector<std::string> parts = engine::Strings::Split(text, ';');
  const int most = parts.size() > 0 ? engine::Strings::ToInt(parts[0], 3) : 3;
  const int perDay = parts.size() > 1 ? engine::Strings::ToInt(parts[1], 3) : 3;
  return {most, perDay};
}

// With {3, 3} and two adverts used today, 3 - 2 = 1 is left, so an event costing 3 stars qualifies
// and one costing 4 does not. A free start rules the advert out.
bool SceneEventItemLogic::OffersAdvert(int starNums) {
  SceneEventModel* m = EventEntryModel();
  if (!m || m->userSceneEventVO.FreeSceneEvent) return false;
  const auto [most, perDay] = AdConfig();
  return perDay - m->GetTodayVideoEventNum() >= 1 && most >= starNums;
}

// An area id above 0 marks a held event. A missing model counts as none held.
bool SceneEventItemLogic::EventHeld() {
  SceneEventModel* m = EventEntryModel();
  return m && m->userSceneEventVO.CurSceneEventRestID > 0;
}

// The callback is owned by this entry and OnDestroy clears its schedule; callers rely on that when
// they capture a plain this. Each use has its own key, and the float handed over by the scheduler
// is dropped.
void SceneEventItemLogic::After(float seconds, const char* key, std::function<void()> next) {
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [next](float) { next(); }), seconds, 1,
                                        -1);
}

// Exists is asked first so that an entry destroyed during shutdown does not reach for a time
// manager that is already gone.
void SceneEventItemLogic::OnDestroy() {
  if (engine::Singleton<Orv::TimeManager>::Exists()) Orv::TimeManager::Instance().ClearSchedule(this);
}

// Must run before a tap can do anything, because both handlers return while the row is unset. The
// buff values are kept for OpenEvent, which passes them on when the event starts.
void SceneEventItemLogic::init(const ISceneEventVO& row, Orv::BaseViewLogic* parent, float buff_time,
                               float buff_prosperity, int eventlevel) {
  senceEventVO = row;
  parentLogic = engine::Handle<Orv::BaseViewLogic>(parent);
  buffTime = buff_time;
  buffProsperity = buff_prosperity;
  eventLevel = eventlevel;
  LocalizedLang::SetUITextLocalization(lbTitle.Get(), row.eventsName);
  LocalizedLang::SetUITextLocalization(lbTime1.Get(), "SCENE_EVENT_TIME_COST");
  const bool buffed = buff_time > 0;
  EventEntryShow(lbTime2.Get(), !buffed);
  EventEntryShow(lbTime3.Get(), buffed);
  // A duration of 3600 with a buff of 600 shows 3000 seconds. A buff longer than the duration is
  // cut off at 0, so no negative time appears.
  const int64_t left = int64_t{row.duration} - static_cast<int64_t>(buff_time);
  if (engine::Text* t = (buffed ? lbTime3 : lbTime2).Get()) t->set_text(Orv::TimeManager::GetSecondString(std::max<int64_t>(0, left), true));
  // Switching the node off and on sends its components through disable and enable again, once the
  // time texts have been set.
  After(0.17f, "SceneEventItemLogic.TimeNodeRefresh", [this] {
    if (engine::RectTransform* n = TimeNode.Get()) {
      n->gameObject().SetActive(false);
      n->gameObject().SetActive(true);
    }
  });

  // Amounts with the same id are added up: diamonds of 20 and 30 show as "x50". Rewards with other
  // ids have no node here and are left out.
  int prosperity = 0, diamonds = 0, coins = 0;
  for (const ItemVO& i : row.GetReward()) {
    if (i.id == 1011) prosperity += i.num;
    else if (i.id == 1004) diamonds += i.num;
    else if (i.id == 1001) coins += i.num;
  }
  struct RewardNode {
    engine::RectTransform* node;
    engine::Text* label;
    int amount;
    const char* sprite;
  };
  // Sprites are set through the parent view. With a null parent the entry still works but keeps
  // the layout's pictures.
  Orv::BaseViewLogic* holder = parent;
  for (const RewardNode& r : {RewardNode{prosperNode.Get(), lbProsperNum.Get(), prosperity, "uimain_prosperityicon1"},
                              RewardNode{moneyNode.Get(), lbMoneyNum.Get(), diamonds, "ui_commo_big_diamond"},
                              RewardNode{coinNode.Get(), lbCoinNum.Get(), coins, "ui_common_bubble_coin"}}) {
    EventEntryShow(r.node, r.amount > 0);
    if (r.amount <= 0) continue;
    if (r.label) r.label->set_text("x" + std::to_string(r.amount));
    if (r.node && holder)
      if (engine::Transform* icon = r.node->transform().Find("icon"))
        if (auto* image = icon->GetComponent<engine::Image>())
          if (const auto atlas = SpriteSearch::GetSpriteDepend(r.sprite)) holder->SetImageSprite(image, r.sprite, *atlas);
  }
  // The buff changes only the colour of this label; the number is still the sum from the row.
  if (buff_prosperity > 0 && prosperity > 0)
    if (engine::Text* t = lbProsperNum.Get()) t->color = EventEntryColour(252, 244, 23);

  const bool held = EventHeld();
  EventEntryShow(btnStart.Get(), !held);
  // Runs only when the button is shown, because the refresh ends by switching it on and would
  // bring a hidden button back.
  if (!held)
    After(0.1f, "SceneEventItemLogic.StartButtonRefresh", [this] {
      if (engine::Button* b = btnStart.Get()) {
        b->gameObject().SetActive(false);
        b->gameObject().SetActive(true);
      }
    });
  EventEntryShow(btnRequire.Get(), false);

  const auto [most, perDay] = AdConfig();
  (void)most;
  SceneEventModel* model = EventEntryModel();
  // May fall to 0 or below, but the button that carries this number is then hidden, since
  // OffersAdvert needs at least 1 left.
  const int advertsLeft = perDay - (model ? model->GetTodayVideoEventNum() : 0);
  EventEntryShow(btnVideo.Get(), !held && OffersAdvert(row.starNums));
  if (engine::Text* t = lbBtnVideoFreeNum.Get()) t->set_text(std::to_string(advertsLeft));
  LocalizedLang::SetUITextLocalization(lbBtnVideoAD.Get(), "AD");
  LocalizedLang::SetUITextLocalization(lbBtnVideoFree.Get(), "Free");
  LocalizedLang::SetUITextLocalization(lbBtnStartText.Get(), "SCENE_EVENT_StartNow");
  const bool free = EventEntryFree();
  if (free) LocalizedLang::SetUITextLocalization(lbBtnStarNum.Get(), "Free");
  else if (engine::Text* t = lbBtnStarNum.Get()) t->set_text(std::to_string(row.starNums));
  // The star beside the price stands for a star cost: a free start shows "Free" alone.
  if (engine::Transform* star = btnStart.Get() ? btnStart->transform().Find("star") : nullptr)
    star->gameObject().SetActive(!free);
  // The object name sets the start button of the level 1 entry apart from those of the other
  // entries.
  if (eventlevel == 1)
    if (engine::Button* b = btnStart.Get()) b->gameObject().set_name("btnStartEventGuide");

  // Everything after the early return below is the look of the experiment group only; a change
  // meant for both groups has to stand before it.
  const bool experiment = ABTestManager::Instance().GetEventState();
  EventEntryShow(bg_event.Get(), !experiment);
  EventEntryShow(bg_taskEvent.Get(), experiment);
  if (!experiment) return;
  if (engine::Text* t = lbTitle.Get()) {
    t->transform().set_localPosition({-182, 41, 0});
    if (engine::RectTransform* r = t->gameObject().rectTransform()) r->set_sizeDelta({356, 70});
  }
  EventEntryShow(eventTag.Get(), true);
  LocalizedLang::SetUITextLocalization(lbEventTag.Get(), "Task_Event_Type");
  if (engine::Button* b = btnStart.Get(); b && holder)
    if (auto* image = b->GetComponent<engine::Image>())
      if (const auto atlas = SpriteSearch::GetSpriteDepend("btn1")) holder->SetImageSprite(image, "btn1", *atlas);
  for (engine::Text* t : {lbBtnStartText.Get(), lbBtnStarNum.Get()})
    if (t)
      if (auto* outline = t->GetComponent<engine::Outline>()) outline->effectColor = EventEntryColour(180, 95, 54);
  // lbTime3, the label of a shortened time, is not in this list and keeps its own colour.
  for (engine::Text* t : {lbTime1.Get(), lbTime2.Get()})
    if (t) t->color = EventEntryColour(96, 160, 220);
}

// Takes no stars itself: it checks that there are enough and hands the cost on. A free start has
// cost 0, which no star count of 0 or more falls below, so it passes the check.
void SceneEventItemLogic::OnClickStarNow() {
  if (!senceEventVO || EventHeld()) return;
  const int cost = EventEntryFree() ? 0 : senceEventVO->starNums;
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items) return;
  if (items->GetItemNum(kEventEntryStarItem) < cost) {
    Orv::ViewManager::Instance().ShowView<StarLackAlertViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
    return;
  }
  const int town = TownMapCtrl::GetMapIDByAiAreaID(senceEventVO->rangeID);
  // Compared before the switch, because afterwards the current town would be the target itself. An
  // event in another town waits 1 s after the switch before the stars fly.
  const float delay = town == TownMapCtrl::GetCurTownMapID() ? 0.0f : 1.0f;
  TownModel* towns = ObjectManager::GetInstance().townModel.get();
  if (!towns) return;
  // The list may close while the town switches, so the callback holds a handle and gives up if the
  // entry is gone.
  const engine::Handle<SceneEventItemLogic> self(this);
  towns->OpenTownMapByTownID(
      town,
      [self, delay, cost] {
        SceneEventItemLogic* entry = self.Get();
        if (!entry) return;
        if (delay <= 0) entry->PlayStarAni(cost);
        else entry->After(delay, "SceneEventItemLogic.StarFlightDelay", [entry, cost] { entry->PlayStarAni(cost); });
      },
      SwitchMapSource::SceneEvent);
}

// The touch mask goes up first, so that no second tap lands in the half second before OpenEvent. A
// start refused by the model takes it down again.
void SceneEventItemLogic::PlayStarAni(int starNum) {
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  if (starNum <= 0) {
    OpenEvent(starNum, SceneEventModel::kFree);
    return;
  }
  Orv::StarFlyData fly;
  fly.StarNum = starNum;
  fly.Scale = 0.3f;
  engine::Transform* star = btnStart.Get() ? btnStart->transform().Find("star") : nullptr;
  // The stars fly to the star icon on the button, or to the button itself if it has no such child,
  // or to the origin if there is no button.
  fly.EndPos = star ? star->position() : (btnStart.Get() ? btnStart->transform().position() : engine::Vector3{});
  // The landing callback is empty on purpose of timing: the event starts from the 0.5 s schedule
  // below, whether or not the flight has ended.
  fly.OnCompleteCallback = engine::Callback<void(bool)>::Forever([](bool) {}, "SceneEventItemLogic.StarLanded");
  fly.effect_task_star_tuowei_1 = starTuoWeiMode;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOPUI_STAR_FLY, fly.ToEventData());
  After(0.5f, "SceneEventItemLogic.StarFlight", [this, starNum] { OpenEvent(starNum, SceneEventModel::kStars); });
}

// With no advert ready the player gets a tip and nothing else changes. Otherwise the event is
// opened from the callback handed to the video.
void SceneEventItemLogic::OnClickVideo() {
  if (!senceEventVO || EventHeld()) return;
  SDKManager& sdk = SDKManager::Instance();
  if (!sdk.IsRewardVideoReady()) {
    Orv::TipViewLogic::ShowNoAdFill();
    return;
  }
  const engine::Handle<SceneEventItemLogic> self(this);
  const int town = TownMapCtrl::GetMapIDByAiAreaID(senceEventVO->rangeID);
  // This callback has no owner and can outlast the entry. It therefore carries the town id by
  // value and reaches the entry only through the handle.
  sdk.ShowRewardVdeo(kAdPlacement, engine::Action::Forever([self, town] {
                       TownModel* towns = ObjectManager::GetInstance().townModel.get();
                       if (!towns) return;
                       towns->OpenTownMapByTownID(
                           town,
                           [self] {
                             SceneEventItemLogic* entry = self.Get();
                             // The day's advert count rises only after a start that succeeded, so
                             // a refused one does not use up an advert.
                             if (!entry || !entry->OpenEvent(0, SceneEventModel::kAdvert)) return;
                             if (SceneEventModel* m = EventEntryModel()) m->AddTodayVideoEventNum();
                           },
                           SwitchMapSource::SceneEvent);
                     }, "SceneEventItemLogic.VideoWatched"));
}

// Returns true only when the model has accepted the event. The buff values are cut to whole
// numbers on the way, 600.9 becoming 600.
bool SceneEventItemLogic::OpenEvent(int starNum, int costType) {
  SceneEventModel* model = EventEntryModel();
  if (!model || !senceEventVO) return false;
  // Starting comes first: a start that is refused (an event is already held) must not take the stars.
  if (!model->InitSceneEvent(*senceEventVO, static_cast<int>(buffTime), static_cast<int>(buffProsperity), eventLevel,
                             model->sceneEventViewFrom, costType)) {
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    return false;
  }
  // Free and advert starts come with 0 and skip this. UseItem follows only if ChangeItemNum did
  // not return -1.
  if (starNum > 0)
    if (ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get())
      if (items->ChangeItemNum(kEventEntryStarItem, -starNum, EItemChgReason::None) != -1)
        items->UseItem(kEventEntryStarItem, starNum, EItemChgReason::None, InfoReportSource::SceneEventUse, 0);
  SceneEventManager::Instance().InitSubEvent();
  Orv::BaseViewLogic* holder = parentLogic.Get();
  // Captures nothing, so it still works when closing the list has destroyed this entry. If the
  // list is already gone, the start view opens at once.
  auto openStart = engine::Action::Forever(
      [] {
        Orv::ViewManager::Instance().ShowView<SceneEventStartViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
      },
      "SceneEventItemLogic.OpenStartView");
  if (holder) holder->CloseViewAin(openStart, false);
  else openStart();
  return true;
}
