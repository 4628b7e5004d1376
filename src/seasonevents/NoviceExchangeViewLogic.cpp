/*
 * Runs the exchange event's main view, from entry through the countdown to the several ways out.
 * OnEnter takes the model and its config row, registers listeners, and then brings the pointer up
 * to date before the list and the progress bar are drawn from it. Timer events refresh the model's
 * state and the countdown. Closing goes through CloseAnimated or CloseNow, which share the
 * closing_ flag so that one of them runs once, and OnExit undoes the registrations. The isPopNext
 * flag decides whether the home pop-up queue is told to go on afterwards.
 */
#include "seasonevents/NoviceExchangeViewLogic.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "boot/UILOGO2Logic.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "seasonevents/ExchangeHelpViewLogic.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/NoviceExchangeItem.h"
#include "town/TownSlotManager.h"
#include "ui/CommonAlertViewData.h"
#include "ui/CommonAlertViewLogic.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace {

void ExchangeViewText(const engine::Handle<engine::Text>& h, const std::string& text) {
  if (engine::Text* t = h.Get()) t->text = text;
}

void ExchangeViewShow(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}

int ExchangeViewOwned(int item) { return ObjectManager::GetInstance().itemDataModel->GetItemNum(item, false); }

int ExchangeViewInt(const std::string& text) {
  int32_t v = 0;
  engine::Strings::TryParse(text, v);
  return v;
}

}  // namespace

const std::vector<TopUIInfoType> NoviceExchangeViewLogic::TopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY,
                                                                    TopUIInfoType::COLLECTION};
const std::vector<std::pair<TopUIInfoType, int>> NoviceExchangeViewLogic::topUIInfoTypeData = {{TopUIInfoType::COIN, 0},
                                                                                               {TopUIInfoType::MONEY, 0}};

// Sends one analytics event whose keys depend on dotType; the meaning of type and the parameters
// changes with it. For example (kCloseKind, 2, 3) sends g_close_type 2 and g_end_schedule 3. An
// unknown kind still sends the event, with no keys.
void NoviceExchangeViewLogic::EventDotMethod(int dotType, int type, int parameter1, int parameter2) {
  engine::json::Value keys = engine::json::Value::object();
  switch (dotType) {
    case kOpenKind: keys["g_open_type"] = type; break;
    case kCloseKind:
      keys["g_close_type"] = type;
      keys["g_end_schedule"] = parameter1;
      break;
    case kEnterLevelKind: keys["g_enter_level"] = type; break;
    // Type 1 reports a traded skin's position and type 0 a progress box's number, both counted
    // from one; the pointer goes along in either case.
    case kRewardKind:
      if (type == 1) keys["g_reward_skin"] = parameter1;
      if (type == 0) keys["g_reward_stage_id"] = parameter1;
      keys["g_reward_skin_num"] = parameter2;
      break;
    case kGiftKind: {
      // Here type selects the key and parameter1 is its value; a type outside 0 to 3 adds no key.
      static const char* const kGiftKeys[] = {"g_gift_num", "g_gift_preview", "g_gift_open", "g_gift_close"};
      if (type >= 0 && type < 4) keys[kGiftKeys[type]] = parameter1;
      break;
    }
    case kPreviewOpenKind: keys["g_preview_type_open"] = type; break;
    case kPreviewCloseKind: keys["g_preview_type_close"] = type; break;
    default: break;
  }
  AnalyticInit::OnEvent("g_ExchangeSkin", engine::json::Dump(keys));
}

// Falls back to 0 while the model has not been taken, which happens in OnEnter.
int NoviceExchangeViewLogic::ExchangeIndex() const { return exchangeModel ? exchangeModel->GetExchangeVo().exchangeIndex : 0; }

// The order matters: the model comes first, since the config row, the reports and the drawing
// depend on it. The config row may be null, and the methods that need it test for that themselves.
void NoviceExchangeViewLogic::OnEnter() {
  Data = GetViewData<NoviceExchangeViewData>();
  // Opened without data, the view reports the default state 1.
  if (!Data) Data = std::make_shared<NoviceExchangeViewData>();
  exchangeModel = ObjectManager::GetInstance().exchangeModel.get();
  exchangeModel->reachCondition = 2;
  exchangeModel->isFirstOpen = false;
  exchangeModel->OpenFurnitureGift();
  exchangeConfig = exchangeModel->GetExchangeConfig();
  EventDotMethod(kOpenKind, Data->state);

  // Each listener and button handler added here has its removal in OnExit; a new one needs both.
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &NoviceExchangeViewLogic::OnUpdateTime));
  AddEventListener(CustomEvent::EventTypeVal::CloseTaskView, engine::Bind(this, &NoviceExchangeViewLogic::CloseSelf));
  AddEventListener(CustomEvent::EventTypeVal::ExchangeUpdateView, engine::Bind(this, &NoviceExchangeViewLogic::UpdateItemShow));
  AddEventListener(CustomEvent::EventTypeVal::ExchangePreviewCloseMainActivity,
                   engine::Bind(this, &NoviceExchangeViewLogic::EventPreviewClose));
  // This view's object is the key under which OnExit pops both bars again.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), true);
  engine::EventData::List added;
  // Each entry becomes a two-part list of type and amount.
  for (const auto& [type, amount] : topUIInfoTypeData) added.push_back(engine::EventData::List{static_cast<int>(type), amount});
  DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  if (engine::Button* b = HelpBtn.Get()) b->onClick.AddListener(engine::Bind(this, &NoviceExchangeViewLogic::OnClickHelp));
  if (engine::Button* b = CloseBtn.Get()) b->onClick.AddListener(engine::Bind(this, &NoviceExchangeViewLogic::OnClickClose));
  if (engine::Button* b = LookBtn.Get()) b->onClick.AddListener(engine::Bind(this, &NoviceExchangeViewLogic::OnClickLook));
  if (engine::Button* b = GoBtn.Get()) b->onClick.AddListener(engine::Bind(this, &NoviceExchangeViewLogic::OnClickGo));
  // Set once the registrations are done, so OnExit knows there is something to undo.
  entered_ = true;

  // InitData may move the pointer, so it has to run before the list is scrolled and the bar is
  // filled from it.
  InitData();
  InitView();
  UpdateListItem();
  InitRewardProgress();
  UpdateCountTimeShow();
}

// Moves the pointer past skins the player already owns, including ones not traded here. The
// pointer is read afresh for each reward: starting at 0 with rewardIdx 0 and 1 owned, it asks for
// 1 and then for 2. It never asks for a lower value than the current one.
void NoviceExchangeViewLogic::InitData() {
  if (!exchangeConfig) return;
  for (const ExchangeRewardData& reward : exchangeConfig->GetRewardList())
    if (!ExchangeModel::CheckRewardCanExchange(&reward) && ExchangeIndex() < reward.rewardIdx + 1)
      exchangeModel->SetExchangeByIndex(reward.rewardIdx + 1);
}

void NoviceExchangeViewLogic::InitView() {
  ExchangeViewText(TitleText, LocalizedLang::GetUIValueByKey("Exchange_Title"));
  ExchangeViewText(GoBtnText, LocalizedLang::GetUIValueByKey("Exchange_Go"));
  ExchangeViewText(FinishDescText, LocalizedLang::GetUIValueByKey("Exchange_Clam"));
  if (exchangeModel->CheckRedPoint() && exchangeModel->CheckPassStage()) exchangeModel->SetPassStageNum(true);
}

// Runs on entry and again on ExchangeUpdateView. The cells get a handle to this view, through
// which they load pictures and show the lock bubble.
void NoviceExchangeViewLogic::UpdateListItem() {
  Orv::CircularListView* list = RewardList.Get();
  if (!exchangeConfig || !list) return;
  list->UpdateList(exchangeConfig->GetRewardList(), engine::Handle<NoviceExchangeViewLogic>(this));
  list->MoveToIndex(ExchangeIndex(), false);
}

// Fills the bar, claims at most one progress box, and chooses between the skin list and the finish
// panel.
void NoviceExchangeViewLogic::InitRewardProgress() {
  if (!exchangeConfig) return;
  const NoviceExchangeVO& run = exchangeModel->GetExchangeVo();
  const size_t count = exchangeConfig->GetRewardList().size();
  // A row without skins shows an empty bar.
  const float ratio = count > 0 ? static_cast<float>(run.exchangeIndex) / static_cast<float>(count) : 0.0f;
  // The saved pointer starts at -1, which the clamp turns into an empty bar; with four skins a
  // pointer of 3 gives 0.75.
  if (engine::Slider* bar = ProgressSlider.Get()) bar->set_value(std::clamp(ratio, 0.0f, 1.0f));

  const std::vector<StageRewardVo>& boxes = exchangeConfig->GetStageRewardList();
  for (size_t k = 0; k < boxes.size(); ++k) {
    const StageRewardVo& box = boxes[k];
    // A box is due when the pointer has reached its target and its index is above the last one
    // claimed. With targets 2 and 4, a pointer of 4 and nothing claimed, box 0 is taken now and
    // box 1 the next time the view is entered.
    if (box.target > run.exchangeIndex || static_cast<int>(k) <= run.progressGiftIndex) continue;
    // The claim is recorded before the reward window opens, so closing that window in any way
    // cannot make the box due again.
    exchangeModel->SetStageRewardIndex(static_cast<int>(k));
    auto data = std::make_shared<CommonReceiveRewardsViewData>();
    data->from = InfoReportSource::Exchange;
    const ItemRewardVO reward = box.rewardVo.value_or(ItemRewardVO());
    // A skin is passed on as a full reward record and closes this view afterwards; other rewards
    // go as a plain item with its number.
    if (reward.itemType == ItemRewardType::Cosplay) {
      data->itemRewardList = {reward};
      engine::Handle<NoviceExchangeViewLogic> self(this);
      data->callBack = engine::Action::Owned(this, "NoviceExchangeView.SkinBox", [self] {
        if (NoviceExchangeViewLogic* view = self.Get()) {
          // Keeps CloseCountCallBack from calling up the next home pop-up.
          view->isPopNext = false;
          view->CloseAnimated();
        }
      });
    } else {
      data->rewardList = {ItemVO(reward.id, reward.num)};
    }
    Orv::ViewManager::Instance().ShowView<CommonReceiveRewardsViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
    EventDotMethod(kRewardKind, 0, static_cast<int>(k) + 1, run.exchangeIndex);
    // One reward window at a time; further boxes wait.
    break;
  }

  // In the ended state the go button becomes the claim button, matching what OnClickGo does then.
  if (run.activityState == 3) {
    ExchangeViewShow(ListGo, false);
    ExchangeViewShow(FinishGo, true);
    ExchangeViewText(GoBtnText, LocalizedLang::GetUIValueByKey("Claim_sign"));
    const std::vector<std::string> end = exchangeConfig->GetExchangeEndChangeItemConfig();
    // Shows the same product that ExchangeGold pays out: 3 items left at a rate of 50 read 150.
    // The setting must have exactly two parts, the item to give and the amount per leftover item.
    if (end.size() == 2)
      ExchangeViewText(ExchangeGoldText, std::to_string(ExchangeViewOwned(exchangeConfig->exchangeItem) * ExchangeViewInt(end[1])));
  } else {
    ExchangeViewShow(ListGo, true);
    ExchangeViewShow(FinishGo, false);
  }
  // Index 0 opens the first gift and index 1 both; at -1 neither is touched. Nothing here turns an
  // opened gift back to closed.
  if (run.progressGiftIndex >= 0) {
    ExchangeViewShow(CloseGift1, false);
    ExchangeViewShow(OpenGift1, true);
  }
  if (run.progressGiftIndex >= 1) {
    ExchangeViewShow(CloseGift2, false);
    ExchangeViewShow(OpenGift2, true);
  }
}

// Called on entry and on each timer event. State 0 leaves the text as it is.
void NoviceExchangeViewLogic::UpdateCountTimeShow() {
  engine::Text* text = countDownTimeText.Get();
  if (!text || !exchangeModel) return;
  const NoviceExchangeVO& run = exchangeModel->GetExchangeVo();
  if (run.activityState == 1) {
    if (!exchangeConfig) return;  // no row: nothing to count down to
    // Time left on the game clock: opened at 1000 with a duration of 600, a clock of 1450 leaves
    // 150.
    const int64_t remaining = run.openTime + exchangeConfig->continuousTime() - Orv::TimeManager::GetTimeStamp(true);
    // Past the end the last text stays until the model changes its state.
    if (remaining < 0) return;
    const std::string shown = TimeUtils::GetTimeFormat(remaining);
    text->text = shown;
  } else if (run.activityState == 2 || run.activityState == 3) {
    text->text = LocalizedLang::GetUIValueByKey(ExchangeModel::kExchangeDoneKey);
  }
}

void NoviceExchangeViewLogic::OnUpdateTime(int, const engine::EventData&) {
  // The state is updated first, so the text drawn next already follows it.
  exchangeModel->UpdateStatus();
  UpdateCountTimeShow();
}

// Answers CloseTaskView; the pop-up queue is not continued, as the close was asked for from
// elsewhere.
void NoviceExchangeViewLogic::CloseSelf(int, const engine::EventData&) {
  isPopNext = false;
  EventDotMethod(kCloseKind, 3, ExchangeIndex());
  CloseAnimated();
}

// Redraws the list alone; the bar, the gifts and the finish panel stay as OnEnter drew them.
void NoviceExchangeViewLogic::UpdateItemShow(int, const engine::EventData&) { UpdateListItem(); }

// Sent by a cell just before it opens the skin chooser. The view closes at once and clears the
// pop-up mark, which the cell then sets again.
void NoviceExchangeViewLogic::EventPreviewClose(int, const engine::EventData&) {
  MainPopManager::Instance().SetMarkPopState(false);
  EventDotMethod(kCloseKind, 1, ExchangeIndex());
  CloseNow();
}

void NoviceExchangeViewLogic::OnClickClose() {
  EventDotMethod(kCloseKind, 2, ExchangeIndex());
  ExitExchangeView();
}

// Takes the same way out as the close button but without its report, and returns true to mark the
// key as handled.
bool NoviceExchangeViewLogic::OnBackPressed() {
  ExitExchangeView();
  return true;
}

// Way out by close button or back key. In state 2 the player is asked first if the next skin is
// still affordable; in state 3 the leftover items are converted before closing; otherwise the view
// just closes.
void NoviceExchangeViewLogic::ExitExchangeView() {
  if (closing_) return;
  const NoviceExchangeVO& run = exchangeModel->GetExchangeVo();
  if (run.activityState == 2 && exchangeConfig) {
    const auto& rewards = exchangeConfig->GetRewardList();
    const int at = run.exchangeIndex;
    // The pointer doubles as an index into the rewards, so -1 and a pointer past the last skin
    // skip the question. With a price of 5 at the pointer, owning 6 asks and owning 4 closes.
    if (at >= 0 && at < static_cast<int>(rewards.size()) &&
        ExchangeViewOwned(exchangeConfig->exchangeItem) >= rewards[static_cast<size_t>(at)].price) {
      auto alert = std::make_shared<Orv::CommonAlertViewData>();
      alert->AlertType = 2;
      alert->title = LocalizedLang::GetUIValueByKey("Exchange_Alert_Title");
      alert->content = LocalizedLang::GetUIValueByKey("Exchange_Alert_Desc");
      alert->SureBtnStr = LocalizedLang::GetUIValueByKey("Exchange_Alert_Ok");
      alert->CancelBtnStr = LocalizedLang::GetUIValueByKey("Exchange_Alert_Cancel");
      engine::Handle<NoviceExchangeViewLogic> self(this);
      alert->SureCallback = engine::Action::Owned(this, "NoviceExchangeView.ConfirmClose", [self] {
        if (NoviceExchangeViewLogic* view = self.Get()) {
          view->CloseAnimated();
          EventDotMethod(kCloseKind, 2, view->ExchangeIndex());
        }
      });
      Orv::ViewManager::Instance().ShowView<Orv::CommonAlertViewLogic>(alert, Orv::ViewManager::ViewLayer::MESSAGE, true);
      // closing_ is still unset here, so without a confirmation the view stays usable and can be
      // closed later.
      return;
    }
  }
  if (run.activityState == 3) {
    ExchangeGold();
    EventDotMethod(kCloseKind, 4, ExchangeIndex());
  }
  CloseAnimated();
}

// Turns leftover collect items into the item named by the row's end setting, then marks the
// conversion as done. With 3 left and a rate of 50 it adds 150 and removes 3. With none left only
// the mark is set; a setting without exactly two parts changes nothing.
void NoviceExchangeViewLogic::ExchangeGold() {
  if (!exchangeConfig) return;
  const std::vector<std::string> end = exchangeConfig->GetExchangeEndChangeItemConfig();
  if (end.size() != 2) return;
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  // Read once before both changes, so the amount paid and the amount removed rest on the same
  // count.
  const int owned = ExchangeViewOwned(exchangeConfig->exchangeItem);
  if (owned > 0) {
    items.ChangeItemNum(ExchangeViewInt(end[0]), owned * ExchangeViewInt(end[1]), EItemChgReason::None, true);
    items.ChangeItemNum(exchangeConfig->exchangeItem, -owned, EItemChgReason::None, true);
  }
  exchangeModel->SetExchangeGoldFinish();
}

// One button with two jobs: in state 3 it claims the converted items, otherwise it leads into a
// level. Both leave the home pop-up queue first, so no further pop-up follows.
void NoviceExchangeViewLogic::OnClickGo() {
  if (closing_) return;
  isPopNext = false;
  MainPopManager& queue = MainPopManager::Instance();
  queue.ExitUpdatePopList();
  queue.SetCurrentSceneType(CurrentSceneType::None);
  if (exchangeModel->GetStatus() == 3) {
    ExchangeGold();
  } else {
    EventDotMethod(kEnterLevelKind, 1);
    EventDotMethod(kCloseKind, 3, 0);
    UILOGO2Logic::Show(std::make_unique<ResLoader>(),
                       engine::Action::Forever([] { ObjectManager::GetInstance().gameDataModel->DoPlayStageLogic(); },
                                               "NoviceExchangeView.EnterLevel"),
                       {});
  }
  CloseAnimated();
}

// Shows the event's skins together in the town, one skin per slot.
void NoviceExchangeViewLogic::OnClickLook() {
  if (closing_ || !exchangeConfig) return;
  TownSlotManager::SlotSkinSet set;
  // Takes entries of rewardType 2, and the first one listed wins its slot: skins 2 and 3 for the
  // same slot show skin 2.
  for (const ExchangeRewardData& reward : exchangeConfig->GetRewardList())
    if (reward.rewardType == 2 && !set.contains(reward.itemId)) set[reward.itemId] = reward.num;
  isPopNext = false;
  MainPopManager::Instance().SetMarkPopState(false);
  EventDotMethod(kCloseKind, 1, ExchangeIndex());
  EventDotMethod(kPreviewOpenKind, 0);
  // The view goes away before the preview starts; the preview's callback therefore asks the
  // registry for the model and does not use this object.
  CloseNow();
  TownSlotManager::Instance().PreviewCosplayByList(set, true, [] {
    if (ExchangeModel* model = ObjectManager::GetInstance().exchangeModel.get()) model->UpdateCoplayChooseViewExit(false);
  });
}

void NoviceExchangeViewLogic::OnClickHelp() {
  Orv::ViewManager::Instance().ShowView<ExchangeHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

// Called by a locked cell with its own position. The bubble is placed beside the cell by a fixed
// offset, so a cell at (1, 2) puts it at (5.5, 1). If one of the three bubble parts is unset,
// nothing is shown.
void NoviceExchangeViewLogic::ShowUnlockTip(const std::string& message, const engine::Vector3& pos) {
  engine::GameObject* bubble = BubbleGo.Get();
  engine::Transform* at = BubbleTrans.Get();
  if (!bubble || !at || !BubbleText.Get()) return;
  bubble->SetActive(true);
  BubbleText->text = message;
  at->set_position({pos.x + 4.5f, pos.y - 1.0f, pos.z});
}

void NoviceExchangeViewLogic::OnBubbleClick() { ExchangeViewShow(BubbleGo, false); }

// Closes through the exit animation. The flag is set before it starts, so another tap during the
// animation cannot start a second close.
void NoviceExchangeViewLogic::CloseAnimated() {
  if (closing_) return;
  closing_ = true;
  CloseViewAin();
}

// Closes through the view manager directly, for cases where another view takes over at once;
// shares closing_ with CloseAnimated.
void NoviceExchangeViewLogic::CloseNow() {
  if (closing_) return;
  closing_ = true;
  Orv::ViewManager::Instance().CloseView(&gameObject(), false);
}

void NoviceExchangeViewLogic::OnExit() {
  // Undoes OnEnter once. If entry never finished or this runs again, only the base class's exit is
  // left to do.
  if (entered_) {
    entered_ = false;
    TopUIViewLogic::PopSub(&gameObject());
    MainUIViewLogic::PopSub(&gameObject());
    RemoveEventListener(UserEventType::UPDATE_TIMER);
    RemoveEventListener(CustomEvent::EventTypeVal::CloseTaskView);
    RemoveEventListener(CustomEvent::EventTypeVal::ExchangeUpdateView);
    RemoveEventListener(CustomEvent::EventTypeVal::ExchangePreviewCloseMainActivity);
    // The removed handlers must name the same object and method as those added in OnEnter.
    if (engine::Button* b = HelpBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &NoviceExchangeViewLogic::OnClickHelp));
    if (engine::Button* b = CloseBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &NoviceExchangeViewLogic::OnClickClose));
    if (engine::Button* b = LookBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &NoviceExchangeViewLogic::OnClickLook));
    if (engine::Button* b = GoBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &NoviceExchangeViewLogic::OnClickGo));
    EventDotMethod(kCloseKind, closeType, ExchangeIndex());
  }
  Orv::BaseViewLogic::OnExit();
}

// Content and background are both optional; an unset one is passed as null.
void NoviceExchangeViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(Content.Get() ? &Content->gameObject() : nullptr,
                                               GrayBg.Get() ? &GrayBg->gameObject() : nullptr, nullptr, std::move(onComplete));
}

void NoviceExchangeViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(Content.Get() ? &Content->gameObject() : nullptr,
                                              GrayBg.Get() ? &GrayBg->gameObject() : nullptr, std::move(onComplete), true);
}

void NoviceExchangeViewLogic::CloseCountCallBack() {
  // Paths that lead elsewhere, such as OnClickGo and OnClickLook, clear the flag, so the next home
  // pop-up does not appear over them.
  if (isPopNext) Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
