/*
 * Runs a popup with two offers: a rewarded video that grants double-pizza time and a paid pack
 * that sets the double-reward mark to 2. OnEnter fetches the model and the pack's product, then
 * draws both halves. A watched video goes through OnVideoSuccess, which grants the buff, then Fly
 * and RollTimer, which ends by redrawing the video half. A purchase comes back as an event to
 * OnPurchaseResult, which matches the product, sets the mark and closes the popup. The timer label
 * has two writers, the timer event and the roll-up; m_TimerAction decides which one may write.
 */
#include "restaurantevents/pizza/TakeawayShopViewLogic.h"

#include <algorithm>

#include "activities/GiftViewSupport.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "shop/PayEventData.h"
#include "shop/ShopDataMode.h"
#include "ui/GlimmerixTools.h"
#include "ui/TipViewLogic.h"
#include "ui/UIAnimationExtend.h"
#include "ui/ViewManager.h"

namespace {

namespace tw = engine::tween;

// Both helpers skip an empty handle, so a layout without one of these nodes still works.
void TakeawayShopText(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->text = text;
}

void TakeawayShopShow(const engine::Handle<engine::GameObject>& node, bool on) {
  if (engine::GameObject* g = node.Get()) g->SetActive(on);
}

}  // namespace

void TakeawayShopViewLogic::OnEnter() {
  Data = GetViewData<TakeawayShopViewData>();
  // OnPurchaseResult reads Data without a null check, so an opening without view data gets an
  // empty record here.
  if (!Data) Data = std::make_shared<TakeawayShopViewData>();
  mModel = ObjectManager::GetInstance().takeawayModel.get();
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &TakeawayShopViewLogic::RefreshTimer));
  AddEventListener(UserEventType::OPEN_RECEIVE_REWARD, engine::Bind(this, &TakeawayShopViewLogic::OnPurchaseResult));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopUIViewLogic::EmptySubList), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  // The product has to be looked up before RefreshPackPart runs, because that method hides the
  // whole pack half while productInfo is empty.
  if (mModel) {
    ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get();
    const ShopVO* product = shop ? shop->GetShopVOById(mModel->GetTakeawayGiftShopId()) : nullptr;
    if (product) productInfo = *product;
  }
  RefreshVideoPart();
  RefreshPackPart();
  const int32_t minutes = mModel ? mModel->GetTakeawayDoubleTimerBuff(false) : 0;
  TakeawayShopText(VideoLabInfo1, LocalizedLang::GetUIValueByKey(std::string("DoublePizza_test1"), {std::to_string(minutes)}));
  if (mModel) mModel->EventDotTakeawayGift(1, {"6", "15"});
}

// Mirrors OnEnter: both subscriptions and both bar entries, pushed under this game object, are
// taken back before the base class exits.
void TakeawayShopViewLogic::OnExit() {
  RemoveEventListener(UserEventType::UPDATE_TIMER);
  RemoveEventListener(UserEventType::OPEN_RECEIVE_REWARD);
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

void TakeawayShopViewLogic::SetLocalization(int, const engine::EventData&) {
  TakeawayShopText(VideoLabAD, LocalizedLang::GetUIValueByKey(std::string("AD")));
  TakeawayShopText(LabTitle, LocalizedLang::GetUIValueByKey(std::string("PizzaShop_title")));
  TakeawayShopText(VideoLabTitle, LocalizedLang::GetUIValueByKey(std::string("DoublePizza_title")));
  TakeawayShopText(VideoLabInfo2, LocalizedLang::GetUIValueByKey(std::string("DoublePizza_test2")));
  TakeawayShopText(BuyLabTitle, LocalizedLang::GetUIValueByKey(std::string("DoubleReward_title")));
  TakeawayShopText(BuyLabInfo1, LocalizedLang::GetUIValueByKey(std::string("DoubleReward_test1")));
  TakeawayShopText(BuyLabInfo2, LocalizedLang::GetUIValueByKey(std::string("DoubleReward_test2")));
}

int64_t TakeawayShopViewLogic::BuffLeft() const {
  if (!mModel) return 0;
  // The stored value is an end time, so the remainder is end minus now, floored at zero: an end of
  // 1000 gives 60 at second 940 and 0 at second 1010. A buff that was never granted has end 0 and
  // also yields 0.
  return std::max<int64_t>(mModel->modelDataVO.buffData.doubleItemBuff - Orv::TimeManager::GetTimeStamp(true), 0);
}

// One answer from the model drives the button and its coloured and grey backgrounds, so exactly
// one of the two backgrounds is asked to show. It finishes with RefreshTimer, so the label is
// current after a redraw, unless a roll is still active.
void TakeawayShopViewLogic::RefreshVideoPart() {
  const bool can = mModel && mModel->CheckDoubleItemState();
  m_IsCanSeeVideo = can;
  if (engine::Button* b = BtnVideo.Get()) b->set_interactable(can);
  TakeawayShopShow(ImgBtnVideoBg, can);
  TakeawayShopShow(VideoTipBg, can);
  TakeawayShopShow(ImgBtnVideoBgGray, !can);
  TakeawayShopText(VideoLabTips, std::to_string(mModel ? mModel->GetTakeawayCanVideoCount() : 0));
  RefreshTimer();
}

void TakeawayShopViewLogic::RefreshTimer(int, const engine::EventData&) {
  if (m_TimerAction.IsActive()) return;  // the roll-up writes the timer meanwhile
  TakeawayShopText(TopLabTimer, Orv::TimeManager::GetTimeFormatString3(BuffLeft(), 2));
}

// Runs on entry and again after a purchase, so it must cope with rows built by an earlier call.
void TakeawayShopViewLogic::RefreshPackPart() {
  const int32_t mark = mModel ? mModel->_GetDoubleRewardMark() : 0;
  // A mark below 2 means the pack has not taken effect yet; at 2 the button is locked and turns
  // grey.
  m_IsCanBuy = mark < 2;
  if (engine::Button* b = BtnBuy.Get()) b->set_interactable(m_IsCanBuy);
  TakeawayShopShow(ImgBtnBuyBg, m_IsCanBuy);
  TakeawayShopShow(ImgBtnBuyBgGray, !m_IsCanBuy);
  if (!productInfo) {
    TakeawayShopShow(BuyNode, false);
    return;
  }
  TakeawayShopShow(BuyNode, true);
  // The localized price wins; the plain price is only the fallback when that text is empty.
  const std::string price = productInfo->localPrice.empty() ? productInfo->price : productInfo->localPrice;
  TakeawayShopText(LabBtnBuy, LocalizedLang::GetUIValueByKey(std::string("gift_buy")) + " " + price);
  const std::vector<ItemVO>& rewards = productInfo->getRewardList();
  // A pack that grants only the double-reward mark lists no items: its reward row would be a coin with no count.
  TakeawayShopShow(BuyRewardShopItemNode, !rewards.empty());
  if (rewards.empty()) return;
  engine::GameObject* others = RewardOtherNode.Get();
  // Clears the copies of an earlier refresh; otherwise the extra rewards would pile up on top of
  // each other.
  if (others)
    for (size_t i = 0; i < others->transform().childCount(); ++i)
      engine::Destroy(&others->transform().GetChild(i)->gameObject());
  // Only id 1004 gets the diamond sprite; every other id is drawn as gold.
  auto icon = [](int32_t id) { return id == 1004 ? "ui_commo_small_diamond" : "common_gold_small_new"; };
  GiftViewSupport::SetSprite(this, ImgItemIcon.Get(), icon(rewards[0].id));
  TakeawayShopText(ImgItemNum, std::to_string(rewards[0].num));
  engine::GameObject* base = RewardBaseNode.Get();
  if (!base || !others) return;
  // The first reward uses the fixed icon and label above, so copies start at index 1. They sit 85
  // units apart from the container's origin: rewards 1, 2 and 3 land at x 0, 85 and 170.
  for (size_t k = 1; k < rewards.size(); ++k) {
    engine::GameObject& copy = engine::Instantiate(*base, &others->transform(), false);
    copy.SetActive(true);
    copy.transform().set_localPosition({85.0f * static_cast<float>(k - 1), 0, 0});
    if (engine::Transform* i = copy.transform().Find("ImgItemIcon"))
      GiftViewSupport::SetSprite(this, i->gameObject().GetComponent<engine::Image>(), icon(rewards[k].id));
    if (engine::Transform* n = copy.transform().Find("LabItemNum"))
      if (auto* t = n->gameObject().GetComponent<engine::Text>()) t->text = std::to_string(rewards[k].num);
  }
}

void TakeawayShopViewLogic::OnClickDoubleItem() {
  SDKManager& sdk = SDKManager::Instance();
  // With no video loaded the player gets a tip and the click ends here, without touching the buff.
  if (!sdk.IsRewardVideoReady()) {
    Orv::TipViewLogic::ShowNoAdFill();
    if (ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get()) items->SaveSignInNoReady();
    return;
  }
  // The failure handler is empty on purpose of state: a failed video grants nothing, so there is
  // nothing to redraw.
  sdk.ShowRewardVdeo(kVideoScene, engine::Action::Owned(this, "TakeawayShop.Video", [this] { OnVideoSuccess(); }),
                     engine::Action::Owned(this, "TakeawayShop.VideoFailed", [] {}));
}

void TakeawayShopViewLogic::OnVideoSuccess() {
  if (!mModel) return;
  // The buff is the video's reward: granted now, whatever becomes of the flight that shows it.
  const int64_t before = BuffLeft();
  // The two BuffLeft readings must bracket this call: the first is the value the label rolls from,
  // the second the one it rolls to.
  mModel->UpdateDoubleItemTiemr();
  Fly(before, BuffLeft());
}

void TakeawayShopViewLogic::Fly(int64_t before, int64_t after) {
  engine::GameObject* tpl = FlyNode.Get();
  engine::Button* button = BtnVideo.Get();
  engine::Animation* top = TopIconAnim.Get();
  // If a node needed for the flight is missing, the label still rolls to its new value, and that
  // roll also redraws the button and the video count.
  if (!tpl || !button || !top) {
    RollTimer(before, after);
    return;
  }
  engine::GameObject& copy = engine::Instantiate(*tpl, &transform(), false);
  copy.SetActive(true);
  copy.transform().set_localRotation(engine::Quaternion::identity());
  const engine::Vector3 start = button->transform().position();
  const engine::Vector3 end = top->transform().position();
  copy.transform().set_position(start);
  copy.transform().set_localScale(engine::Vector3::zero());
  // The copy grows from nothing to 1.5 and settles at 1.0 in two half-second steps, matching the
  // one-second path below.
  tw::Sequence& scale = tw::NewSequence();
  scale.Append(tw::DOScale(copy.transform(), 1.5f, 0.5f));
  scale.Append(tw::DOScale(copy.transform(), 1.0f, 0.5f));
  // The middle point lies 2.6 right of the start and 1 below the end, which bends the path: start
  // (0, -3) and end (2, 4) give (2.6, 3).
  const auto path = Orv::UIAnimationExtend::GetBeizerList(start, {start.x + 2.6f, end.y - 1, 0}, end, 15, true);
  // The landing callback runs a second later, so it keeps a handle it can test instead of a
  // reference to a copy that may be gone.
  engine::Handle<engine::GameObject> flying(&copy);
  tw::DOPath(copy.transform(), path, 1.0f)
      .SetEase(tw::Ease::InOutSine)
      .OnComplete(engine::Action::Owned(this, "TakeawayShop.Landed", [this, flying, before, after] {
        if (engine::GameObject* f = flying.Get()) {
          // Only the icon vanishes on landing; the rest of the copy lives 1.5 seconds longer.
          if (engine::Transform* icon = f->transform().Find("FlyIcon")) icon->gameObject().SetActive(false);
          engine::Destroy(f, 1.5f);
        }
        if (engine::Animation* a = TopIconAnim.Get()) a->Play();
        if (engine::ParticleSystem* p = TopIconFanKui.Get()) p->Play();
        RollTimer(before, after);
      }));
}

void TakeawayShopViewLogic::RollTimer(int64_t from, int64_t to) {
  // Stops a roll still under way, so that two tweens never write the same label.
  if (tw::Tween* running = m_TimerAction.Get()) running->Pause();
  // The getter and setter outlive this call and must see the same number, hence the shared value.
  auto value = std::make_shared<int>(static_cast<int>(from));
  tw::Tweener& roll = tw::To(std::function<int()>([value] { return *value; }),
                             std::function<void(int)>([this, value](int v) {
                               *value = v;
                               TakeawayShopText(TopLabTimer, Orv::TimeManager::GetTimeFormatString3(v, 2));
                             }),
                             static_cast<int>(to), 0.5f);
  // The setter uses the view directly, so the tween is tied to the view's object.
  roll.SetLink(&gameObject());
  roll.OnComplete(engine::Action::Owned(this, "TakeawayShop.Rolled", [this] {
    // The handle is cleared first because RefreshVideoPart ends in RefreshTimer, which does
    // nothing while a roll counts as active.
    m_TimerAction = {};
    RefreshVideoPart();
  }));
  m_TimerAction = roll;
}

void TakeawayShopViewLogic::OnClickDoubleReward() {
  if (mModel) mModel->EventDotTakeawayGift(4, {"15"});
  if (!productInfo) return;
  if (ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get()) shop->PurchaseProduct(*productInfo);
}

void TakeawayShopViewLogic::OnClickClose() {
  CloseViewAin();
  if (mModel) mModel->EventDotTakeawayGift(2, {"6", "15", "0"});
}

// Results that carry no purchase are ignored. A success must match the platform id of this
// period's pack, and a negative shop id matches nothing.
void TakeawayShopViewLogic::OnPurchaseResult(int, const engine::EventData& data) {
  const std::optional<PayEventData> pay = GiftViewSupport::PurchaseResult(data);
  if (!pay) return;
  if (!pay->isSuccess) {
    if (mModel) mModel->EventDotTakeawayGift(3, {"6", "15", "2"});
    return;
  }
  // Only the pack sets the mark; another product bought meanwhile changes nothing here.
  if (!mModel || mModel->GetTakeawayGiftShopId() < 0 ||
      pay->shopVO.id != ShopDataMode::GetPlatformShopId(mModel->GetTakeawayGiftShopId()))
    return;
  // The mark is written before RefreshPackPart reads it, and as a fixed value, so setting it twice
  // still leaves 2.
  mModel->_SetDoubleRewardMark(2);
  mModel->EventDotTakeawayGift(3, {"6", "15", "1"});
  RefreshPackPart();
  if (Data->callBack) Data->callBack();
  CloseView();
}

// Touches are masked while the panel fades in and scales to 1.02, 0.99 and then 1.0, 0.6 seconds
// in all. Every path has to lower the mask again and run onComplete, including the one without a
// panel.
void TakeawayShopViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  engine::GameObject* panel = ContentBg.Get();
  if (!panel) {
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    if (onComplete) onComplete();
    return;
  }
  panel->transform().set_localScale(engine::Vector3::zero());
  Orv::GlimmerixTools::SetUIOpacityCanvasGroup(panel, 0);
  Orv::GlimmerixTools::UIDOCanvasGroup(panel, 1, 0.233f, tw::Ease::InOutSine);
  tw::Sequence& seq = tw::NewSequence();
  seq.Append(tw::DOScale(panel->transform(), 1.02f, 0.233f).SetEase(tw::Ease::InOutSine));
  seq.Append(tw::DOScale(panel->transform(), 0.99f, 0.2f).SetEase(tw::Ease::InOutSine));
  seq.Append(tw::DOScale(panel->transform(), 1.0f, 0.167f).SetEase(tw::Ease::InOutSine));
  seq.AppendCallback(engine::Action::Owned(this, "TakeawayShop.Entered", [onComplete] {
    if (onComplete) onComplete();
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  }));
}

void TakeawayShopViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  engine::GameObject* panel = ContentBg.Get();
  if (!panel) {
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    if (onComplete) onComplete();
    return;
  }
  Orv::GlimmerixTools::UIDOCanvasGroup(panel, 0, 0.233f, tw::Ease::InOutSine);
  // The fade and the shrink both last 0.233 seconds, so the end of the shrink serves as the end of
  // both; it runs onComplete before lowering the mask.
  tw::DOScale(panel->transform(), 0.5f, 0.233f)
      .SetEase(tw::Ease::InOutSine)
      .OnComplete(engine::Action::Forever(
          [onComplete] {
            if (onComplete) onComplete();
            Orv::ViewManager::Instance().SetTouchMaskVisible(false);
          },
          "TakeawayShop.Left"));
}

void TakeawayShopViewLogic::CloseCountCallBack() { DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
