/*
 * Runs the main screen of the pizza delivery event: customer heads on a map, a details panel for
 * the selected order, a progress bar with reward boxes, and an end part where the final payout is
 * claimed. Orders, stock and progress live in TakeawayModel, and the screen reads them again at
 * each refresh. Control mostly travels through events: OnEnter registers the listeners, and the
 * screen's own actions use them too, so Deliver raises events that return as a details change and
 * a progress check. Two pieces of state hold the animations together: mTouchStateCount counts
 * input locks, and mIsUpdateDetails holds back panel refreshes while the panel is being swapped.
 */
#include "restaurantevents/pizza/TakeawayViewLogic.h"

#include <algorithm>

#include "activities/ActivityUserDataModel.h"
#include "activities/GiftViewSupport.h"
#include "core/CustomEvent.h"
#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/RewardType.h"
#include "home/TopBarBackThroughTouchMask.h"
#include "home/TopUIViewCloseData.h"
#include "home/TopUIViewLogic.h"
#include "level/StarLackAlertViewLogic.h"
#include "platform/InfoReportSource.h"
#include "platform/SDKManager.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurantevents/pizza/TakeawayAwardItemLogic.h"
#include "restaurantevents/pizza/TakeawayBoxUILogic.h"
#include "restaurantevents/pizza/TakeawayCarUILogic.h"
#include "restaurantevents/pizza/TakeawayHeadUILogic.h"
#include "restaurantevents/pizza/TakeawayHelpViewLogic.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "restaurantevents/pizza/TakeawayShopViewLogic.h"
#include "story/tutorial/GuideManager.h"
#include "ui/GlimmerixUITools.h"
#include "ui/TipViewLogic.h"
#include "ui/UIAnimationExtend.h"
#include "ui/ViewManager.h"

namespace {

namespace tw = engine::tween;
using engine::EventData;

// Packs integers into a list payload that the receiver reads by position. For example, (3, 1) sent
// with TAKEAWAY_SELECT_NPC_DETAILS arrives in _EventUpdateDetailsUI as spot 3 and flag 1, so the
// order of the arguments matters.
template <class... Ints>
EventData TakeawayViewInts(Ints... values) {
  return EventData(EventData::List{EventData(static_cast<int>(values))...});
}

// Does nothing when the label is not bound, so callers can write to it without checking the handle
// first.
void TakeawayViewSetText(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->text = text;
}

void TakeawayViewShow(const engine::Handle<engine::GameObject>& node, bool on) {
  if (engine::GameObject* g = node.Get()) g->SetActive(on);
}

// Minutes and seconds of a delivery time (whole hours are not shown).
std::string TakeawayViewClock(int64_t seconds) {
  // The clamp covers an order whose end time has just passed: 3 seconds overdue gives -3, which is
  // formatted as 0.
  return Orv::TimeManager::GetTimeFormatString(std::max<int64_t>(seconds, 0), false, true, true, false);
}

// The copy is switched on and its local transform reset, so it sits at the parent's origin
// whatever state and placement the template has. A caller that wants another place must set it
// afterwards, as the boxes and the flying icon do.
engine::GameObject& TakeawayViewClone(const engine::GameObject& tpl, engine::Transform* parent) {
  engine::GameObject& copy = engine::Instantiate(tpl, parent, false);
  copy.SetActive(true);
  copy.transform().set_localPosition(engine::Vector3::zero());
  copy.transform().set_localRotation(engine::Quaternion::identity());
  copy.transform().set_localScale(engine::Vector3::one());
  return copy;
}

// Walks the children by rising index, which relies on Destroy leaving the child list as it is
// while the loop runs.
void TakeawayViewClear(engine::Transform& node) {
  for (size_t i = 0; i < node.childCount(); ++i) engine::Destroy(&node.GetChild(i)->gameObject());
}

void TakeawayViewRaise(UserEventType tag, const EventData& data = {}) {
  Orv::EventManager::Instance().DispatchEvent(tag, data);
}

}  // namespace

const std::vector<TopUIInfoType> TakeawayViewLogic::TopSub = {TopUIInfoType::BACK, TopUIInfoType::TITLE, TopUIInfoType::COIN,
                                                               TopUIInfoType::MONEY};
// Pairs of type and count; OnEnter turns them into the nested list that TOP_ADD_SUB_UPDATE
// carries.
const std::vector<std::pair<TopUIInfoType, int>> TakeawayViewLogic::TopSubAddArr = {{TopUIInfoType::COIN, 0},
                                                                                    {TopUIInfoType::MONEY, 0}};

// The order matters: _InitDataView sets mMaxProgressValue, which _UpdateProgress needs to scale
// the slider. The progress call passes true, so it only draws; reward boxes already reached are
// opened later by OnAfterShow, when the screen is up.
void TakeawayViewLogic::OnEnter() {
  Data = GetViewData<TakeawayViewData>();
  // Later code reads Data->state without a check, so an opening without view data gets a default
  // object.
  if (!Data) Data = std::make_shared<TakeawayViewData>();
  mModel = ObjectManager::GetInstance().takeawayModel.get();
  if (mModel) mModel->m_AutoPopIdx = 0;
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &TakeawayViewLogic::_OnUpdateTime));
  AddEventListener(UserEventType::TAKEAWAY_SELECT_NPC_DETAILS, engine::Bind(this, &TakeawayViewLogic::_EventUpdateDetailsUI));
  AddEventListener(UserEventType::TAKEAWAY_UPDATE_PROGRESS, engine::Bind(this, &TakeawayViewLogic::_EventUpdateBoxUI));
  AddEventListener(UserEventType::TAKEAWAY_NPC_ADD, engine::Bind(this, &TakeawayViewLogic::_EventAddNpcHead));
  AddEventListener(UserEventType::TAKEAWAY_TOUCH_STATE, engine::Bind(this, &TakeawayViewLogic::_EventTouchState));
  AddEventListener(static_cast<int>(CustomEvent::EventTypeVal::CloseTaskView), engine::Bind(this, &TakeawayViewLogic::CloseSelf));
  if (mModel) {
    _InitDataView();
    _UpdateCountTimeShow();
    _UpdateProgress(true);
    if (mModel->GetStatus(true) == ActivityStatus::PLAYING) mModel->CheckGuideIsOpen(true);
  }
  // The top bar and main UI entries pushed here are keyed by this game object, and OnExit pops
  // both with the same object.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  DispatchEvent(UserEventType::TOP_BACK_SUB_UPDATE,
                TopUIViewCloseData(this, engine::Action::Owned(this, "TakeawayView.Back", [this] { _CloseView(); })).ToEventData());
  EventData::List added;
  for (const auto& [type, count] : TopSubAddArr) added.push_back(EventData::List{static_cast<int>(type), count});
  DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  DispatchEvent(UserEventType::TOP_NAME_SUB_UPDATE, LocalizedLang::GetUIValueByKey(std::string("Pizza_title")));
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  if (mModel)
    mModel->EventDotTakeaway(1, {Data->state == 2 ? "1" : "0", std::to_string(mModel->GetOwnItemNum())});
}

void TakeawayViewLogic::OnAfterShow() {
  Orv::BaseViewLogic::OnAfterShow();
  // The first pass that may open boxes. It catches thresholds that were reached but whose box
  // state is still unset or 0.
  _UpdateProgress(false);
}

// The tag list mirrors the listeners added in OnEnter, so a listener added there needs its tag
// here too.
void TakeawayViewLogic::OnExit() {
  for (int tag : {static_cast<int>(UserEventType::UPDATE_TIMER), static_cast<int>(UserEventType::TAKEAWAY_SELECT_NPC_DETAILS),
                  static_cast<int>(UserEventType::TAKEAWAY_UPDATE_PROGRESS), static_cast<int>(UserEventType::TAKEAWAY_NPC_ADD),
                  static_cast<int>(UserEventType::TAKEAWAY_TOUCH_STATE),
                  static_cast<int>(CustomEvent::EventTypeVal::CloseTaskView)})
    RemoveEventListener(tag);
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  // A lock still counted when the screen goes must not keep the whole game blocked.
  if (mTouchStateCount > 0) Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  TopBarBackThroughTouchMask::Let(false);
  // The screen's tutorial points at this screen's customer and lets only it through its touch mask: the
  // screen gone, nothing could end it, and a screen opened again would have its own customer, which the
  // tutorial does not know. It ends here, not done, and starts again with the next opening.
  if (GuideManager& guide = GuideManager::Instance(); guide.IsPlayGuide() && guide.playCmdName == TakeawayModel::kGuideName) {
    engine::Debug::LogWarning("TakeawayView: the screen closed under its tutorial " + guide.playCmdName + "; the tutorial ends");
    guide.FinishCmd();
  }
  Orv::BaseViewLogic::OnExit();
}

void TakeawayViewLogic::SetLocalization(int, const engine::EventData&) {
  // These are the fixed captions. LabTime2Title is the exception: _UpdateSelectHead writes it
  // again, with another key once the order has arrived.
  TakeawayViewSetText(LabShow1Title, LocalizedLang::GetUIValueByKey(std::string("Pizza_Order_test1")));
  TakeawayViewSetText(LabTime1Title, LocalizedLang::GetUIValueByKey(std::string("Pizza_Order_test2")));
  TakeawayViewSetText(LabReward1Title, LocalizedLang::GetUIValueByKey(std::string("Pizza_Order_test3")));
  TakeawayViewSetText(LabReward2Title, LocalizedLang::GetUIValueByKey(std::string("Pizza_Order_test3")));
  TakeawayViewSetText(LabTime2Title, LocalizedLang::GetUIValueByKey(std::string("Pizza_Order_test4")));
  TakeawayViewSetText(BtnDeliverLab, LocalizedLang::GetUIValueByKey(std::string("Pizza_Order_button1")));
  TakeawayViewSetText(AdLab, LocalizedLang::GetUIValueByKey(std::string("AD")));
  TakeawayViewSetText(VideoLab, LocalizedLang::GetUIValueByKey(std::string("Pizza_Order_button2")));
  TakeawayViewSetText(EndInfoLab, LocalizedLang::GetUIValueByKey(std::string("Pizza_End_title")));
  TakeawayViewSetText(BtnClamLab, LocalizedLang::GetUIValueByKey(std::string("Claim_sign")));
}

void TakeawayViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get(), GrayBg.Get(), nullptr, std::move(onComplete));
}

void TakeawayViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ContentBg.Get(), GrayBg.Get(), std::move(onComplete), true);
}

void TakeawayViewLogic::CloseCountCallBack() { DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }

// ---- the map

void TakeawayViewLogic::_InitCheckData() {
  // Orders in state 2 are finished and leave the model before any head is built. Their spots are
  // gathered first, because removing entries while looping over the same dictionary would disturb
  // the loop. Spots beyond the map's nodes are left alone.
  std::vector<int32_t> finished;
  for (const auto& [spot, o] : mModel->modelDataVO.npcDataDic)
    if (o.state == 2 && spot < static_cast<int32_t>(npcPosNodeArr.size())) finished.push_back(spot);
  for (int32_t spot : finished) mModel->RemoveNpcDataByPosIdx(spot);
}

// Puts a head on one map spot and returns its logic. The result is null when the template or the
// spot's node is missing, the spot is out of range, or the clone has no head component, so a
// caller using the result must check it.
TakeawayHeadUILogic* TakeawayViewLogic::AddSpotHead(int32_t spot, bool isSelect) {
  engine::GameObject* tpl = gameObjHeadItem.Get();
  engine::Transform* node =
      spot >= 0 && spot < static_cast<int32_t>(npcPosNodeArr.size()) ? npcPosNodeArr[spot].Get() : nullptr;
  if (!tpl || !node) return nullptr;
  engine::GameObject& head = TakeawayViewClone(*tpl, node);
  auto* logic = head.GetComponent<TakeawayHeadUILogic>();
  if (logic) logic->InitBoxData(TakeawayHeadUIData{mModel, engine::Handle<TakeawayViewLogic>(this)}, spot, true, isSelect);
  return logic;
}

void TakeawayViewLogic::_InitDataView() {
  // The cleanup comes before the selection, so GetOpenNpcDataMinPosId chooses among the orders
  // that remain.
  _InitCheckData();
  const int32_t selected = mModel->GetOpenNpcDataMinPosId();
  if (engine::GameObject* tpl = gameObjHeadItem.Get()) {
    engine::GameObject& detail = TakeawayViewClone(*tpl, ShowHeadNode.Get());
    if (auto* logic = detail.GetComponent<TakeawayHeadUILogic>()) {
      m_SelectHeadLogic = engine::Handle<TakeawayHeadUILogic>(logic);
      // The large head of the details panel uses the same template as the map heads but gets an
      // empty view handle, whereas AddSpotHead passes this view.
      logic->InitBoxData(TakeawayHeadUIData{mModel, {}}, 0, false, false);
    }
  }
  std::vector<int32_t> spots;
  for (const auto& [spot, o] : mModel->modelDataVO.npcDataDic)
    if (o.state != 2) spots.push_back(spot);
  for (int32_t spot : spots) AddSpotHead(spot, spot == selected);
  const std::vector<int32_t> thresholds = mModel->GetBoxConfigList();
  engine::RectTransform* bar = ProgressNode.Get();
  if (!thresholds.empty() && bar && gameObjBoxItem.Get()) {
    // The last threshold is the full length of the bar, so the list has to be in ascending order
    // for the boxes to stay on it.
    mMaxProgressValue = static_cast<float>(thresholds.back());
    const float width = bar->rect().width;
    const float unit = mMaxProgressValue > 0 ? width / mMaxProgressValue : 0.0f;
    for (size_t i = 0; i < thresholds.size(); ++i) {
      engine::GameObject& box = TakeawayViewClone(*gameObjBoxItem.Get(), bar);
      // Boxes are placed from the bar's centre. With a width of 600 and thresholds 10 and 30, one
      // unit is 20 pixels, so the boxes stand at -300 + 200 = -100 and -300 + 600 = 300, the right
      // end.
      box.transform().set_localPosition({-width / 2 + unit * static_cast<float>(thresholds[i]), 0, 0});
      if (auto* logic = box.GetComponent<TakeawayBoxUILogic>()) {
        TakeawayBoxUIData data{mModel, thresholds[i], i + 1 == thresholds.size(), static_cast<int32_t>(i),
                               engine::Handle<TakeawayViewLogic>(this)};
        // The data object is a local of this iteration, so the box must take what it needs from it
        // during the call.
        logic->InitBoxData(&data);
      }
    }
  }
  InitUpdateUI(selected);
}

void TakeawayViewLogic::InitUpdateUI(int32_t selected) {
  _UpdateSelectHead(selected, true);
  if (TakeawayHeadUILogic* head = m_SelectHeadLogic.Get()) head->_PlayHeadAnim(1, {});
}

void TakeawayViewLogic::UpdateHeadInfo(int32_t posIdx) {
  if (TakeawayHeadUILogic* head = m_SelectHeadLogic.Get()) head->UpdateHeadInfo(posIdx);
}

// Returns -1 when there is no large head; OnClickDelivery relies on that to stop early.
int32_t TakeawayViewLogic::SelectedSpot() const {
  const TakeawayHeadUILogic* head = m_SelectHeadLogic.Get();
  return head ? head->mPositionIdx : -1;
}

// ---- count-down, end part and progress

void TakeawayViewLogic::_OnUpdateTime(int, const engine::EventData&) { _UpdateCountTimeShow(); }

// Runs at opening and on each timer event, so it must bear repeating. An empty count-down text
// keeps the previous one on the label, and a status other than playing, show or reward leaves the
// layout as it is.
void TakeawayViewLogic::_UpdateCountTimeShow() {
  if (!mModel || !CountDownTimeText.Get()) return;
  const std::string left = mModel->GetCountDownShow();
  if (!left.empty()) TakeawayViewSetText(CountDownTimeText, left);
  TakeawayViewSetText(OwnLab, std::to_string(mModel->GetOwnItemNum()));
  const ActivityStatus status = mModel->GetStatus(true);
  const bool ended = status == ActivityStatus::SHOW || status == ActivityStatus::REWARD;
  if (!ended && status != ActivityStatus::PLAYING) return;
  if (engine::RectTransform* bar = ProgressNode.Get()) bar->gameObject().SetActive(!ended);
  TakeawayViewShow(ShowNodeRun, !ended);
  TakeawayViewShow(ShopBtn, !ended);
  TakeawayViewShow(ShowNodeEnd, ended);
  // mIsOver lets the end part be filled, and TAKEAWAY_STATE_REWARD be raised, once per opening
  // although the timer keeps calling. It also makes _CloseView claim the payout.
  if (ended && !mIsOver) {
    mIsOver = true;
    _UpdateOverRewardUI();
  }
}

void TakeawayViewLogic::_UpdateOverRewardUI() {
  const ItemVO item = mModel->GetOverConversionItemData();
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(item.id);
  // Without an item row the icon stays as it was, while the amount is still written below. The row
  // with id 1001 uses a fixed sprite instead of its own icon.
  if (row) GiftViewSupport::SetSprite(this, EndAwardIcon.Get(), row->id == 1001 ? "common_gold_big_new" : row->icon);
  TakeawayViewSetText(EndAwardLab, std::to_string(item.num));
  TakeawayViewRaise(UserEventType::TAKEAWAY_STATE_REWARD);
}

// With isInit true only the bar and the number are drawn. With false, each box that is reached and
// not yet opened is opened as well, so this must not be passed before the screen is shown.
void TakeawayViewLogic::_UpdateProgress(bool isInit) {
  if (!mModel) return;
  const int32_t progress = mModel->GetProgressNum();
  // Progress 12 of a maximum of 20 sets the slider to 0.6. A maximum of 0, when no boxes were
  // built, gives 0 instead of a division by zero.
  if (engine::Slider* s = Slider.Get()) s->set_value(mMaxProgressValue > 0 ? progress / mMaxProgressValue : 0.0f);
  TakeawayViewSetText(LabOrderNum, std::to_string(progress));
  if (isInit) return;
  const auto thresholds = mModel->GetBoxConfigList();
  const auto rewards = mModel->GetBoxRewardList();
  for (size_t i = 0; i < rewards.size() && i < thresholds.size(); ++i) {
    // Box states are keyed from 1 while the lists count from 0. With thresholds 5, 10 and 20,
    // progress 12 and no stored states, keys 1 and 2 are opened and key 3 waits.
    const int32_t key = static_cast<int32_t>(i) + 1;
    const int32_t* state = mModel->GetBoxState().get(key);
    if (progress >= thresholds[i] && (!state || *state == 0)) _OpenReward(rewards[i], key);
  }
}

void TakeawayViewLogic::_OpenReward(const std::vector<ItemRewardVO>& rewards, int32_t key) {
  // Marked before the reward screen is shown, so another progress event in the meantime finds
  // state 1 and does not open the same box again.
  mModel->SetBoxState(key, 1);
  auto data = std::make_shared<CommonReceiveRewardsViewData>();
  data->from = InfoReportSource::Takeaway;
  // Each reward once: the items as items (the screen grants them and, for a single one, may offer the
  // video's doubling), a skin as the slot's skin (its id is the slot, not an item).
  for (const ItemRewardVO& r : rewards) {
    if (r.itemType == ItemRewardType::Cosplay)
      data->itemRewardList.push_back(r);
    else
      data->rewardList.emplace_back(r.id, r.num);
  }
  data->alterBtnClamPosY = -18;
  data->checkVideoDouble = ActivityUserDataModel::GetActivityABGroupTag() == 1;
  data->videoScene = 26;
  Orv::ViewManager::Instance().ShowView<CommonReceiveRewardsViewLogic>(data, Orv::ViewManager::ViewLayer::POP, false);
}

void TakeawayViewLogic::_EventUpdateBoxUI(int, const engine::EventData&) { _UpdateProgress(false); }

// ---- the details panel

void TakeawayViewLogic::FillRewards(engine::Transform* node1, engine::Transform* node2,
                                    const std::vector<ItemRewardVO>& rewards, bool isDouble) {
  // The panel has two reward slots: a missing second reward leaves its slot empty, and rewards
  // after the second are not drawn. Each slot is cleared first, since this runs again at every
  // refresh.
  engine::Transform* nodes[] = {node1, node2};
  for (int i = 0; i < 2; ++i) {
    engine::Transform* node = nodes[i];
    if (!node) continue;
    TakeawayViewClear(*node);
    if (i >= static_cast<int>(rewards.size()) || !gameObjRewardItem.Get()) continue;
    engine::GameObject& cell = TakeawayViewClone(*gameObjRewardItem.Get(), node);
    const ItemVO reward(rewards[i].id, rewards[i].num);
    if (auto* logic = cell.GetComponent<TakeawayAwardItemLogic>()) logic->InitAwardItemData(&reward, isDouble);
  }
}

// Fills the whole panel for one spot from the model. It does nothing while _ChangeDetailsAnim
// holds mIsUpdateDetails false, or when the spot has no order or no config row. isDoubleAnim only
// decides whether the double badges play their animation; their visibility depends on the mark
// alone.
void TakeawayViewLogic::_UpdateSelectHead(int32_t spot, bool isDoubleAnim) {
  if (!mIsUpdateDetails || !mModel) return;
  const TakeawayModelNpcData* order = mModel->modelDataVO.npcDataDic.get(spot);
  if (!order) return;
  // The order and its config row are copied, so the rest of the method does not depend on the
  // model's storage staying put.
  const TakeawayModelNpcData o = *order;
  const TakeawayModelNpcConfigData* row = mModel->GetNpcConfig(o.id);
  if (!row) return;
  const TakeawayModelNpcConfigData r = *row;
  const int32_t mark = mModel->_GetDoubleRewardMark();
  const bool special = r.npcType == 2;
  // State 0 is an order waiting for delivery and uses the first layout. Later states share the
  // second, where state 2 means arrived and anything else still on its way.
  const bool waiting = o.state < 1;
  TakeawayViewShow(ShowNode1, waiting);
  TakeawayViewShow(ShowNode2, !waiting);
  // An order already paid (an advert brought it) offers no advert: it shows as delivered until the
  // details move on to the next customer.
  const bool arrived = o.state == 2;
  TakeawayViewShow(BtnDeliver, waiting);
  TakeawayViewShow(VideoButton, !waiting && !arrived);
  TakeawayViewShow(ImgShow1BgLight, special);
  // A mark of 2 shows the badges with x2. A mark of 0 or 1 gives the text x1, but the badges are
  // hidden then.
  const std::string times = "x" + std::to_string(std::max(mark, 1));
  for (const auto& [badge, label] : {std::pair{ImgDoubleReward1, LabDoubleNum1}, std::pair{ImgDoubleReward2, LabDoubleNum2}}) {
    engine::GameObject* b = badge.Get();
    if (!b) continue;
    b->SetActive(mark > 1);
    TakeawayViewSetText(label, times);
    if (mark > 1 && isDoubleAnim)
      if (auto* anim = b->GetComponent<engine::Animation>()) anim->Play();
  }
  GiftViewSupport::SetSprite(this, ImgShow1Bg.Get(), std::string("ui_takeaway_content_bg") + (special ? "2" : "1"));
  if (waiting) {
    TakeawayViewShow(RewardTime1Bg, !special);
    TakeawayViewShow(Reward1Bg, !special);
    TakeawayViewShow(RewardTime1Bg2, special);
    TakeawayViewShow(Reward1Bg2, special);
    TakeawayViewShow(RewardTime1, r.needTime != 0);
    PlaceRewardCard(r.needTime != 0);
    TakeawayViewSetText(LabShow1Num, std::to_string(r.consumeNum));
    TakeawayViewSetText(LabTime1Time, TakeawayViewClock(r.needTime));
    FillRewards(Reward1ItemNode1.Get(), Reward1ItemNode2.Get(), r.rewardList, mark > 1);
  } else {
    TakeawayViewShow(Reward2Bg, !special);
    TakeawayViewShow(Reward2Bg2, special);
    // An arrived order counts as no time left whatever its endTime says, since an advert can
    // finish it early.
    const int64_t left = arrived ? 0 : o.endTime - Orv::TimeManager::GetTimeStamp(true);
    TakeawayViewSetText(LabTime2Title,
                        LocalizedLang::GetUIValueByKey(std::string(arrived ? "Pizza_Order_test5" : "Pizza_Order_test4")));
    TakeawayViewSetText(LabTime2Time, TakeawayViewClock(left));
    if (engine::Text* clock = LabTime2Time.Get()) clock->gameObject().SetActive(!arrived);
    FillRewards(Reward2ItemNode1.Get(), Reward2ItemNode2.Get(), r.rewardList, mark > 1);
  }
}

void TakeawayViewLogic::PlaceRewardCard(bool timeRow) {
  engine::RectTransform* card = Reward1Card.Get();
  const engine::RectTransform* row = RewardTime1.Get() ? RewardTime1->rectTransform() : nullptr;
  if (!card || !row) return;
  // The designed position is remembered on the first call, before the card has been moved, so that
  // later calls can return to it.
  if (!rewardCardRestY_) rewardCardRestY_ = card->anchoredPosition().y;
  engine::Vector2 at = card->anchoredPosition();
  // Without the row the card's top takes the row's top, so no empty band stays under the order line.
  at.y = timeRow ? *rewardCardRestY_
                 : row->anchoredPosition().y + row->sizeDelta().y / 2 - card->sizeDelta().y / 2;
  card->set_anchoredPosition(at);
}

// Expects spot and flag; a shorter list is ignored. Flag 1 or a spot other than the one shown
// swaps the panel with animation. Otherwise the panel is refreshed in place, so spot 3 with flag 0
// while 3 is shown moves nothing.
void TakeawayViewLogic::_EventUpdateDetailsUI(int, const engine::EventData& data) {
  const auto& list = data.AsList();
  if (list.size() < 2) return;
  const int32_t spot = list[0].AsInt(-1);
  const int32_t flag = list[1].AsInt(0);
  const TakeawayHeadUILogic* head = m_SelectHeadLogic.Get();
  if (flag == 1 || (head && head->mPositionIdx != spot))
    _ChangeDetailsAnim(spot);
  else
    _UpdateSelectHead(spot, false);
}

// A chain of callbacks: the large head plays its animation, the panel slides out, the data is
// swapped while it is away, the panel slides back and the head plays its change. The lock taken at
// the start is released only by the last step, so each step has to call the next even when its
// object is missing.
void TakeawayViewLogic::_ChangeDetailsAnim(int32_t spot) {
  TakeawayHeadUILogic* head = m_SelectHeadLogic.Get();
  if (!head) return;
  // From here until the panel is out, refreshes are skipped so the old panel does not switch
  // content in view. Nothing is lost, because the swap reads the model afresh.
  mIsUpdateDetails = false;
  TakeawayViewRaise(UserEventType::TAKEAWAY_TOUCH_STATE, 0);
  head->_PlayHeadAnim(2, engine::Action::Owned(this, "TakeawayView.Change1", [this, spot] {
    _PlayHeadAnim(1, engine::Action::Owned(this, "TakeawayView.Change2", [this, spot] {
      // Must be set back before _UpdateSelectHead below, which would otherwise return at once and
      // leave the old order on the panel.
      mIsUpdateDetails = true;
      UpdateHeadInfo(spot);
      _UpdateSelectHead(spot, true);
      _PlayHeadAnim(0, engine::Action::Owned(this, "TakeawayView.Change3", [this] {
        auto unlock = engine::Action::Owned(this, "TakeawayView.Change4",
                                            [] { TakeawayViewRaise(UserEventType::TAKEAWAY_TOUCH_STATE, 1); });
        // If the large head is gone by now, the lock is released directly; otherwise its count
        // would never come down.
        if (TakeawayHeadUILogic* h = m_SelectHeadLogic.Get())
          h->PlayHeadDetailsChange(0, unlock);
        else
          unlock();
      }));
    }));
  }));
}

// Type 1 slides the panel out upwards, other types bring it back to y 0. The panel dips to -10 at
// the start of the way out and overshoots to -10 on the way back.
void TakeawayViewLogic::_PlayHeadAnim(int animType, engine::Action then) {
  for (const auto& handle : {AnimBtnDeliver, AnimVideoButton}) {
    engine::Animation* a = handle.Get();
    const char* clip = animType == 1 ? kRunOver : kRunBegin;
    // The two buttons take turns being visible, so the one that is inactive is passed over, as is
    // one without the clip.
    if (a && a->gameObject().activeInHierarchy() && a->GetClip(clip)) a->Play(clip);
  }
  engine::Transform* panel = DetailsNode.Get();
  if (!panel) {
    // Without a panel there is nothing to move, but the continuation must still run or the details
    // change would stop with input locked.
    if (then) then();
    return;
  }
  tw::Sequence& seq = tw::NewSequence();
  if (animType == 1) {
    const engine::Image* bg = ImgShow1Bg.Get();
    const float height = bg && bg->gameObject().rectTransform() ? bg->gameObject().rectTransform()->rect().height : 0.0f;
    seq.Append(tw::DOLocalMoveY(*panel, -10, 0.1f));
    // A background 400 high sends the panel to 410, just past its own height. Without a background
    // the height counts as 0.
    seq.Append(tw::DOLocalMoveY(*panel, height + 10, 0.2f));
  } else {
    seq.Append(tw::DOLocalMoveY(*panel, -10, 0.3f));
    seq.Append(tw::DOLocalMoveY(*panel, 0, 0.2f));
  }
  if (then) seq.AppendCallback(then);
}

// ---- input lock

void TakeawayViewLogic::_EventTouchState(int, const engine::EventData& data) {
  // A payload of 1 releases one lock; any other value, or none, adds one. Locks may overlap: after
  // 0, 0, 1 the count is 1 and the mask stays, and the next 1 takes it down. The clamp keeps a
  // surplus release from cancelling a later lock.
  if (data.AsInt(0) == 1) {
    mTouchStateCount = std::max(0, mTouchStateCount - 1);
    if (mTouchStateCount <= 0) Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  } else {
    mTouchStateCount += 1;
    Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  }
  // The lock keeps taps off the heads and buttons while they animate; leaving is never held up by it
  // (a reward flight and its count-up can take seconds, and the rewards are paid already).
  TopBarBackThroughTouchMask::Let(mTouchStateCount > 0);
}

// ---- delivery, video, new customers, cars

void TakeawayViewLogic::OnClickDelivery() {
  // Only checks the order and the stock and plays the flight; the cost is taken in Deliver. With 3
  // items owned and 5 needed, the shortage screen opens and the order is untouched.
  const int32_t spot = SelectedSpot();
  if (!mModel || spot < 0) return;
  const TakeawayModelNpcData* o = mModel->modelDataVO.npcDataDic.get(spot);
  const TakeawayModelNpcConfigData* r = o ? mModel->GetNpcConfig(o->id) : nullptr;
  // No order at the selected spot, or one already on its way: nothing to deliver.
  if (!o || !r || o->state != 0) return;
  if (mModel->m_OwnItemNum < r->consumeNum) {
    mModel->EventDotTakeaway(4, {"1"});
    auto data = std::make_shared<StarLackAlertViewData>();
    data->imgNotEnoughIconType = 4;
    Orv::ViewManager::Instance().ShowView<StarLackAlertViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
    return;
  }
  mModel->EventDotTakeaway(4, {"0"});
  // Raised before the flight because the order stays in state 0 until Deliver runs, and a second
  // tap in that time would start the same delivery again. This call does not go through
  // mTouchStateCount.
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  engine::Image* own = OwnIcon.Get();
  engine::Image* target = ImgShow1Icon.Get();
  engine::GameObject* body = ContentBg.Get();
  // The flight is only for show, so a missing icon or parent delivers at once.
  if (!own || !target || !body) {
    Deliver(spot);
    return;
  }
  engine::GameObject& flying = TakeawayViewClone(own->gameObject(), &body->transform());
  flying.transform().set_position(own->transform().position());
  const engine::Vector3 start = flying.transform().position();
  const engine::Vector3 end = target->transform().position();
  // The middle point has the target's x and the start's y, so the icon leaves sideways and then
  // curves towards the target.
  const auto path = Orv::UIAnimationExtend::GetBeizerList(start, {end.x, start.y, 0}, end, 11, true);
  // Handles are captured instead of pointers, since either object may be gone when the tween ends;
  // the callback checks each one.
  engine::Handle<engine::GameObject> flyHandle(&flying);
  engine::Handle<engine::Image> targetHandle(target);
  tw::DOPath(flying.transform(), path, 0.3f)
      .SetEase(tw::Ease::InOutSine)
      .OnComplete(engine::Action::Owned(this, "TakeawayView.Delivered", [this, spot, flyHandle, targetHandle] {
        if (engine::GameObject* f = flyHandle.Get()) engine::Destroy(f);
        engine::Image* icon = targetHandle.Get();
        if (!icon) {
          Deliver(spot);
          return;
        }
        tw::Sequence& seq = tw::NewSequence();
        seq.Append(tw::DOScale(icon->transform(), 1.2f, 0.233f));
        seq.Append(tw::DOScale(icon->transform(), 1.0f, 0.167f));
        seq.AppendCallback(engine::Action::Owned(this, "TakeawayView.Deliver", [this, spot] { Deliver(spot); }));
      }));
}

// Pays for the order and sends it off. It does not check the stock or the state again, so it may
// only follow the checks in OnClickDelivery. The model is updated before the events are raised,
// because their handlers read the new progress and order state from it.
void TakeawayViewLogic::Deliver(int32_t spot) {
  const TakeawayModelNpcData* o = mModel->modelDataVO.npcDataDic.get(spot);
  const TakeawayModelNpcConfigData* r = o ? mModel->GetNpcConfig(o->id) : nullptr;
  if (!r) {
    // The order vanished during the flight. The mask raised by OnClickDelivery is dropped unless a
    // counted lock still needs it.
    Orv::ViewManager::Instance().SetTouchMaskVisible(mTouchStateCount > 0);
    return;
  }
  // Copied out before the model is changed, so the later steps do not read through the row pointer
  // again.
  const int32_t needTime = r->needTime;
  mModel->AddOwnItemNum(-r->consumeNum);
  CreateCarData(spot, static_cast<float>(needTime), 0);
  mModel->SetProgressNum(mModel->GetProgressNum() + 1);
  mModel->SetNpcOrderTime(spot, 1);
  TakeawayViewRaise(UserEventType::TAKEAWAY_SELECT_NPC, TakeawayViewInts(spot, -1, 1));
  // Flag 1 forces the animated change although the spot is already the one shown. An order without
  // a delivery time skips it.
  if (needTime > 0) TakeawayViewRaise(UserEventType::TAKEAWAY_SELECT_NPC_DETAILS, TakeawayViewInts(spot, 1));
  TakeawayViewRaise(UserEventType::TAKEAWAY_UPDATE_PROGRESS);
  TakeawayViewSetText(OwnLab, std::to_string(mModel->GetOwnItemNum()));
  // The mask stays up: the details change, or else the head settling the order, releases it.
}

void TakeawayViewLogic::OnClickVideo() {
  SDKManager& sdk = SDKManager::Instance();
  if (!sdk.IsRewardVideoReady()) {
    Orv::TipViewLogic::ShowNoAdFill();
    if (ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get()) items->SaveSignInNoReady();
    return;
  }
  // The spot is taken before the video starts, so the reward goes to the order that was selected
  // at the tap.
  const int32_t spot = SelectedSpot();
  sdk.ShowRewardVdeo("18", engine::Action::Owned(this, "TakeawayView.VideoDone", [this, spot] {
    Orv::ViewManager::Instance().SetTouchMaskVisible(true);
    // The finish event goes out twice, with 0 and then with 1, and the panel is refreshed between
    // the two.
    TakeawayViewRaise(UserEventType::TAKEAWAY_UPDATE_ORDER_FINISH, TakeawayViewInts(spot, 0));
    // The order has arrived: until the details move on (a second later) they show it so, with no time
    // left and the customer's face in place of the large head's count-down.
    UpdateHeadInfo(spot);
    _UpdateSelectHead(spot, false);
    TakeawayViewRaise(UserEventType::TAKEAWAY_UPDATE_ORDER_FINISH, TakeawayViewInts(spot, 1));
  }), engine::Action::Owned(this, "TakeawayView.VideoFailed", [] {}));
}

void TakeawayViewLogic::_EventAddNpcHead(int, const engine::EventData& data) {
  const int32_t spot = data.AsInt(-1);
  if (!mModel || !mModel->modelDataVO.npcDataDic.contains(spot)) return;
  if (spot < 0 || spot >= static_cast<int32_t>(npcPosNodeArr.size())) return;
  // An earlier head on this spot is removed first, so two customers never share a node. The new
  // head is added unselected and the details stay where they are.
  if (engine::Transform* node = npcPosNodeArr[spot].Get()) TakeawayViewClear(*node);
  AddSpotHead(spot, false);
}

// Adds the car that shows the delivery on the map. Without a template or map node no car appears,
// and Deliver carries on regardless.
void TakeawayViewLogic::CreateCarData(int32_t positionIdx, float needTime, float fastTime) {
  engine::GameObject* tpl = gameObjCarItem.Get();
  engine::Transform* map = ImgCarNode.Get();
  if (!tpl || !map) return;
  TakeawayCarUIData data;
  data.posIdx = positionIdx;
  data.duration = needTime;
  data.bigMap = engine::Handle<engine::Transform>(map);
  data.fast = fastTime;
  engine::GameObject& car = TakeawayViewClone(*tpl, map);
  if (auto* logic = car.GetComponent<TakeawayCarUILogic>()) logic->InitBoxData(data);
}

// ---- shop, help, claim, close

void TakeawayViewLogic::OnClickShop() {
  auto data = std::make_shared<TakeawayShopViewData>();
  // A purchase can change the double mark, so the panel is filled again with the badge animation
  // on.
  data->callBack = engine::Action::Owned(this, "TakeawayView.ShopBought", [this] {
    if (m_SelectHeadLogic.Get()) _UpdateSelectHead(SelectedSpot(), true);
  });
  Orv::ViewManager::Instance().ShowView<TakeawayShopViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void TakeawayViewLogic::OnClickHelp() {
  Orv::ViewManager::Instance().ShowView<TakeawayHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

void TakeawayViewLogic::OnClickClamReward() {
  if (!mModel) return;
  // A period without a usable conversion pays nothing and still ends.
  const ItemVO item = mModel->GetOverConversionItemData();
  if (ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get(); items && item.id > 0 && item.num > 0) {
    items->ChangeItemNum(item.id, item.num, EItemChgReason::None, false);
    items->GetItem(item.id, item.num, EItemChgReason::None, InfoReportSource::Takeaway);
    const bool coin = item.id == static_cast<int>(EItemID::Coin);
    // Only coins and money get the reward view, starting from the end icon when there is one.
    // Other items are granted without it.
    if (coin || item.id == static_cast<int>(EItemID::Money)) {
      engine::Image* icon = EndAwardIcon.Get();
      items->OpenRewardView(ItemVO(item.id, item.num), {}, icon ? &icon->transform() : nullptr, nullptr,
                            coin ? RewardType::SingCoin2 : RewardType::SingMoney, {engine::EventData(1)});
    }
  }
  mModel->StopActivity("", false);
  CloseViewAin();
}

// The handler for the top bar's back button. Once the period is over, leaving and claiming are the
// same action, so going back also pays out.
void TakeawayViewLogic::_CloseView() {
  TopBarBackThroughTouchMask::Let(false);  // one back tap closes, the next one lands on the closing screen's mask
  if (mIsOver) {
    OnClickClamReward();
    return;
  }
  if (mModel) mModel->EventDotTakeaway(6, {std::to_string(mModel->GetOwnItemNum()), "0"});
  CloseViewAin();
}

// Answers CloseTaskView. Unlike _CloseView it has no claim branch, and it reports the close with
// "1" where the back button sends "0".
void TakeawayViewLogic::CloseSelf(int, const engine::EventData&) {
  if (mModel) mModel->EventDotTakeaway(6, {std::to_string(mModel->GetOwnItemNum()), "1"});
  CloseView(false);
}
