/*
 * Drives the dining-car screen: it reads the customers, letters, costs and box states from the
 * model, draws them, and uses delayed calls to pace what the player sees. OnEnter raises the touch
 * mask and a moment later InitUIView builds the screen, which settles for the whole visit on
 * running mode or end mode (mInitDoing). A make takes its full result from the model first, then
 * plays one chain per ice cream through LaunchElement, DeliverElement and FinishElement;
 * mComposeAniIdx counts the open chains, and the last one lifts the mask and looks for a box to
 * open. Boxes are judged from the saved state and mCurProgress, and they are saved as opened by a
 * callback that does not need the screen any more.
 */
#include "restaurantevents/diningcar/DiningCarViewLogic.h"

#include <algorithm>

#include "activities/ActivityUserDataModel.h"
#include "activities/GiftViewSupport.h"
#include "boot/res/AssetDatas.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "home/CosplayRewardViewData.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/RewardType.h"
#include "home/TaskView_openbox_nodeData.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/TopUIViewCloseData.h"
#include "home/TopUIViewLogic.h"
#include "level/StarLackAlertViewLogic.h"
#include "platform/InfoReportSource.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurantevents/diningcar/DiningCarPeopleItemLogic.h"
#include "restaurantevents/diningcar/DiningHelpViewLogic.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

namespace {

namespace tw = engine::tween;
using engine::EventData;

// Colour of a cost the player's letters do not cover; channels run from 0 to 1, hence the division
// by 255.
const engine::Color kDiningLackColor{199 / 255.0f, 24 / 255.0f, 24 / 255.0f, 1};
const engine::Color kDiningEnoughColor{93 / 255.0f, 163 / 255.0f, 31 / 255.0f, 1};

// An empty handle is skipped silently here and in DiningViewShow, so a label or node absent from
// the layout costs its display and nothing else.
void DiningViewText(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->text = text;
}

void DiningViewShow(const engine::Handle<engine::GameObject>& node, bool on) {
  if (engine::GameObject* g = node.Get()) g->SetActive(on);
}

std::string DiningViewUI(const char* key) { return LocalizedLang::GetUIValueByKey(std::string(key)); }

}  // namespace

const std::vector<TopUIInfoType> DiningCarViewLogic::TopSub = {TopUIInfoType::BACK, TopUIInfoType::TITLE, TopUIInfoType::COIN,
                                                                TopUIInfoType::MONEY};
const std::vector<std::pair<TopUIInfoType, int>> DiningCarViewLogic::TopSubAddArr = {{TopUIInfoType::COIN, 0},
                                                                                     {TopUIInfoType::MONEY, 0}};

// The row's clip cannot reach the screen directly, so it goes through an event. The screen listens
// for it between OnEnter and OnExit and answers with UpdateBoxUI.
void DiningCarProgressMoveLogic::OnEventMoveCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::DiningCar_UpdateProgress);
}

// ---- opening and closing

void DiningCarViewLogic::OnEnter() {
  DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, true);
  Data = GetViewData<DiningCarViewData>();
  if (!Data) Data = std::make_shared<DiningCarViewData>();
  mModel = ObjectManager::GetInstance().diningCarModel.get();
  if (mModel && Data->showType == DiningCarViewShowType::SETTLEMENT) mModel->ResetAutoPopIdx();
  // The last argument separates the home icon (1) from all other ways in (2), so the town object
  // and the pop-up queue report the same number.
  DiningCarModel::EventDotDiningCarMethon(3, 1, Data->state == 2 ? 1 : 2);
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  // Remembers that this screen holds the mask. It stays up through the entrance and comes down
  // when the third customer has settled.
  mMaskUp = true;
  DiningViewShow(ViewNode, false);
  // The cells are hidden on their own as well, because showing ViewNode would otherwise reveal all
  // three before their staggered entrances.
  for (int32_t seat = 1; seat <= 3; ++seat)
    if (DiningCarPeopleItemLogic* cell = PeopleItem(seat)) cell->gameObject().SetActive(false);
  tw::DelayedCall(0.1f, engine::Action::Owned(this, "DiningCarView.SetUp", [this] {
    DiningViewShow(ViewNode, true);
    InitUIView();
  }), false);
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &DiningCarViewLogic::UpdateCountTimeShow));
  AddEventListener(static_cast<int>(CustomEvent::EventTypeVal::CloseTaskView),
                   engine::Bind(this, &DiningCarViewLogic::OnCloseTaskView));
  AddEventListener(UserEventType::DiningCar_UpdateProgress, engine::Bind(this, &DiningCarViewLogic::UpdateBoxUI));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  // The top bar's back button goes through _CloseView, so in end mode leaving that way also claims
  // the coins.
  DispatchEvent(UserEventType::TOP_BACK_SUB_UPDATE,
                TopUIViewCloseData(this, engine::Action::Owned(this, "DiningCarView.Back", [this] { _CloseView(); })).ToEventData());
  EventData::List added;
  for (const auto& [type, count] : TopSubAddArr) added.push_back(EventData::List{static_cast<int>(type), count});
  DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  DispatchEvent(UserEventType::TOP_NAME_SUB_UPDATE, DiningViewUI("ice_cream"));
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
}

// Takes back what OnEnter set up: the click block, the two pushed sub-bars and the three
// listeners. A listener added there needs its tag in the list below.
void DiningCarViewLogic::OnExit() {
  DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  for (int tag : {static_cast<int>(UserEventType::UPDATE_TIMER), static_cast<int>(CustomEvent::EventTypeVal::CloseTaskView),
                  static_cast<int>(UserEventType::DiningCar_UpdateProgress)})
    RemoveEventListener(tag);
  // Closed mid-choreography (a level left for, the back key): the mask must not outlive the screen.
  if (mMaskUp) Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  mMaskUp = false;
  // Nor does the preview of a box that leaves with it.
  mLeaving = true;
  // At once, even while it fades in or out: a view is torn down only once.
  if (engine::GameObject* preview = mPreview.Get())
    if (auto* view = preview->GetComponent<CosplayRewardViewLogic>()) view->CloseView(false);
  mPreview = {};
  Orv::BaseViewLogic::OnExit();
}

void DiningCarViewLogic::CloseCountCallBack() { DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }

// Flag and mask change together; OnExit trusts the flag to decide whether there is a mask to take
// down.
void DiningCarViewLogic::SetMask(bool on) {
  mMaskUp = on;
  Orv::ViewManager::Instance().SetTouchMaskVisible(on);
}

void DiningCarViewLogic::OnClickClose(int) { CloseViewAin(); }

// In end mode going back equals claiming. _ReceiveEndReward closes the screen itself, hence the
// return.
void DiningCarViewLogic::_CloseView() {
  if (mInitDoing == 2) {
    _ReceiveEndReward();
    return;
  }
  CloseViewAin();
}

void DiningCarViewLogic::OnCloseTaskView(int, const engine::EventData&) {
  CloseView(false);
  DiningCarModel::EventDotDiningCarMethon(6);
}

void DiningCarViewLogic::OnClickHelp() {
  Orv::ViewManager::Instance().ShowView<DiningHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

// Seats count from 1. Any other number, or a cell not bound in the layout, gives null, which
// callers have to check.
DiningCarPeopleItemLogic* DiningCarViewLogic::PeopleItem(int32_t seat) const {
  switch (seat) {
    case 1: return m_PeopleItem1.Get();
    case 2: return m_PeopleItem2.Get();
    case 3: return m_PeopleItem3.Get();
    default: return nullptr;
  }
}

void DiningCarViewLogic::PlaySound(const char* name) { Orv::AudioManager::Instance().PlayEffect(name); }

// ---- set-up

void DiningCarViewLogic::SetButton(bool interactable, bool grey) {
  // The normal and the grey label lie on the same button and exactly one is active. Code that
  // changes the wording therefore writes both, so that a later switch shows the right text.
  if (engine::Button* b = UiBtn.Get()) b->set_interactable(interactable);
  if (engine::Text* t = UiBtnLab.Get()) t->gameObject().SetActive(!grey);
  if (engine::Text* t = UiBtnLabGrey.Get()) t->gameObject().SetActive(grey);
}

// The order matters: UpdateCountTimeShow sets mIsDoing, from which InitEndUIView picks the mode,
// and served customers are replaced before the cells copy their data. UpdateBoxUI loads
// mCurProgress before the entrance callback of seat 3 asks for box states.
void DiningCarViewLogic::InitUIView() {
  DiningViewText(UiBtnLab, DiningViewUI("make"));
  DiningViewText(UiBtnLabGrey, DiningViewUI("make"));
  SetButton(true, false);
  UpdateCountTimeShow();
  UpdateCenterUI(0);
  if (mModel) {
    const std::vector<std::string> icons = mModel->GetWordLetterIconNameList();
    // Slots 0 to 4 are A, E, I, O, U in the per-slot arrays of this file; the order in which the
    // ice creams fly is a different one.
    const engine::Handle<engine::Image>* own[] = {&m_ItemIconA, &m_ItemIconE, &m_ItemIconI, &m_ItemIconO, &m_ItemIconU};
    const engine::Handle<engine::Image>* need[] = {&m_NeedIconA, &m_NeedIconE, &m_NeedIconI, &m_NeedIconO, &m_NeedIconU};
    for (size_t i = 0; i < icons.size() && i < 5; ++i) {
      // A language whose letter pictures the pack lacks keeps the slot's ice cream from the layout.
      if (!AssetDatas::GetInstance().GetAssetData(icons[i])) {
        engine::Debug::Log("DiningCarView: no picture " + icons[i] + "; the slot keeps its ice cream");
        continue;
      }
      GiftViewSupport::SetSprite(this, own[i]->Get(), icons[i]);
      GiftViewSupport::SetSprite(this, need[i]->Get(), icons[i]);
    }
  }
  // A customer served while the screen was closed before its change (the back key, a level) has left:
  // the seat, like an empty one, gets its next customer before the cells come in.
  if (mModel && mModel->GetStatus(true) == ActivityStatus::PLAYING) mModel->ReplaceServedCustomers(true);
  for (int32_t seat = 1; seat <= 3; ++seat) {
    DiningCarPeopleItemLogic* cell = PeopleItem(seat);
    if (!cell) continue;
    const DiningCarNpcData* npc = mModel ? mModel->GetData().mNpcDic.get(seat) : nullptr;
    engine::Action entered;
    // Seat 3 starts last, so its callback stands for the end of the whole entrance. It releases
    // the input, previews the third box for 2 seconds unless that is opened, and then opens a box
    // already earned.
    if (seat == 3)
      entered = engine::Action::Owned(this, "DiningCarView.Entered", [this] {
        SetMask(false);
        // In end mode too: a box the period reached but never opened is paid now.
        if (_CheckBoxState(3) != kBoxOpened) PreviewBox(3, 2);
        OpenFirstClaimableBox();
      });
    // The entrances start 0.2 s apart: seat 1 after 0.05 s, seat 2 after 0.25 s, seat 3 after 0.45
    // s. A seat without a customer in the model gets default data.
    cell->InitNpcUI(npc ? *npc : DiningCarNpcData{}, 0, seat, 0.05f + 0.2f * static_cast<float>(seat - 1), entered);
  }
  // Without a third cell the callback above never runs and the mask would block the screen for
  // good.
  if (!PeopleItem(3)) SetMask(false);
  UpdateBoxUI();
  InitEndUIView();
}

// itemId is one-based here, with 0 for all slots: 3 redraws slot 2 alone. The itemId in a compose
// result is zero-based, which is why DeliverElement adds 1.
void DiningCarViewLogic::UpdateCenterUI(int32_t itemId) {
  if (!mModel) return;
  const auto& costs = mModel->GetIceCreamNeedDic(true);
  const engine::Handle<engine::Text>* own[] = {&m_OwnNumA, &m_OwnNumE, &m_OwnNumI, &m_OwnNumO, &m_OwnNumU};
  const engine::Handle<engine::Text>* need[] = {&m_NeedNumA, &m_NeedNumE, &m_NeedNumI, &m_NeedNumO, &m_NeedNumU};
  const engine::Handle<engine::GameObject>* bg[] = {&m_ItemBgA, &m_ItemBgE, &m_ItemBgI, &m_ItemBgO, &m_ItemBgU};
  for (int32_t slot = 0; slot < 5; ++slot) {
    if (itemId != 0 && slot != itemId - 1) continue;
    const int32_t owned = mModel->GetOwnDataByIdx(slot);
    const int32_t* costPtr = costs.get(slot);
    // A slot without a cost entry counts as costing 0.
    const int32_t cost = costPtr ? *costPtr : 0;
    DiningViewText(*own[slot], std::to_string(owned));
    DiningViewShow(*bg[slot], owned > 0);
    if (engine::Text* t = need[slot]->Get()) {
      t->text = std::to_string(cost);
      // Owning exactly the cost is enough: 3 owned against a cost of 3 shows the enough colour, 2
      // against 3 the lack colour.
      t->color = owned < cost ? kDiningLackColor : kDiningEnoughColor;
    }
  }
}

// Runs on set-up and on each timer event. While the activity is playing it counts down to endTime,
// afterwards to showTime; with any other status it leaves the label and mIsDoing as they are.
void DiningCarViewLogic::UpdateCountTimeShow(int, const engine::EventData&) {
  if (!mModel) return;
  const ActivityStatus status = mModel->GetStatus(true);
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  if (status == ActivityStatus::SHOW || status == ActivityStatus::REWARD) {
    mIsDoing = false;
    DiningViewText(CountDownTimeText, GiftViewSupport::CountDownText(std::max<int64_t>(0, mModel->activityDataVo.showTime - now)));
    engine::Button* b = UiBtn.Get();
    // Switching the button off makes this a one-time step, since later ticks find it not
    // interactable. The test for mode 2 keeps the claim button of end mode alive.
    if (b && b->interactable() && mInitDoing != 2) {
      SetButton(false, true);
      DiningViewText(UiBtnLab, DiningViewUI("EventEnded"));
      DiningViewText(UiBtnLabGrey, DiningViewUI("EventEnded"));
    }
  } else if (status == ActivityStatus::PLAYING) {
    mIsDoing = true;
    const int64_t left = mModel->activityDataVo.endTime - now;
    // Once the time is past but the status still says playing, the label keeps its last text
    // instead of showing a negative time.
    if (left >= 0) DiningViewText(CountDownTimeText, GiftViewSupport::CountDownText(left));
  }
}

// The mode is decided once, while mInitDoing is 0. If the period ends with the screen open, the
// running layout stays and the button alone turns grey; the exchange appears on the next visit.
void DiningCarViewLogic::InitEndUIView() {
  if (mInitDoing == 0) {
    mInitDoing = mIsDoing ? 1 : 2;
    if (mInitDoing == 2) {
      // UpdateCountTimeShow ran just before with the mode still undecided and may have greyed the
      // button as ended, so it is switched on again here as the claim button.
      SetButton(true, false);
      DiningViewText(UiBtnLab, DiningViewUI("Claim_sign"));
      DiningViewText(UiBtnLabGrey, DiningViewUI("Claim_sign"));
    }
  }
  const bool running = mInitDoing == 1;
  DiningViewShow(ItemNode, running);
  DiningViewShow(ProgressNode, running);
  DiningViewShow(PeopleNode, running);
  DiningViewShow(EndNode, !running);
  int64_t letters = 0;
  if (mModel)
    for (int32_t slot = 0; slot < 5; ++slot) letters += std::max(0, mModel->GetOwnDataByIdx(slot));
  // Five letters make one coin, rounded up: 10 letters give 2, 11 give (11 + 4) / 5 = 3, and none
  // give 0. Negative counts were taken as 0 in the sum.
  mEndRewardNum = static_cast<int32_t>((letters + 4) / 5);
  DiningViewText(EndInfoLab, DiningViewUI("ice_event_ended"));
  DiningViewText(EndAwardLab, std::to_string(mEndRewardNum));
}

void DiningCarViewLogic::_ReceiveEndReward() {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (items && mEndRewardNum > 0) {
    items->ChangeItemNum(1001, mEndRewardNum, EItemChgReason::None, false);
    items->GetItem(1001, mEndRewardNum, EItemChgReason::None, InfoReportSource::DiningCar);
    items->OpenRewardView(ItemVO(1001, mEndRewardNum), {}, EndAwardItem.Get(), nullptr, RewardType::SingCoin2,
                          {engine::EventData(1)});
  }
  // Cleared before the close, so a second tap while the screen is still going away finds nothing
  // to pay.
  mEndRewardNum = 0;
  CloseViewAin();
  if (mModel) mModel->StopActivity("", false);
}

// ---- boxes

void DiningCarViewLogic::DrawProgress() {
  // At least 1, so an empty maximum cannot cause a division by zero. The label is capped at the
  // maximum: 12 of 10 reads as 10.
  const int32_t most = std::max(1, mMaxProgress);
  if (engine::Slider* s = Slider.Get()) s->set_value(static_cast<float>(mCurProgress) / static_cast<float>(most));
  DiningViewText(OrderLab, std::to_string(std::min(most, mCurProgress)));
}

// Takes the progress fresh from the model, replacing the value FinishElement has counted up by
// hand. It serves set-up, the event of the row's clip, and the case where that clip is missing.
void DiningCarViewLogic::UpdateBoxUI(int, const engine::EventData&) {
  if (!mModel) return;
  mMaxProgress = mModel->GetFoodCycleMax();
  mCurProgress = mModel->GetDiningCarProgressNum();
  const std::vector<int32_t> thresholds = mModel->GetFoodConfigList();
  const float width = SliderBg.Get() ? SliderBg->rect().width : 0.0f;
  const engine::Handle<engine::GameObject>* nodes[] = {&BoxNode1, &BoxNode2, &BoxNode3};
  const engine::Handle<engine::Text>* labels[] = {&BoxLab1, &BoxLab2, &BoxLab3};
  for (int32_t k = 1; k <= 3; ++k) {
    engine::GameObject* box = nodes[k - 1]->Get();
    // With fewer than three thresholds configured, the spare boxes are hidden.
    if (static_cast<size_t>(k) > thresholds.size()) {
      if (box) box->SetActive(false);
      continue;
    }
    const int32_t threshold = thresholds[k - 1];
    DiningViewText(*labels[k - 1], std::to_string(threshold));
    if (!box) continue;
    const engine::Vector3 at = box->transform().localPosition();
    // The bar's middle is x = 0, so half the width is subtracted. On a bar 600 wide, threshold 5
    // of 20 lands at 150 - 300 = -150, and threshold 20 at +300, the right end.
    box->transform().set_localPosition(
        {width * (static_cast<float>(threshold) / static_cast<float>(mMaxProgress)) - width / 2, at.y, at.z});
    box->SetActive(_CheckBoxState(k) != kBoxOpened);
  }
  DrawProgress();
}

// The saved state outranks the progress, so an opened box never becomes claimable again until the
// model resets it. The progress compared is the screen's mCurProgress, which already includes
// customers served in the current make; reaching the threshold exactly is enough.
DiningCarViewLogic::BoxState DiningCarViewLogic::_CheckBoxState(int32_t box) {
  if (!mModel) return kBoxLocked;
  const int32_t* stored = mModel->GetBoxState().get(box);
  if (stored && *stored == 1) return kBoxOpened;
  const std::vector<int32_t>& thresholds = mModel->GetFoodConfigList();
  if (box >= 1 && static_cast<size_t>(box) <= thresholds.size() && mCurProgress >= thresholds[box - 1]) return kBoxClaimable;
  return kBoxLocked;
}

// Opens at most one box per call. Boxes whose chest is already on its way are passed over, so a
// later box can still be found.
bool DiningCarViewLogic::OpenFirstClaimableBox() {
  if (mLeaving) return false;  // a box the screen did not open in time stays claimable for the next visit
  for (int32_t k = 1; k <= 3; ++k)
    if (_CheckBoxState(k) == kBoxClaimable &&
        std::find(chestsComing_.begin(), chestsComing_.end(), k) == chestsComing_.end()) {
      _OpenReward(k, true);
      return true;
    }
  return false;
}

// A claimable box opens, any other shows its contents. The -1 means that this preview does not
// close by itself.
void DiningCarViewLogic::OnClickBox(int box) {
  if (box < 1 || box > 3) return;
  if (_CheckBoxState(box) == kBoxClaimable)
    _OpenReward(box);
  else
    PreviewBox(box, -1);
}

void DiningCarViewLogic::PreviewBox(int32_t box, float autoClose) {
  if (!mModel || mLeaving) return;
  const auto& rewards = mModel->GetFoodRewardList();
  if (box < 1 || static_cast<size_t>(box) > rewards.size()) return;
  const engine::Handle<engine::GameObject>* nodes[] = {&BoxNode1, &BoxNode2, &BoxNode3};
  engine::GameObject* node = nodes[box - 1]->Get();
  auto data = std::make_shared<CosplayRewardViewData>();
  // The bubble gets its own copies of the rewards, independent of the model's list.
  for (const ItemRewardVO& r : rewards[box - 1]) data->rewardList.push_back(std::make_shared<ItemRewardVO>(r));
  data->pos = node ? node->transform().position() : transform().position();
  data->autoClose = autoClose;
  // Kept so that OnExit can close the bubble together with the screen.
  mPreview = engine::Handle<engine::GameObject>(
      Orv::ViewManager::Instance().ShowView<CosplayRewardViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true));
}

// Hides the box and shows its chest, but saves nothing itself: the state changes in PaidCallback.
// A box leaves chestsComing_ when it is paid, when it is closed unseen, or when the chest fails to
// open.
void DiningCarViewLogic::_OpenReward(int32_t box, bool byItself) {
  if (!mModel || box < 1 || box > 3) return;
  const int32_t style = box == 1 ? 5 : box == 2 ? 4 : 3;
  const engine::Handle<engine::GameObject>* nodes[] = {&BoxNode1, &BoxNode2, &BoxNode3};
  engine::GameObject* node = nodes[box - 1]->Get();
  // Its chest is on its way already (withdrawn unseen, to come again): one chest for one box.
  if (std::find(chestsComing_.begin(), chestsComing_.end(), box) != chestsComing_.end()) return;
  const engine::Vector3 at = node ? node->transform().position() : transform().position();
  const auto& rewards = mModel->GetFoodRewardList();
  const std::vector<ItemRewardVO> list = static_cast<size_t>(box) <= rewards.size() ? rewards[box - 1] : std::vector<ItemRewardVO>{};
  if (node) node->SetActive(false);
  // The box is taken (its state saved, the cycle's end) only as its chest pays: a chest that came by itself
  // and was withdrawn unseen leaves the box claimable, also over a restart.
  bool cycleDone = true;
  // This box counts as opened although its state is not saved yet, so the result is true when the
  // other two are stored as 1. It is worked out now because PaidCallback resets the states of a
  // full cycle, and EndCallback could not read them reliably later.
  for (int32_t k = 1; k <= 3; ++k) {
    const int32_t* s = mModel->GetBoxState().get(k);
    cycleDone = cycleDone && (k == box || (s && *s == 1));
  }
  // Entered before the chest is shown, so a tap or an automatic opening in the meantime cannot
  // bring a second chest for the same box.
  chestsComing_.push_back(box);
  auto chest = std::make_shared<TaskView_openbox_nodeData>();
  chest->payOnceSeen = byItself;
  // Captures the box number and not the screen, and fetches the model anew, because the chest may
  // pay after the screen has closed. The list it edits is static for the same reason.
  chest->PaidCallback = engine::Action::Forever([box] {
    std::erase(chestsComing_, box);
    DiningCarModel* model = ObjectManager::GetInstance().diningCarModel.get();
    if (!model) return;
    model->SetDiningCarBoxState(box, 1);
    // Checked after the new state is stored: with boxes 1 and 2 saved, paying box 3 completes the
    // set and starts the next cycle.
    bool all = true;
    for (int32_t k = 1; k <= 3; ++k) {
      const int32_t* s = model->GetBoxState().get(k);
      all = all && s && *s == 1;
    }
    if (all) model->ResetDiningCarBoxState();
  }, "DiningCarView.ChestPaid");
  // Closed unseen (the scene changed under it): nothing paid, the box stays to claim.
  chest->UnpaidCallback = engine::Action::Forever([box] { std::erase(chestsComing_, box); }, "DiningCarView.ChestUnpaid");
  chest->isExtendReward = true;
  for (const ItemRewardVO& r : list) chest->RewardList.push_back(std::make_shared<ItemRewardVO>(r));
  chest->reportTag = InfoReportSource::DiningCar;
  chest->boxType = style;
  chest->starItem = at;
  chest->videoScene = 25;
  chest->checkVideoDouble = ActivityUserDataModel::GetActivityABGroupTag() == 1;
  // Touches the display alone, so it may depend on the screen. In mid-cycle there is nothing to
  // redraw, as the box is hidden already; after the last box the row's clip runs and its event
  // redraws the new set.
  chest->EndCallback = engine::Action::Owned(this, "DiningCarView.ChestClosed", [this, cycleDone] {
    if (!cycleDone) return;
    engine::Animation* row = RewardBoxContentNode.Get();
    if (row && row->GetClip(kRowClip))
      row->Play(kRowClip);
    else
      UpdateBoxUI();  // without the clip its event never comes
  });
  // Opened by the screen's own run (its customers in, a make served) the chest may come up under a finger
  // meant for a button: it has the first moment of a window that comes by itself.
  engine::GameObject* opened =
      byItself ? TaskView_openbox_nodeLogic::OpenByItself(chest, Orv::ViewManager::ViewLayer::NORMAL)
               : Orv::ViewManager::Instance().ShowView<TaskView_openbox_nodeLogic>(chest, Orv::ViewManager::ViewLayer::NORMAL, true);
  // Undoes the two steps taken in advance. Left in the static list, the box would be refused on
  // later visits too.
  if (!opened) {
    engine::Debug::LogError("DiningCarView: the chest of box " + std::to_string(box) + " did not open; the box stays claimable");
    std::erase(chestsComing_, box);
    if (node) node->SetActive(true);
  }
  DiningCarModel::EventDotDiningCarMethon(4, box + 1);
}

// ---- make

void DiningCarViewLogic::OnClickCompose() {
  // In end mode the same button is the claim button.
  if (mInitDoing == 2) {
    _ReceiveEndReward();
    return;
  }
  if (!mModel) return;
  if (!mModel->IsCheckCompose()) {
    DiningCarModel::EventDotDiningCarMethon(5, 2);
    auto data = std::make_shared<StarLackAlertViewData>();
    data->imgNotEnoughIconType = 2;
    Orv::ViewManager::Instance().ShowView<StarLackAlertViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
    return;
  }
  // Button and mask are both released by the last FinishElement, or below if nothing flies.
  SetButton(false, true);
  SetMask(true);
  mComposeAniIdx = 0;
  // The whole make is settled by this call; the chains started below show its result piece by
  // piece.
  const DiningCarComposeReturenData result = mModel->OnekeyCompose();
  float at = 0;
  for (IceCreamElement element : DiningCarModel::IceCreamFlyList) {
    const auto entry = std::find_if(result.npcList.begin(), result.npcList.end(), [element](const DiningCarComposeData& d) {
      return d.itemId == static_cast<int32_t>(element);
    });
    // An ice cream that was not made takes no time slot, so the launches follow each other without
    // gaps: three of them start at 0, 0.2 and 0.4 s.
    if (entry == result.npcList.end()) continue;
    LaunchElement(*entry, result, at);
    at += kLaunchStep;
    ++mComposeAniIdx;
  }
  // With no chain started, no FinishElement would come to give the input back.
  if (mComposeAniIdx == 0) {
    SetMask(false);
    SetButton(true, false);
  }
  DiningCarModel::EventDotDiningCarMethon(5, 1);
}

void DiningCarViewLogic::LaunchElement(const DiningCarComposeData& entry, const DiningCarComposeReturenData& result, float at) {
  tw::DelayedCall(at, engine::Action::Owned(this, "DiningCarView.Launch", [this, entry, result, at] {
    const engine::Handle<engine::Transform>* starts[] = {&m_EffectPosA, &m_EffectPosE, &m_EffectPosI, &m_EffectPosO,
                                                         &m_EffectPosU};
    // Two orders meet here: the effect templates follow the fly order, the start positions the
    // slot order. U, for example, is rank 0 among the templates but slot 4 among the positions.
    size_t rank = 0;
    while (rank < DiningCarModel::IceCreamFlyList.size() &&
           static_cast<int32_t>(DiningCarModel::IceCreamFlyList[rank]) != entry.itemId)
      ++rank;
    // A missing template leaves the effect empty, yet the delivery is still scheduled; otherwise
    // mComposeAniIdx would never reach 0.
    engine::GameObject* tpl = rank < m_FlyEffectArr.size() ? m_FlyEffectArr[rank].Get() : nullptr;
    engine::Transform* start = entry.itemId >= 0 && entry.itemId < 5 ? starts[entry.itemId]->Get() : nullptr;
    engine::Handle<engine::GameObject> effect;
    if (tpl && ViewNode.Get()) {
      engine::GameObject& fly = engine::Instantiate(*tpl, &ViewNode->transform(), false);
      fly.SetActive(true);
      if (start) fly.transform().set_position(start->position());
      effect = engine::Handle<engine::GameObject>(&fly);
    }
    PlaySound("sound_huodong_canche_dabingjilin");
    // This delay starts at the launch, which was itself `at` seconds late, so the delivery falls
    // at 2 × at + 1.85 s after the tap: 1.85, 2.25 and 2.65 s for the first three ice creams.
    tw::DelayedCall(at + kDeliverAfter, engine::Action::Owned(this, "DiningCarView.Deliver", [this, effect, entry, result] {
      DeliverElement(effect, entry, result);
    }), false);
  }), false);
}

// Splits the effect into one flying piece per want. FinishElement must run exactly once per ice
// cream: either the last piece carries it as its callback, or, if that piece cannot fly or there
// are no wants, it is called at the end.
void DiningCarViewLogic::DeliverElement(engine::Handle<engine::GameObject> effect, const DiningCarComposeData& entry,
                                        const DiningCarComposeReturenData& result) {
  engine::GameObject* fly = effect.Get();
  // The effect's child trans1 is both the starting point and the template of the pieces. Without
  // it nothing flies, but the chain still goes on.
  engine::Transform* trans1 = fly ? fly->transform().Find("trans1") : nullptr;
  const engine::Vector3 from = trans1 ? trans1->position() : fly ? fly->transform().position() : transform().position();
  bool finishing = false;
  for (size_t j = 0; j < entry.npcList.size(); ++j) {
    const DiningCarComposeNpcData& want = entry.npcList[j];
    const bool last = j + 1 == entry.npcList.size();
    UpdateCenterUI(entry.itemId + 1);
    DiningCarPeopleItemLogic* cell = PeopleItem(want.npcId);
    if (!cell || !trans1 || !ViewNode.Get()) {
      if (last) finishing = true;
      continue;
    }
    engine::GameObject& piece = engine::Instantiate(trans1->gameObject(), &ViewNode->transform(), false);
    piece.SetActive(true);
    piece.transform().set_position(from);
    if (engine::Transform* particle = piece.transform().Find("Particle2")) engine::DestroyImmediate(&particle->gameObject());
    engine::Action done;
    if (last)
      done = engine::Action::Owned(this, "DiningCarView.ElementDone", [this, entry, result] { FinishElement(entry, result); });
    cell->MoveToItemIdx(piece, from, want.npcId, want.itemIdx, done);
  }
  if (entry.npcList.empty()) finishing = true;
  // The pieces are copies parented to ViewNode, so the effect can go while they are still in the
  // air.
  if (fly) engine::Destroy(fly);
  PlaySound("sound_feiwu");
  if (finishing) FinishElement(entry, result);
}

// Serves the customers whose order this ice cream completed, then closes its chain.
void DiningCarViewLogic::FinishElement(const DiningCarComposeData& entry, const DiningCarComposeReturenData& result) {
  bool served = false;
  for (const DiningCarComposeNpcData& want : entry.npcList) {
    // npcFinishDic names, per seat, the want that completes the order. If it holds 1 for seat 2,
    // the ice cream filling want 0 passes by and the one filling want 1 serves the customer, so
    // several deliveries to a seat give one reward.
    const int32_t* finishWant = result.npcFinishDic.get(want.npcId);
    if (!mModel || !finishWant || *finishWant != want.itemIdx) continue;
    const DiningCarNpcData* npc = mModel->GetData().mNpcDic.get(want.npcId);
    if (!npc || !npc->AllMet()) continue;
    served = true;
    DiningCarPeopleItemLogic* cell = PeopleItem(want.npcId);
    if (cell) cell->FlyReward();
    // The model must have its next customer before ChangeNpcAni runs, since that shows whoever the
    // model holds. The half second in between leaves room for the reward flight.
    mModel->UpdateNpcData(want.npcId, true);
    if (cell) {
      engine::Handle<DiningCarPeopleItemLogic> handle(cell);
      const int32_t seat = want.npcId;
      tw::DelayedCall(0.5f, engine::Action::Owned(this, "DiningCarView.NewCustomer", [handle, seat] {
        if (DiningCarPeopleItemLogic* c = handle.Get()) c->ChangeNpcAni(seat);
      }), false);
    }
    // Counted here so that the bar moves at once and OpenFirstClaimableBox sees the new progress
    // without a call to UpdateBoxUI.
    mCurProgress += 1;
    DrawProgress();
  }
  // A served customer needs the longer wait, for the reward and the change of customer, before the
  // chain counts as done.
  tw::DelayedCall(served ? 2.0f : 0.5f, engine::Action::Owned(this, "DiningCarView.StepDone", [this] {
    mComposeAniIdx -= 1;
    // With three ice creams the counter goes 3, 2, 1, 0, and just the last chain releases the
    // input and looks for a box.
    if (mComposeAniIdx > 0) return;
    mComposeAniIdx = 0;
    SetMask(false);
    OpenFirstClaimableBox();
    // If the period ended during the make, the button stays grey.
    if (mIsDoing) {
      SetButton(true, false);
      DiningViewText(UiBtnLab, DiningViewUI("make"));
      DiningViewText(UiBtnLabGrey, DiningViewUI("make"));
    }
  }), false);
}
