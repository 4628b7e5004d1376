/*
 * Decides which pop-up the home opens by itself, and when. EnterUpdatePopList asks CheckPopIdValue
 * about the places of the order list and stores what is due through AddMainPop; PopShowUpdate
 * takes the first due place, and PopShowView opens it at once or starts a wait that the player's
 * tap can end. OpenPopView builds the view's data and saves its showing marks. popDic holds the
 * visit's entries, popNum counts its openings, and isCanPop is false while a wait or a withdrawal
 * runs; a path that abandons an opening has to put these back.
 */
#include "home/MainPopManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "activities/ActivityUserDataModel.h"
#include "activities/CommonActivityGiftBaseModel.h"
#include "activities/CommonDiamondGiftModel.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonPropGiftModel.h"
#include "activities/CommonGiftViewLogic.h"
#include "activities/CommonStrategyGiftDiamondModel.h"
#include "activities/CommonStrategyGiftViewLogic.h"
#include "activities/IceGiftViewLogic.h"
#include "activities/CommonStrategyGiftGoldModel.h"
#include "activities/FurnitureGiftViewData.h"
#include "activities/FurnitureModel.h"
#include "activities/IceBreakerGiftModel.h"
#include "activities/MailModel.h"
#include "boot/HotViewData.h"
#include "boot/HotViewLogic.h"
#include "boot/UILOGO2Logic.h"
#include "boot/VersionUpdateViewData.h"
#include "boot/VersionUpdateViewLogic.h"
#include "challenge/ChallengeLevelModel.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/input/Input.h"
#include "engine/scene/Layout.h"
#include "engine/text/Strings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInputModule.h"
#include "home/MainPopFirstMoment.h"
#include "home/MainPopAutoBoardOrderVO.h"
#include "home/MainPopModel.h"
#include "home/MainPopWaitClickThrough.h"
#include "home/OfflineIncomeViewLogic.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/diceboard/RichmanViewData.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/NativeManager.h"
#include "platform/PermissionViews.h"
#include "platform/PushNoticeModel.h"
#include "platform/SDKManager.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/UserDataModel.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/NpcManager.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/ExchangeDoubleViewData.h"
#include "seasonevents/ExchangeFurnitureViewData.h"
#include "seasonevents/ExchangeLeafGiftViewData.h"
#include "seasonevents/NoviceExchangeViewData.h"
#include "seasonevents/PuzzlePassModel.h"
#include "seasonevents/SignInViewLogic.h"
#include "server/FacebookModel.h"
#include "shop/PiggyBankModel.h"
#include "shop/PiggyBankShowViewData.h"
#include "shop/UserADDataModel.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/TaskViewData.h"
#include "tasks/panel/TaskViewLogic.h"
#include "ui/BaseViewLogic.h"
#include "ui/CommonAlertViewLogic.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"
#include "ui/ViewRegistry.h"

using Id = MainPopId;
using Layer = Orv::ViewManager::ViewLayer;

// The built-in order, used when the table has no rows. An earlier place wins over a later one. An
// id that is missing from the order in use is not chosen, even when it is queued.
const std::vector<MainPopId> MainPopManager::popOrder{
    Id::REMOVE_ADS_LimitedGift, Id::REMOVE_ADS, Id::VERSION_UPDATE, Id::HOT_REWARD, Id::FBBindFail, Id::PUSH_NOTICE,
    Id::SIGN, Id::DINING_CAR, Id::WeekendGoLevel_preHot, Id::WeekendGoLevel, Id::OFFLINEINCOME, Id::EXCHANGE,
    Id::FURNITURE, Id::RANKING, Id::ICE_GIFT, Id::PIG_BANK, Id::COMMON_GOLD_GIFT, Id::COMMON_DIAMOND_GIFT,
    Id::COMMON_PROP_GIFT, Id::COMMON_MIXTURE_GIFT, Id::WHEEL, Id::RATE, Id::FBLoginView, Id::TASK, Id::BOOMING,
    Id::PUZZLE_VIEW, Id::PREFERENTIAL_GIFT_GEM, Id::PREFERENTIAL_GIFT_GOLD, Id::CHALLENGE_LEVEL,
    Id::Challenge_Unlock_Stage, Id::EXCHANGE_FURNITURE, Id::EXCHANGE_DOUBLE, Id::EXCHANGE_LEAF, Id::PRIVACY_NOTICE,
    Id::TAKEAWAY, Id::SLOTMACHINE, Id::RICHMAN};

namespace {

ObjectManager& Models() { return ObjectManager::GetInstance(); }

// While one of these holds, the queue opens nothing and IsShowPopOver does not report the end.
// OnDelayedPop asks again after the wait, as a story or guide may have begun meanwhile.
bool StoryOrGuideOrRecipe() {
  return VxStoryManager::Instance().isStorying || GuideManager::Instance().HasOpenGuide ||
         GuideManager::Instance().IsPlayGuide() || CookBookManager::Instance().IsHaveCompleteCookBook();
}

// Reads the showing sign that Mark saves: below 1 means already shown today, 1 never shown, and
// more than 1 shown on an earlier day.
int Sign(Id id) { return Models().mainPopModel->CheckPopSign(static_cast<int32_t>(id)); }
void Mark(Id id) { Models().mainPopModel->SavePopSign(static_cast<int32_t>(id)); }
int32_t Stage() { return Models().gameDataModel->GetStageId(GameCSVType::MainLine); }

// Opens a registered view by its layout. Each opening is also noted
// ("MainPopManager.OpenPopView(<view>,<detail>)"), so that tests read what the queue asked for.
void OpenNamed(const std::string& view, const std::string& detail, Layer layer, bool animate,
               std::shared_ptr<Orv::ViewData> data = nullptr) {
  // Noted before the lookup, so the note is there even when the view turns out not to be
  // registered.
  Orv::CallTrace::Record("MainPopManager.OpenPopView(" + view + (detail.empty() ? "" : "," + detail) + ")");
  const Orv::ViewTypeInfo* info = Orv::ViewRegistry::Find(view);
  // Nothing opens in this case, yet the caller is not told: OpenPopView still returns true, and
  // the entry counts as shown.
  if (!info || info->prefabName.empty()) {
    engine::Debug::LogError("MainPopManager: no registered view " + view + " to open");
    return;
  }
  Orv::ViewManager::Instance().ShowView(info->prefabName, std::move(data), layer, animate, {});
}

std::string State(const MainPopCheckData& d) { return "state=" + std::to_string(d.state); }

// Null for an id that is not one of these six. CheckPopIdValue uses the result without a test, so
// its gift cases and this switch must list the same ids.
CommonActivityGiftBaseModel* GiftModel(Id id) {
  switch (id) {
    case Id::COMMON_GOLD_GIFT: return Models().commonGoldGiftModel.get();
    case Id::COMMON_DIAMOND_GIFT: return Models().commonDiamondGiftModel.get();
    case Id::COMMON_PROP_GIFT: return Models().commonPropGiftModel.get();
    case Id::COMMON_MIXTURE_GIFT: return Models().commonMixtureGiftModel.get();
    case Id::PREFERENTIAL_GIFT_GEM: return Models().commonStrategyGiftDiamondModel.get();
    case Id::PREFERENTIAL_GIFT_GOLD: return Models().commonStrategyGiftGoldModel.get();
    default: return nullptr;
  }
}

}  // namespace

MainPopManager& MainPopManager::Instance() { return engine::Singleton<MainPopManager>::Instance(); }

void MainPopManager::InitAutoBoardOrderConfig() {
  Orv::CallTrace::Record("MainPopManager.InitAutoBoardOrderConfig");
  // The list is rebuilt from nothing, so a second call does not double the places.
  m_PopOrderList.clear();
  const auto& rows = StaticDataManager::GetInstance().autoBoardOrderList.list;
  // Table rows replace the built-in order as a whole and are not merged with it. In the fallback
  // the screen is 0, which lets a place show in any scene.
  if (!rows.empty()) {
    for (const auto& row : rows) m_PopOrderList.push_back({static_cast<MainPopId>(row.BoardId), row.Screen});
    return;
  }
  for (MainPopId id : popOrder) m_PopOrderList.push_back({id, 0});
}

// Puts a request in the queue, or merges it into the entry its id already has. One id has one
// entry, so a repeated ordinary request does not make a pop-up due twice. The param is kept just
// for a new entry.
void MainPopManager::AddMainPop(const MainPopCheckData& popData, int32_t param) {
  const MainPopId key = popData.popId;
  MainPopData* entry = popDic.get(key);
  if (entry && popData.isForcePop) {
    // A forced request of a new kind makes the pop-up due once more. An entry with showNum 0 and
    // mark DEFALUT goes to 1 on a forced TIME request; a second TIME request finds the mark equal
    // and adds nothing.
    if (popData.popType != entry->stateMark) {
      entry->showNum += 1;
      entry->stateMark = popData.popType;
    }
    MainPopCheckData& stored = entry->popData;
    // The first requester's values win: a field is filled only while it still holds its unset
    // value, -1 for other and 0 for the strategy numbers.
    if (stored.other == -1) stored.other = popData.other;
    stored.isForcePop = true;
    if (stored.strategyGroupIdx == 0) stored.strategyGroupIdx = popData.strategyGroupIdx;
    if (stored.strategyOpenIdx == 0) stored.strategyOpenIdx = popData.strategyOpenIdx;
    if (stored.strategyPopCount == 0) stored.strategyPopCount = popData.strategyPopCount;
    if (stored.strategyStageNum == 0) stored.strategyStageNum = popData.strategyStageNum;
  }
  if (entry) {
    // A strictly smaller index replaces the whole stored request, the fields merged above
    // included; with both at the default 0 the stored one stays. showNum and stateMark are not
    // touched, so a replacement does not make a spent entry due again.
    if (popData.replaceIdx < entry->popData.replaceIdx) {
      entry->popData = popData;
    } else {
      engine::Debug::Log("MainPopManager: " + MainPopIdName(key) + " already queued, showNum " +
                         std::to_string(entry->showNum));
    }
    return;
  }
  MainPopData created;
  created.popId = key;
  created.param = param;
  created.popData = popData;
  created.showNum = 1;
  created.stateMark = popData.popType;
  popDic[key] = created;
}

void MainPopManager::RemoveMainPop(MainPopId popId) { popDic.erase(popId); }

// Takes one showing off the entry when the player opened the window by hand, stopping at 0, so the
// queue does not open the same window again for that request.
void MainPopManager::OpenedByThePlayer(MainPopId popId) {
  if (MainPopData* entry = popDic.get(popId)) entry->showNum = std::max(0, entry->showNum - 1);
  // The events the queue shows once a day count the player's own opening as today's showing, so a
  // later visit of the day does not bring back the window the player has seen and closed.
  switch (popId) {
    case Id::DINING_CAR:
    case Id::TAKEAWAY:
    case Id::RICHMAN:
    case Id::SLOTMACHINE: Mark(popId); break;
    // The wheel keeps its day in its own model, the one CheckPopIdValue asks through
    // TodayIsAutoPoped, and not in the sign table.
    case Id::WHEEL: Models().wheelModel->SaveWheelViewAutoPopDayID(); break;
    default: break;
  }
}

// PopShowView returns true just when it has retired an entry over the visit's limit, which sets
// showNum to 0. The next round therefore finds another id or None, and the loop ends.
void MainPopManager::PopShowUpdate(bool isDelay) {
  for (;;) {
    const MainPopId id = PopShowUpdatePopId();
    if (id == MainPopId::None) return;
    if (!PopShowView(id, isDelay)) return;
  }
}

// In the challenge scene a place needs screen 2, elsewhere 1; 0 passes in both. A place with
// another value does not show at all.
bool MainPopManager::_CheckScreenByData(const MainPopOrderData* data) const {
  if (!data || data->popId == MainPopId::None) return false;
  if (data->screen == 0) return true;
  if (GameConst::GAME_SCENE == GameSceneType::ChallengeScene) return data->screen == 2;
  return data->screen == 1;
}

// The order list decides and not the dictionary: the first place that is queued, fits the scene
// and is still due wins. The visit's limit is not looked at here; PopShowView applies it.
MainPopId MainPopManager::PopShowUpdatePopId() const {
  for (const MainPopOrderData& place : m_PopOrderList) {
    const MainPopData* entry = popDic.get(place.popId);
    if (entry && _CheckScreenByData(&place) && entry->showNum >= 1) return place.popId;
  }
  return MainPopId::None;
}

// A pop-up the queue opens comes while the player may be at work on the home: in its first moment,
// before it has come in, a tap is the home's, never the pop-up's (MainPopFirstMoment). The views it
// opened are what that moment looks through.
void MainPopManager::OpenUnseen(const MainPopCheckData& request) {
  // The views standing before the opening are remembered, and the difference afterwards is what
  // this pop-up opened. The result can be empty, for example when the opener made just a native
  // request.
  const std::vector<engine::Handle<Orv::BaseViewLogic>> before = Orv::ViewManager::Instance().GetViewLogicList();
  if (!OpenPopView(request)) return;
  std::vector<engine::Handle<Orv::BaseViewLogic>> opened;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (h.Get() && std::find(before.begin(), before.end(), h) == before.end()) opened.push_back(h);
  MainPopFirstMoment::Start(request.popId, std::move(opened));
}

void MainPopManager::WithdrawUnseenPopUp(MainPopId popId, const std::vector<engine::Handle<Orv::BaseViewLogic>>& views) {
  // Its close asks for the next pop-up: this one does not come again before the tap has been served.
  const bool couldPop = isCanPop;
  // The old value is put back and not simply true, since the withdrawal may happen while the queue
  // is closed for another reason.
  isCanPop = false;
  // Closed from the last opened to the first, so a view that came on top goes before the one
  // beneath it.
  for (size_t i = views.size(); i-- > 0;)
    if (Orv::BaseViewLogic* view = views[i].Get(); view && !view->IsClosed()) view->CloseView();
  isCanPop = couldPop;
  Orv::ViewManager::Instance().SetTouchMaskVisible(false);  // its opening held it
  // Gives back what the opening took, the entry's showing and the place in the visit's count:
  // showNum 1 went to 0 and returns to 1. The entry may be gone if the visit has ended.
  if (MainPopData* entry = popDic.get(popId)) entry->showNum += 1;
  popNum = std::max(0, popNum - 1);
}

// Polls until the windows the tap opened are closed, then asks the queue again. The poll holds the
// id and looks the entry up each time, because a pointer would not outlive a cleared dictionary.
void MainPopManager::AskAgainOnceTheTappedWindowsClose(MainPopId popId) {
  Orv::TimeManager::Instance().PollUntil(nullptr, "MainPopManager.AskAgainAfterTheTap", kAskAgainPoll, kAskAgainPoll, [popId] {
    MainPopManager& queue = Instance();
    const MainPopData* entry = queue.popDic.get(popId);
    // Nothing is left to wait for: the entry is gone, was served by the player's own opening, or
    // the home is no longer the scene. Returning true ends the poll.
    if (!entry || entry->showNum < 1 || queue.currentSceneType != CurrentSceneType::MAIN) return true;
    if (!Orv::ViewManager::Exists()) return true;
    if (Orv::ViewManager::Instance().GetOpenViewIdx() > 0 || !queue.isCanPop) return false;
    // This asks for the first due place in order, which need not be the pop-up that was withdrawn.
    queue.PopShowUpdate(false);
    return true;
  });
}

// Tries to open one pop-up. The result does not say whether it opened: true means this entry was
// retired and the caller should try the next, false means stop for now, be it opened, waiting or
// refused.
bool MainPopManager::PopShowView(MainPopId id, bool isDelay) {
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  // A refusal here leaves the entry as it is, so it stays due for the next time the queue is
  // asked.
  if (!isCanPop || !CanPop || vm.GetOpenViewIdx() > 0 || currentSceneType != CurrentSceneType::MAIN ||
      StoryOrGuideOrRecipe())
    return false;
  // A toast answering the player's press (the rating's store link) is read first: its close asks again.
  // So is the rating's mail question, which outlives the rating: its close asks again.
  if (Orv::TipViewLogic::OneHoldsThePopUps() || Orv::CommonAlertViewLogic::OneHoldsThePopUps()) return false;
  ChallengeLevelModel& challenge = *Models().challengeLevelModel;
  // A newly opened challenge goes before the chosen pop-up and takes this turn. It is not counted
  // in popNum, and the chosen entry stays due. The flag is cleared first, so the preview comes
  // once.
  if (challenge.ChallengeIsNewOpen) {
    challenge.ChallengeIsNewOpen = false;
    Mark(MainPopId::CHALLENGE_LEVEL);
    OpenNamed("ChallengePreviewViewLogic", "", Layer::POP, true);
    return false;
  }
  MainPopData* entry = popDic.get(id);
  if (!entry) return false;
  // With popNum at 0, 1 or 2 an ordinary pop-up may open; at 3 it is retired for the visit. Forced
  // pop-ups skip this test but still raise popNum, so they use up places of the ordinary ones.
  if (!entry->popData.isForcePop && popNum > 2) {
    entry->showNum = 0;
    return true;
  }
  // Asked for at once (an event list that has just come in, a window's close) while the player's finger is
  // on the screen: the press is the player's, on its way to a button, and a pop-up opened under it would
  // take the tap or lose it. The pop-up stays due and is asked for again once the press is over, when the
  // window that press opened (if any) holds it until its close.
  if (!isDelay && engine::Input::PressHeld()) {
    AskAgainAfterThePress();
    return false;
  }
  // Counted before the pop-up is open, on both paths. Whoever gives the opening up later, in the
  // wait or in the first moment, has to take this back.
  ++popNum;
  if (!isDelay) {
    entry->showNum = std::max(0, entry->showNum - 1);
    OpenUnseen(entry->popData);
    return false;
  }
  // From here to the end of the wait isCanPop is false, and PressGoesToTheTown and GiveUpTheWait
  // read that as a wait being on. The mask is locked on so that another view's animation cannot
  // lift it; both ways out unlock it before they hide it.
  isCanPop = false;
  vm.SetCanTouchMaskOff(false);
  vm.SetTouchMaskVisible(true);
  // The blocker's click belongs to the button beneath it: see GiveUpTheWait.
  if (engine::GameObject* mask = vm.GetTouchMaskObject(); mask && !mask->GetComponent<MainPopWaitClickThrough>())
    mask->AddComponent<MainPopWaitClickThrough>();
  // So is the back key: the wait ends and the key reaches the home screen (the quit question).
  vm.SetBackKeyOverTouchMask([] { return MainPopManager::Instance().GiveUpTheWait(); });
  // The entry's showNum is not lowered yet: that happens in OnDelayedPop, so a wait given up
  // leaves the pop-up due. The request is passed as a copy and outlives the entry.
  WaitForThePlayer(entry->popData, kWaitSeconds);
  return false;
}

// The wait is the player's moment of the home: while a scene change's curtain still holds the input (it
// opens over the home after the arrival), a tap could never reach a button, so the moment starts afresh
// once the screen takes touches again. A press that landed on the curtain was the player already at
// work: the wait ends then as a tap on the blocker ends it (the pop-up stays due), and the home is the
// player's, not a window that would stand where the press was meant to go.
// A press still down (or let go in this very frame, its click not yet delivered) is the player at work
// too: the pop-up never opens under a finger, and the moment starts afresh once the press is over.
namespace {
// UI input switched off on every event system there is (a curtain over a scene change).
bool InputHeld() { return !engine::EventSystem::All().empty() && !engine::EventSystem::current(); }
}  // namespace

// Schedules one round of the wait. A full round lasts kWaitSeconds; a round of 0.1 s is a poll
// after the input was found held, which held tells apart by its shorter length. kWaitSeconds must
// therefore stay above 0.1.
void MainPopManager::WaitForThePlayer(MainPopCheckData request, float seconds) {
  Orv::TimeManager::Instance().Schedule(this,
                                        Orv::ScheduleAction::Forever(
                                            [this, request, held = seconds < kWaitSeconds](float) {
                                              // Suppose a full round ends with a finger down: 0.1
                                              // s rounds follow until it is lifted, then a new
                                              // full round begins, and if that one ends with no
                                              // press the pop-up opens. A press taken by the
                                              // curtain ends the wait instead.
                                              if (InputHeld() || engine::Input::PressHeldOrEnding()) WaitForThePlayer(request, 0.1f);
                                              else if (held && UILOGO2Logic::TookAPress()) GiveUpTheWait();
                                              else if (held) WaitForThePlayer(request, kWaitSeconds);
                                              else OnDelayedPop(request);
                                            },
                                            "MainPopManager.Delay"),
                                        seconds, 0, 0);
}

// Once the finger is up the queue is asked afresh and the refused pop-up is not opened directly,
// so the conditions are tested again and a window opened by that press holds the queue back.
void MainPopManager::AskAgainAfterThePress() {
  Orv::TimeManager::Instance().PollUntil(this, "MainPopManager.AfterThePress", kAskAgainPoll, kAskAgainPoll, [this] {
    if (engine::Input::PressHeld()) return false;
    PopShowUpdate(false);
    return true;
  });
}

void MainPopManager::OnDelayedPop(MainPopCheckData request) {
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  // The lock comes off before the mask is hidden, and both happen before the test below, since the
  // refusing path must free the screen too.
  vm.SetCanTouchMaskOff(true);
  vm.SetTouchMaskVisible(false);
  MainPopData* entry = popDic.get(request.popId);
  // A pop-up that opened meanwhile by another road (an event's icon, a feature's own screen, a town tap
  // taken during the wait) or a view that holds the queue keeps the stage: this one stays due (uncounted) and is asked for again when that view's close raises
  // MAIN_POP_CLOSE_SHOW, so two pop-ups never open over each other.
  if (vm.GetOpenViewIdx() > 0 || !CanPop || StoryOrGuideOrRecipe()) {
    // The place taken in PopShowView is given back, while showNum was not lowered yet and needs no
    // repair.
    popNum = std::max(0, popNum - 1);
    isCanPop = true;
    return;
  }
  // The entry may have gone meanwhile (the visit ended); the captured request still opens, as asked.
  if (entry) entry->showNum = std::max(0, entry->showNum - 1);
  OpenUnseen(request);
  // Opened again just after the views are up, so an event raised during the opening cannot start a
  // second pop-up.
  isCanPop = true;
}

// Tells whether a press during the wait is meant for the town beneath the interface. That holds
// when the pointer is on the wait's blocker and the raycast finds no other interface object there;
// without a wait, pointer data or a mask the answer is false.
bool MainPopManager::PressGoesToTheTown(int pointerId) const {
  if (isCanPop) return false;
  engine::EventSystem* es = engine::EventSystem::current();
  engine::GameObject* mask = Orv::ViewManager::Instance().GetTouchMaskObject();
  const engine::PointerEventData* d = es ? es->inputModule().GetLastPointerEventData(pointerId) : nullptr;
  if (!d || !mask || d->pointerEnter.Get() != mask) return false;
  std::vector<engine::RaycastResult> hits;
  es->RaycastAll(*d, hits);
  // Any hit besides the mask, such as a button under it, means the press belongs to the interface.
  for (const engine::RaycastResult& hit : hits)
    if (hit.gameObject.Get() && hit.gameObject.Get() != mask) return false;
  return true;
}

// Ends a running wait without opening anything; the result says whether there was one to end. The
// entry was not charged yet, so it is still due, and just the visit's count is taken back.
bool MainPopManager::GiveUpTheWait() {
  if (isCanPop) return false;
  // The timer goes first, or it would still fire and open the pop-up the player has just waved
  // off.
  Orv::TimeManager::Instance().ClearSchedule(this);
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  vm.SetCanTouchMaskOff(true);
  vm.SetTouchMaskVisible(false);
  popNum = std::max(0, popNum - 1);
  isCanPop = true;
  return true;
}

namespace {
// The view each pop-up opens that a button of the home opens too (the event icons, Tasks, the piggy).
const char* ViewOf(MainPopId id) {
  // Pop-ups that are not listed give null, and ServeWhatThePlayerOpened then leaves their entries
  // alone.
  switch (id) {
    case Id::TASK: return "TaskViewLogic";
    case Id::WHEEL: return "WheelViewLogic";
    case Id::DINING_CAR: return "DiningCarViewLogic";
    case Id::WeekendGoLevel_preHot: return "WeekendGoLevelPreViewLogic";
    case Id::WeekendGoLevel: return "WeekendGoLevelViewLogic";
    case Id::TAKEAWAY: return "TakeawayViewLogic";
    case Id::RICHMAN: return "RichmanViewLogic";
    case Id::SLOTMACHINE: return "SlotMachineViewLogic";
    case Id::PIG_BANK: return "PiggyBankShowViewLogic";
    case Id::SIGN: return "SignInViewLogic";
    default: return nullptr;
  }
}

// Whether a view opened from the layout is open now.
bool IsOpen(const std::string& layout) {
  // "Prefab/Home/MainMenuCatalogView" gives "MainMenuCatalogView", matched as
  // "MainMenuCatalogView(Clone)", the name an instantiated layout carries. A path without a slash
  // or an extension works too: rfind's npos plus 1 is 0, and substr up to npos keeps the whole
  // string.
  std::string bare = layout.substr(layout.rfind('/') + 1);  // "<folder>/<name>.<ext>" -> "<name>"
  bare = bare.substr(0, bare.rfind('.'));
  const std::string clone = bare + "(Clone)";
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
    const Orv::BaseViewLogic* view = h.Get();
    if (view && !view->IsClosed() && view->gameObject().name() == clone) return true;
  }
  return false;
}
}  // namespace

// Runs after a tap has withdrawn a pop-up and reached the button. If the wheel was withdrawn, its
// showNum went back from 0 to 1; when the tapped button opened the wheel itself, this takes it to
// 0 again and the window does not come twice.
void MainPopManager::ServeWhatThePlayerOpened() {
  for (auto& [id, entry] : popDic) {
    if (entry.showNum < 1) continue;
    const char* name = ViewOf(id);
    const Orv::ViewTypeInfo* info = name ? Orv::ViewRegistry::Find(name) : nullptr;
    if (info && !info->prefabName.empty() && IsOpen(info->prefabName)) entry.showNum -= 1;
  }
}

// Tells whether the queue has nothing more to bring in this visit; an empty dictionary gives true
// unless a story, guide or recipe is on.
bool MainPopManager::IsShowPopOver() const {
  if (StoryOrGuideOrRecipe()) return false;
  for (const auto& [id, entry] : popDic) {
    // A forced entry waits as long as it has a showing left. An ordinary one is judged by the
    // visit's count alone, with the same bound of three as in PopShowView.
    const bool pending = entry.popData.isForcePop ? entry.showNum >= 1 : popNum <= 2;
    if (pending) return false;
  }
  return true;
}

// Ends the visit: entries, limits and holds start afresh on the next one. isCanPop is left alone,
// because a wait still running sets it back itself when it ends.
void MainPopManager::ExitUpdatePopList() {
  Orv::CallTrace::Record("MainPopManager.ExitUpdatePopList");
  popDic.clear();
  if (MainPopModel* model = Models().mainPopModel.get()) model->MarkPopClear();
  CanPop = true;
  popNum = 0;
}

void MainPopManager::PopGuide() {
  MailModel* mail = Models().mailModel.get();
  if (!mail || mail->getIMailVOList(true).empty()) return;  // the list holds valid mails only
  Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION,
                                              static_cast<int>(GuideNewFunctionType::Mail));
}

// ---- refresh passes

void MainPopManager::EnterUpdatePopList() {
  const std::vector<MainPopOrderData> places = m_PopOrderList;  // a condition may queue into the list's ids
  for (const MainPopOrderData& place : places) {
    // Conditions are evaluated in table order. An id already queued goes through AddMainPop's
    // merge, so running this pass again does not add showings for ordinary requests.
    MainPopCheckData request = CheckPopIdValue(place.popId, MainPopType::DEFALUT);
    if (request.popId != MainPopId::None) AddMainPop(request, 0);
  }
}

void MainPopManager::UpdateTimePopList() {
  MainPopCheckData request = CheckPopIdValue(MainPopId::RANKING, MainPopType::DEFALUT);
  if (request.popId != MainPopId::None && request.popType == MainPopType::TIME) {
    request.isForcePop = true;
    AddMainPop(request, 0);
  }
}

bool MainPopManager::IsQueuedForIce() const {
  const SpecialGiftModel& ice = *ObjectManager::GetInstance().specialGiftModel;
  return popDic.contains(MainPopId::ICE_GIFT) && ice.GetIceCanOpen() && !ice.GetIceGiftOpenState();
}

// Updates both strategy groups and stamps their queued pop-ups with group and stage number. It may
// run twice in one pass: _AddStrategyPopData fills only fields that are still 0, so what the first
// run set stays. A group with nothing queued has its pop information updated instead.
void MainPopManager::RunStrategyGroups() {
  ActivityUserDataModel& groups = *Models().activityUserDataModel;
  for (int32_t group : {1, 2}) {
    groups.UpdateGroupOpenInfo(group);
    bool anyQueued = false;
    for (int id : groups.GetGroupDataMainPopIdList(group)) {
      if (MainPopData* entry = popDic.get(static_cast<MainPopId>(id))) {
        _AddStrategyPopData(*entry, group);
        anyQueued = true;
      }
    }
    if (!anyQueued) groups.UpdateGroupPopInfo(group);
  }
}

// Settles whether the ice gift will get one of the visit's three places before the strategy groups
// choose theirs, and corrects that choice if it proves wrong. It reads popDic, so the conditions
// must have been queued before.
void MainPopManager::EnterUpdatePreferentialGiftPopList() {
  ActivityUserDataModel& groups = *Models().activityUserDataModel;
  groups.UpdateGroupOpenDataList();
  groups.CheckIsNextDayUpdate();
  bool iceMarked = false;
  if (IsQueuedForIce()) {
    int seen = 0;
    for (const MainPopOrderData& place : m_PopOrderList) {
      if (!popDic.contains(place.popId)) continue;
      if (place.popId == MainPopId::ICE_GIFT) {
        groups.AddGroupIceGiftUpdateMark();
        iceMarked = true;
        break;
      }
      // The ice gift is marked when at most two queued places stand before it. With two ahead,
      // seen is 2 when it is reached and it is marked; with three ahead the loop stops at 3
      // without a mark.
      if (++seen >= 3) break;
    }
  }
  RunStrategyGroups();
  // The places are counted a second time after the groups have run; without a mark there is
  // nothing to correct.
  if (!iceMarked || !IsQueuedForIce()) return;
  int count = 0;
  for (const MainPopOrderData& place : m_PopOrderList) {
    if (!popDic.contains(place.popId)) continue;
    // Still among the first three, so the mark was right and the groups' result stands.
    if (place.popId == MainPopId::ICE_GIFT && count < 3) return;
    // With three places before it the count is 3 at the ice gift and becomes 4 here: it has fallen
    // out of the first three. The mark is removed and the groups run again without it.
    if (++count >= 4) {
      groups.RemoveGroupIceGiftUpdateMark();
      RunStrategyGroups();
      return;
    }
  }
}

void MainPopManager::_AddStrategyPopData(MainPopData& popData, int32_t groupIdx) {
  MainPopCheckData& stored = popData.popData;
  if (groupIdx > 0 && stored.strategyGroupIdx == 0) stored.strategyGroupIdx = groupIdx;
  if (stored.strategyStageNum == 0)
    stored.strategyStageNum = Models().activityUserDataModel->GetNextPopStageNum(groupIdx);
}

// Must run before the opener copies d.state into the view's data, since it may change the state to
// 4. It works on OpenPopView's own copy, so the queued entry keeps its state. A request outside
// any group is left as it is.
void MainPopManager::_UpdateStrategyPopData(MainPopCheckData& popData) {
  if (popData.strategyGroupIdx < 1) return;
  Models().activityUserDataModel->UpdateRecordData(popData.strategyGroupIdx, popData.strategyOpenIdx,
                                                   popData.strategyPopCount, popData.strategyStageNum);
  // State 4 replaces the state found by the condition once the group has an open index or at least
  // one pop; with both at 0 the earlier state goes on to the view.
  if (popData.strategyOpenIdx > 0 || popData.strategyPopCount >= 1) popData.state = 4;
}

// ---- conditions

MainPopCheckData MainPopManager::CheckPopIdValue(MainPopId popId, MainPopType) {
  // Answers with a request whose popId is None when the pop-up is not due; callers must test that
  // before using other fields, as some cases set the state regardless. The kind passed in is not
  // used.
  ObjectManager& m = Models();
  MainPopCheckData r;
  auto due = [&](bool on) {
    if (on) r.popId = popId;
  };
  // Due when not shown today, with state 1 unless it was never shown.
  auto dueBySign = [&](bool open) {
    // Sign 1 gives state 0, sign 3 gives state 1, and sign 0 means not due today, whatever the
    // feature says.
    const int sign = Sign(popId);
    if (sign >= 1 && open) {
      r.popId = popId;
      if (sign != 1) r.state = 1;
    }
  };
  switch (popId) {
    case Id::SIGN: dueBySign(SignInViewLogic::CheckPopSignIn()); break;
    case Id::ICE_GIFT: {
      const SpecialGiftModel& ice = *m.specialGiftModel;
      const int sign = Sign(popId);
      // Unlike the others, the ice gift is also due on a day it was already shown, as long as its
      // open state is not set; the sign is then 0 and the state 1.
      if (ice.GetIceCanOpen() && (!ice.GetIceGiftOpenState() || sign >= 1)) {
        r.popId = popId;
        if (sign != 1) r.state = 1;
      }
      break;
    }
    case Id::PIG_BANK: {
      PiggyBankModel& pig = *m.piggyBankModel;
      if (!pig.judgePiggyBankOpen()) break;
      const int sign = Sign(popId);
      if (sign >= 1) {
        r.popId = popId;
        // Shown today already, but the piggy bank may ask for one more showing. The opener clears
        // that request through SetAutoOpenView, so it is good for a single pop-up.
        if (sign != 1) r.state = 1;
      } else if (pig.AutoOpenView()) {
        r.popId = popId;
        r.state = 1;
      }
      break;
    }
    case Id::PUSH_NOTICE: due(m.pushNoticeModel->CheckPushNoticeVisible()); break;
    case Id::RATE: {
      UserDataModel& user = *m.userDataModel;
      NativeManager* native = SDKManager::Instance().nativeManager.get();
      int32_t interval = 10;
      const std::string text = StaticDataManager::GetInstance().getConfigConstant("ScoreConfig", "");
      // A missing or unreadable setting gives 10; the value is set again after a failed parse, so
      // the result does not depend on what the parser left in it.
      if (!text.empty() && !engine::Strings::TryParse(text, interval)) interval = 10;
      // The rating comes only if no pop-up has been counted in this visit when the condition runs.
      // With the last rating at stage 20 and an interval of 10 it is due from stage 30; the opener
      // saves the current stage as the new base.
      due(popNum == 0 && !user.isRated() && ConditionCtrl::GetConditionById(9) && native &&
          native->IsNetAvailable() && !user.GetRateIsShield() && Stage() >= user.GetOpenRateLevel() + interval);
      break;
    }
    case Id::HOT_REWARD: due(HotViewLogic::CheckHotUpdateDone()); break;
    case Id::EXCHANGE: {
      const ExchangeModel& ex = *m.exchangeModel;
      // Status 1 or 2 needs the open event and the day's sign. Status 3 with its gold not yet
      // settled is due by itself, so it can come again on the same day.
      due((ex.CheckOpen() && Sign(popId) >= 1 && (ex.GetStatus() == 1 || ex.GetStatus() == 2)) ||
          (ex.GetStatus() == 3 && !ex.GetExchangeGoldStatus()));
      break;
    }
    case Id::WHEEL: due(m.wheelModel->judgeWheelIsOpen() && !m.wheelModel->TodayIsAutoPoped()); break;
    case Id::REMOVE_ADS: due(m.userADDataModel->JudgeIsPopRemoveAdsBoard()); break;
    case Id::FURNITURE: dueBySign(m.furnitureModel->JudgeFurnitureSysIsOpen()); break;
    case Id::COMMON_GOLD_GIFT:
    case Id::COMMON_DIAMOND_GIFT:
    case Id::COMMON_PROP_GIFT:
    case Id::COMMON_MIXTURE_GIFT:
    case Id::PREFERENTIAL_GIFT_GEM:
    case Id::PREFERENTIAL_GIFT_GOLD: dueBySign(GiftModel(popId)->JudgeCommonGiftSysOpen(0)); break;
    case Id::VERSION_UPDATE: due(m.userDataModel->userDataVo.isVersionUpdate); break;
    case Id::OFFLINEINCOME: due(NpcManager::Instance().OffineProsperity > 0); break;
    case Id::FBBindFail: due(m.facebookModel->popFbBindFailView); break;
    case Id::FBLoginView: due(m.facebookModel->JudgePopFacebookLogin()); break;
    case Id::WeekendGoLevel_preHot: {
      const WeekendGoLevelModel& w = *m.weekendGoLevelModel;
      // The same test on section 1 is required here and ruled out in the WeekendGoLevel case, so
      // the two pop-ups are not due together.
      due(w.GetCurActivitySection() != WeekendGoLevelSection::Section_pastDue && w.CanPopWeekendGoLevelSectionView(1));
      break;
    }
    case Id::WeekendGoLevel: {
      const WeekendGoLevelModel& w = *m.weekendGoLevelModel;
      const int32_t s = static_cast<int32_t>(w.GetCurActivitySection());
      const std::vector<int32_t>* claimed = w.SectionClaims(s);
      // A section without a claims list has no goals to show, so the request stays None.
      if (!claimed) break;
      // Goals must remain unclaimed in the section, and there must be a reason to come: a reward
      // ready to claim, a view not shown yet, or a section that may still pop.
      due(claimed->size() < WeekendGoLevelModel::kGoalsPerSection && !w.CanPopWeekendGoLevelSectionView(1) &&
          (w.GetUnClaimSectionReward(s) >= 0 || !w.hasPopWeekendGolevelView || w.CanPopWeekendGoLevelSectionView(s)));
      break;
    }
    case Id::DINING_CAR: dueBySign(m.diningCarModel->CheckOpen()); break;
    // This case just calls the model and leaves the request at None, so the refresh pass itself
    // queues nothing for it.
    case Id::PUZZLE_VIEW: m.puzzlePassModel->OpenPuzzlePassActivityLogic(); break;
    case Id::EXCHANGE_LEAF:
      due(Sign(popId) >= 1 && m.exchangeModel->CheckLeafGiftOpen());
      // Forced when due, so the visit's limit does not retire it. Its kind stays DEFALUT, and a
      // repeated pass therefore adds no showing.
      r.isForcePop = r.popId != Id::None;
      break;
    case Id::TAKEAWAY: dueBySign(m.takeawayModel->CheckOpen()); break;
    case Id::REMOVE_ADS_LimitedGift: due(m.userADDataModel->CanPopLimitedNoAdsView(false)); break;
    case Id::RICHMAN: dueBySign(m.richmanModel->CheckOpen()); break;
    case Id::PRIVACY_NOTICE:
      due(m.pushNoticeModel->CheckADPrivacyVisible(m.mainPopModel->GetPopLevelSign(static_cast<int32_t>(popId))));
      break;
    case Id::CHALLENGE_LEVEL:
      dueBySign(m.challengeLevelModel->GetChallengeOpenState() && m.challengeLevelModel->ChallengeLevelIsOpen());
      break;
    case Id::Challenge_Unlock_Stage:
      due(m.challengeLevelModel->IsUnlockStep());
      // Set even when the pop-up is not due; it does no harm, since a request without an id is
      // dropped.
      r.state = 1;
      break;
    case Id::SLOTMACHINE: dueBySign(m.slotMachineModel->CheckOpen()); break;
    default: break;
  }
  return r;
}

// ---- openers

bool MainPopManager::OpenPopView(MainPopCheckData d) {
  // Takes the request by value, so the strategy step can change its state. True lets OpenUnseen
  // start the first moment; false means nothing was opened, and no blocker is laid.
  ObjectManager& m = Models();
  const Id id = d.popId;
  switch (id) {
    case Id::SIGN: OpenNamed("SignInViewLogic", "", Layer::POP, true); return true;
    case Id::ICE_GIFT:
      _UpdateStrategyPopData(d);
      {
        auto data = std::make_shared<IceGiftViewData>();
        data->state = d.state;
        OpenNamed("IceGiftViewLogic", State(d), Layer::NORMAL, true, data);
      }
      return true;
    case Id::PIG_BANK:
      _UpdateStrategyPopData(d);
      m.piggyBankModel->SetAutoOpenView(false);
      {
        auto data = std::make_shared<PiggyBankShowViewData>();
        data->state = d.state;
        OpenNamed("PiggyBankShowViewLogic", State(d), Layer::NORMAL, true, data);
      }
      return true;
    case Id::PUSH_NOTICE:
      m.pushNoticeModel->SetPopShowNum(1);
      m.pushNoticeModel->SetPopPassStageNum(true, 1);
      {
        auto data = std::make_shared<PushNoticeViewData>();
        data->isAutoPop = true;  // its close hands the queue on
        OpenNamed("PushNoticeViewLogic", "isAutoPop=True", Layer::POP, true, data);
      }
      return true;
    case Id::RATE: {
      NativeManager* native = SDKManager::Instance().nativeManager.get();
      // Tested again because the connection may have gone since the condition ran. Returning
      // before the stage is saved keeps the old base for the next rating.
      if (!native || !native->IsNetAvailable()) return false;
      m.userDataModel->SetOpenRateLevel(Stage());
      OpenNamed("FiveStarViewLogic", "", Layer::POP, true);
      return true;
    }
    case Id::HOT_REWARD:
      OpenNamed("HotViewLogic", "", Layer::NORMAL, true, std::make_shared<HotViewData>(engine::Action{}, true, true, nullptr));
      return true;
    case Id::EXCHANGE:
      // A request with other set to 1 does not use up the day's showing. The view's own state is
      // fixed at 2, whatever the request's state is.
      if (d.other != 1) Mark(id);
      if (d.state == 0) m.exchangeModel->SetOpenNum(1);
      m.userDataModel->SetExchangeLevel(Stage());
      OpenNamed("NoviceExchangeViewLogic", "state=2", Layer::NORMAL, true, [] {
        auto data = std::make_shared<NoviceExchangeViewData>();
        data->state = 2;
        return data;
      }());
      return true;
    case Id::TASK: {
      // Opened through the view's own Show and not by OpenNamed, so no opening note of the queue
      // is recorded here.
      auto data = std::make_shared<TaskViewData>();
      data->isPlayGiftBarParticle = true;
      TaskViewLogic::Show(data);
      return true;
    }
    case Id::WHEEL:
      m.wheelModel->showWheelView();
      m.wheelModel->SaveWheelViewAutoPopDayID();
      return true;
    case Id::REMOVE_ADS: OpenNamed("RemoveADsViewLogic", "", Layer::POP, true); return true;
    case Id::FURNITURE:
      Mark(id);
      {
        auto data = std::make_shared<FurnitureGiftViewData>();
        data->state = d.state;
        OpenNamed("FurnitureGiftViewLogic", State(d), Layer::NORMAL, true, data);
      }
      return true;
    case Id::COMMON_GOLD_GIFT:
    case Id::COMMON_DIAMOND_GIFT:
    case Id::COMMON_MIXTURE_GIFT:
    case Id::COMMON_PROP_GIFT:
      // The prop gift is the one of these four that takes no strategy record; its state comes
      // straight from the condition.
      if (id != Id::COMMON_PROP_GIFT) _UpdateStrategyPopData(d);
      Mark(id);
      {
        auto data = std::make_shared<CommonGiftViewData>();
        data->dataModel = GiftModel(id);
        data->state = d.state;
        OpenNamed("CommonGiftViewLogic", MainPopIdName(id) + "," + State(d), Layer::NORMAL, true, data);
      }
      return true;
    case Id::VERSION_UPDATE:
      m.userDataModel->SetVersionUpdateReward(false);
      VersionUpdateViewLogic::VersionUpdateReward = true;
      OpenNamed("VersionUpdateViewLogic", "isReward=True", Layer::NORMAL, true, std::make_shared<VersionUpdateViewData>(true));
      return true;
    case Id::OFFLINEINCOME:
      OpenNamed("OfflineIncomeViewLogic", "ProsperityValue=" + std::to_string(NpcManager::Instance().OffineProsperity),
                Layer::POP, true,
                std::make_shared<OfflineIncomeViewData>(static_cast<int>(NpcManager::Instance().OffineProsperity)));
      return true;
    case Id::FBBindFail:
      // The condition reads this same flag. It is tested again here and cleared after the opening,
      // so one failed binding is shown once.
      if (!m.facebookModel->popFbBindFailView) return false;
      OpenNamed("FacebookLoginFailViewLogic", "", Layer::POP, true);
      m.facebookModel->popFbBindFailView = false;
      return true;
    case Id::FBLoginView: m.facebookModel->AutoPopFacebookLoginView(); return true;
    case Id::WeekendGoLevel_preHot:
      // Queued behind another window, the warm-up's gift may have been handed out meanwhile (its own
      // view was that window): shown again, its close would pay it twice.
      if (!m.weekendGoLevelModel->CanPopWeekendGoLevelSectionView(1)) return false;
      OpenNamed("WeekendGoLevelPreViewLogic", "", Layer::NORMAL, true);
      return true;
    case Id::WeekendGoLevel: OpenNamed("WeekendGoLevelViewLogic", "", Layer::NORMAL, true); return true;
    case Id::DINING_CAR:
      Mark(id);
      {
        auto data = std::make_shared<DiningCarViewData>();
        data->state = d.state;
        // -1 is the unset value; the view data then keeps its own default show type.
        if (d.other != -1) data->showType = static_cast<DiningCarViewShowType>(d.other);
        OpenNamed("DiningCarViewLogic", State(d) + (d.other != -1 ? ",showType=" + std::to_string(d.other) : ""),
                  Layer::NORMAL, true, data);
      }
      return true;
    case Id::PUZZLE_VIEW: m.puzzlePassModel->ShowPuzzlePassView(); return true;
    case Id::PREFERENTIAL_GIFT_GEM:
    case Id::PREFERENTIAL_GIFT_GOLD:
      _UpdateStrategyPopData(d);
      Mark(id);
      {
        auto data = std::make_shared<CommonStrategyGiftViewData>();
        data->dataModel = GiftModel(id);
        data->state = d.state;
        OpenNamed("CommonStrategyGiftViewLogic", MainPopIdName(id) + "," + State(d), Layer::NORMAL, true, data);
      }
      return true;
    case Id::EXCHANGE_FURNITURE: {
      auto data = std::make_shared<ExchangeFurnitureViewData>();
      data->state = 2;
      OpenNamed("ExchangeFurnitureViewLogic", "state=2", Layer::NORMAL, true, data);
      return true;
    }
    case Id::EXCHANGE_DOUBLE: {
      auto data = std::make_shared<ExchangeDoubleViewData>();
      data->state = 2;
      OpenNamed("ExchangeDoubleViewLogic", "state=2", Layer::NORMAL, true, data);
      return true;
    }
    case Id::EXCHANGE_LEAF: {
      auto data = std::make_shared<ExchangeLeafGiftViewData>();
      data->state = 2;
      OpenNamed("ExchangeLeafGiftViewLogic", "state=2", Layer::NORMAL, true, data);
      return true;
    }
    case Id::TAKEAWAY:
      Mark(id);
      {
        auto data = std::make_shared<TakeawayViewData>();
        data->state = d.state;
        OpenNamed("TakeawayViewLogic", State(d), Layer::NORMAL, true, data);
      }
      return true;
    case Id::REMOVE_ADS_LimitedGift: OpenNamed("RemoveADsGiftViewLogic", "", Layer::POP, true); return true;
    case Id::RICHMAN:
      Mark(id);
      {
        auto data = std::make_shared<RichmanViewData>();
        data->state = d.state;
        OpenNamed("RichmanViewLogic", State(d), Layer::NORMAL, true, data);
      }
      return true;
    case Id::PRIVACY_NOTICE:
      // With a reward the game's own view comes first and the stage is saved for the next check.
      // Without one the platform is asked directly; no view opens, and the first moment then
      // starts with an empty list.
      if (m.pushNoticeModel->HasADPrivacyReward()) {
        auto data = std::make_shared<PrivacyTrackViewData>();
        data->isAutoPop = true;
        OpenNamed("PrivacyTrackViewLogic", "isAutoPop=True", Layer::POP, true, data);
        m.mainPopModel->SavePopLevelSign(static_cast<int32_t>(id));
      } else if (NativeManager* native = SDKManager::Instance().nativeManager.get()) {
        native->RequestPrivacyTrack();
      }
      return true;
    case Id::CHALLENGE_LEVEL:
      Mark(id);
      OpenNamed("ChallengePreviewViewLogic", "", Layer::POP, true);
      return true;
    case Id::Challenge_Unlock_Stage: OpenNamed("ChallengeUnlockStageViewLogic", "", Layer::POP, true); return true;
    case Id::SLOTMACHINE:
      Mark(id);
      // Opened without the opening animation, unlike the other views OpenNamed shows here, and
      // without a state.
      OpenNamed("SlotMachineViewLogic", "", Layer::NORMAL, false);
      return true;
    default: return false;
  }
}
