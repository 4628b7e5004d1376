/*
 * Drives one round of the in-level wheel on top of WheelViewLogic: draw a slot, wind the wheel
 * back, let it spin, offer the button that suits the won slot, pay and close. The slot held in
 * wheelVO decides what OnStopSpin, ShowRewardNode and CloseView do. Ordinary prizes are paid
 * through GiveReward, while a shop slot starts a purchase and is paid when the reward window's
 * closing event arrives. Opening raises BAN_OPERTION and adds two listeners, and CloseView undoes
 * both, so a new way out of the view has to pass through it.
 */
#include "minigames/wheel/UIGameWheelViewLogic.h"

#include <nlohmann/json.hpp>

#include "boot/res/SpriteSearch.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "player/EItemChgReason.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"
#include "ui/AudioManager.h"
#include "ui/UIParticleDepthObject.h"

namespace {

const char* GameWheelBtnName(BtnState s) {
  switch (s) {
    case BtnState::None: return "None";
    case BtnState::Spin: return "Spin";
    case BtnState::Stop_cantTap: return "Stop_cantTap";
    case BtnState::Stop: return "Stop";
    case BtnState::Claim: return "Claim";
    case BtnState::VideoClaim: return "VideoClaim";
    case BtnState::VideoSpin: return "VideoSpin";
    case BtnState::ShopItem: return "ShopItem";
  }
  return "";
}

// Accepts null, so a handle's Get() can be passed in unchecked.
void GameWheelShow(engine::GameObject* g, bool show) {
  if (g) g->SetActive(show);
}

}  // namespace

int UIGameWheelViewLogic::GainSource() const { return static_cast<int>(InfoReportSource::UIGameWheel); }

void UIGameWheelViewLogic::OnEnter() {
  if (engine::Text* t = TitleText.Get()) t->set_text(LocalizedLang::GetUIValueByKey("UIGameWheel_Title"));
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::BAN_OPERTION, true);
  AddEventListener(UserEventType::OPEN_RECEIVE_REWARD, engine::Bind(this, &UIGameWheelViewLogic::OpenShopReward));
  AddEventListener(UserEventType::CLOSE_RECEIVE_REWARD, engine::Bind(this, &UIGameWheelViewLogic::OnSucceeedBuyShop));
  // gameObject() is called on the text itself, so the handle is tested before the call.
  GameWheelShow(lbSpinProgressNum.Get() ? &lbSpinProgressNum->gameObject() : nullptr, false);
  AnalyticInit::OnEvent("g_Turntable", R"({"g_Turntable_undo":"0"})");
  WheelViewLogic::OnEnter();
}

void UIGameWheelViewLogic::initData() {
  Data = GetViewData<WheelViewLogicData>();
  if (!Data) Data = std::make_shared<WheelViewLogicData>();
  wheelVOList = ObjectManager::GetInstance().wheelModel->LoadGameWheelItems();
  // These four are scaled in place, so this must run once per object: with a DIRECTION of -1, a
  // second run would flip the signs back.
  curSpeed *= DIRECTION;
  MaxSpeed *= DIRECTION;
  acc *= DIRECTION;
  acd *= DIRECTION;
  _SpinType = SpinType::None;
  GameWheelShow(lbSpinProgressNum.Get() ? &lbSpinProgressNum->gameObject() : nullptr, false);
  GameWheelShow(spinNode.Get(), false);  // every spin here is free: no price tag
}

void UIGameWheelViewLogic::SetLocalization(int, const engine::EventData&) {
  // lbVideoSpin is left out because its text depends on the won slot; BtnStateEntered builds it.
  const std::pair<engine::Text*, const char*> keys[] = {
      {lbTitle.Get(), "Spin_Lucky"},   {lbSpine.Get(), "Spin"},         {lbStop_cantTap.Get(), "Spin_Stop"},
      {lbStop.Get(), "Spin_Stop"},     {lbClaim.Get(), "Claim_sign"},   {lbRewardVideo.Get(), "Claim_sign"},
      {lbAd.Get(), "AD"},              {lbCliam2.Get(), "Claim_sign"}, {lbVideoSpinAd.Get(), "AD"}};
  for (const auto& [text, key] : keys)
    if (text) LocalizedLang::SetUITextLocalization(text, key);
}

void UIGameWheelViewLogic::BtnStateEntered(BtnState state) {
  WheelViewLogic::BtnStateEntered(state);
  // The label needs the won slot's rate, so without a drawn slot or its reward data the old text
  // stays.
  if (state != BtnState::VideoSpin || !wheelVO || !wheelVO->getRewardData()) return;
  // A rate of 3 gives the localized word followed by "x3"; the cast drops any fraction.
  if (engine::Text* t = lbVideoSpin.Get())
    t->set_text(LocalizedLang::GetUIValueByKey("Reward") + "x" +
                std::to_string(static_cast<int>(wheelVO->getRewardData()->ad_reward_rate)));
}

void UIGameWheelViewLogic::onClickSpin() {
  // Both flags are needed: Spining turns true only when the wind-up ends, and until then winding_
  // blocks a second draw.
  if (!Spining && !winding_) _InitToSpin();
}

void UIGameWheelViewLogic::_InitToSpin() {
  // The slot is drawn before anything moves.
  TakeDrawnSlot(ObjectManager::GetInstance().wheelModel->GetGameWheelIndex());
  ChooseCloseDelay();
  winding_ = true;
  engine::tween::Sequence& s = engine::tween::NewSequence();
  if (engine::RectTransform* p = pointer.Get()) {
    // Ends a tween still running on the pointer, which would otherwise compete with the wind-up
    // for its rotation.
    engine::tween::DOKill(p->transform());
    s.Insert(0.0f, engine::tween::DOLocalRotate(p->transform(), {0, 0, -30}, 0.2f));
    s.Insert(0.2f, engine::tween::DOLocalRotate(p->transform(), {0, 0, -15}, 0.1f));
  }
  // Wheel and pointer make the same move: to -30 degrees by 0.2 s, then back to -15 by 0.3 s,
  // which is when the callback below starts the spin.
  if (engine::RectTransform* w = targetNode.Get()) {
    s.Insert(0.0f, engine::tween::DOLocalRotate(w->transform(), {0, 0, -30}, 0.2f));
    s.Insert(0.2f, engine::tween::DOLocalRotate(w->transform(), {0, 0, -15}, 0.1f));
  }
  // The view may be destroyed during the wind-up, so the callback holds a handle and does nothing
  // once it is empty.
  const engine::Handle<UIGameWheelViewLogic> self(this);
  s.InsertCallback(0.3f, engine::Action::Forever([self] {
    if (UIGameWheelViewLogic* v = self.Get()) {
      v->winding_ = false;
      // Brings the angle to the signed form: after the wind-up, a reading of 345 becomes -15,
      // while 180 and below stay as they are.
      v->wheelRotation = v->WheelAngle() > 180 ? v->WheelAngle() - 360 : v->WheelAngle();
      v->Spining = true;
    }
  }, "UIGameWheelViewLogic.WoundUp"));
  Orv::AudioManager::Instance().PlayEffect("sound_main_zhuanpan_xunhuan");
  ChangeBtnState(BtnState::Stop);
}

// Chooses the button for the won slot. A shop slot with a loaded product gets ShopItem; without
// one it falls through to the number rules. There, amount 1 with rate 2 gives VideoSpin, amount 1
// with rate 0 gives Claim, amount 0 with rate 2 gives VideoClaim, and amount 0 with rate 0 gives
// VideoSpin.
void UIGameWheelViewLogic::OnStopSpin() {
  if (!wheelVO || !wheelVO->getRewardData()) {
    ChangeBtnState(BtnState::VideoSpin);
    return;
  }
  const auto& r = *wheelVO->getRewardData();
  const WheelItemLogic* cell = WonCell();
  if (wheelVO->IsShopItem() && cell && cell->GetShopVO()) {
    ChangeBtnState(BtnState::ShopItem);
  } else if (r.reward_num > 0) {
    ChangeBtnState(r.ad_reward_rate > 0 ? BtnState::VideoSpin : BtnState::Claim);
  } else {
    ChangeBtnState(r.ad_reward_rate > 0 ? BtnState::VideoClaim : BtnState::VideoSpin);
  }
}

void UIGameWheelViewLogic::onClickClaim() {
  GiveReward(false, false);
  BtnNoneToSpin();
}

void UIGameWheelViewLogic::onClickVideo() {
  // The grant sits in the callback handed to ToVideo, so the press alone pays nothing.
  ToVideo([this] {
    GiveReward(true, false);
    BtnNoneToSpin();
  });
}

void UIGameWheelViewLogic::OnClickVideoSpin() {
  if (Spining) return;
  ToVideo([this] {
    GiveReward(true, true);
    BtnNoneToSpin();
  });
}

// Only starts the purchase; the goods are credited in OnSucceeedBuyShop.
void UIGameWheelViewLogic::OnClickShopItem() {
  const WheelItemLogic* cell = WonCell();
  if (cell && cell->GetShopVO()) ObjectManager::GetInstance().shopDataModel->PurchaseProduct(*cell->GetShopVO());
}

// Hides the view without closing it, since the won cell is still needed to credit the goods
// afterwards.
void UIGameWheelViewLogic::OpenShopReward(int, const engine::EventData&) { gameObject().SetActive(false); }

void UIGameWheelViewLogic::OnSucceeedBuyShop(int, const engine::EventData&) {
  // Set before closing because CloseView reports it as the claim flag.
  rewardStatus = true;
  if (const WheelItemLogic* cell = WonCell(); cell && cell->GetShopVO()) {
    ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
    for (const ItemVO& item : cell->GetShopVO()->getRewardList())
      items.GetItem(item.id, item.num, EItemChgReason::None, InfoReportSource::UIGameWheel);
    for (const ItemRewardVO& item : cell->GetShopVO()->getSpecialRewardList())
      items.GetItem(item.id, item.num, EItemChgReason::None, InfoReportSource::UIGameWheel);
  }
  ObjectManager::GetInstance().wheelModel->SaveLevelWheelData();
  CloseAin(false);
}

void UIGameWheelViewLogic::onClickClose() {
  engine::Debug::Log(std::string("=====btn state:") + GameWheelBtnName(btnState));
  // Closing on one of these two buttons takes the plain reward first, without the video. In other
  // states the view closes only when the wheel is neither winding nor spinning, so a press in
  // mid-spin does nothing.
  if (btnState == BtnState::VideoSpin || btnState == BtnState::Claim) {
    onClickClaim();
  } else if (!Spining && !winding_) {
    CloseAin(true);
  }
}

void UIGameWheelViewLogic::AfterGrant() {
  // Saved before the delayed close, so the counts do not depend on the view surviving the 0.05 s.
  ObjectManager::GetInstance().wheelModel->SaveLevelWheelData();
  const engine::Handle<UIGameWheelViewLogic> self(this);
  engine::tween::DelayedCall(0.05f, engine::Action::Forever([self] {
    if (UIGameWheelViewLogic* v = self.Get()) v->CloseAin(true);
  }, "UIGameWheelViewLogic.GrantedClose"));
}

void UIGameWheelViewLogic::ShowRewardNode(bool show) {
  GameWheelShow(rewardNode.Get(), show);
  if (show) PauseBackdropDepth();
  if (!show || !wheelVO) return;
  for (const auto& cell : itemList)
    if (WheelItemLogic* c = cell.Get()) c->gameObject().SetActive(false);
  const WheelItemLogic* won = WonCell();
  // Stays null for a shop slot whose cell has no product, which is then shown as an ordinary
  // reward.
  const ShopVO* product = wheelVO->IsShopItem() && won ? won->GetShopVO() : nullptr;
  GameWheelShow(NormalRewardNode.Get(), !product);
  GameWheelShow(ShopRewardNode.Get(), product != nullptr);
  if (!product) {
    WheelViewLogic::ShowRewardNode(true);  // with its sounds
    return;
  }
  // The base method is skipped for a product, so its branch plays its own sounds.
  Orv::AudioManager::Instance().PlayEffect("sound_main_zhuanpan_tingzhi");
  Orv::AudioManager::Instance().PlayEffect("sound_main_zhuanpan_guangxiao");
  GameWheelShow(ShopDiscountNode.Get(), product->discount >= 1);
  if (engine::Text* t = ShopDiscountText.Get()) t->set_text(std::to_string(product->discount) + "%");
  std::vector<ItemVO> entries(product->getRewardList().begin(), product->getRewardList().end());
  for (const ItemRewardVO& r : product->getSpecialRewardList()) entries.emplace_back(r.id, r.num);
  // The layout has one currency place, so a later currency entry replaces an earlier one. With
  // 1001 x500 and two other items, the currency node shows 500 and the first two item nodes are
  // filled.
  std::optional<ItemVO> currency;
  std::vector<ItemVO> others;
  for (const ItemVO& e : entries) {
    if (e.id == 1001 || e.id == 1004)
      currency = e;
    else
      others.push_back(e);
  }
  GameWheelShow(ShopCurrencyNode.Get(), currency.has_value());
  if (currency) {
    if (engine::Text* t = ShopCurrencyNum.Get()) t->set_text(std::to_string(currency->num));
    const std::string sprite = WheelItemLogic::ItemPicture(currency->id);
    if (const auto atlas = SpriteSearch::GetSpriteDepend(sprite); atlas && ShopCurrencyIcon.Get())
      SetImageSprite(ShopCurrencyIcon.Get(), sprite, *atlas);
  }
  // Nodes without an entry are hidden. Entries beyond the last node are not drawn, though the
  // purchase still credits them, as it walks the product's own lists.
  for (size_t i = 0; i < ShopRewardItems.size(); ++i) {
    engine::GameObject* node = ShopRewardItems[i].Get();
    GameWheelShow(node, i < others.size());
    if (!node || i >= others.size()) continue;
    if (auto* t = node->GetComponentInChildren<engine::Text>()) t->set_text(std::to_string(others[i].num));
    const std::string sprite = WheelItemLogic::ItemPicture(others[i].id);
    if (auto* img = node->GetComponentInChildren<engine::Image>())
      if (const auto atlas = SpriteSearch::GetSpriteDepend(sprite)) SetImageSprite(img, sprite, *atlas);
  }
}

void UIGameWheelViewLogic::PauseBackdropDepth() {
  engine::GameObject* back = GrayBack.Get();
  auto* depth = back ? back->GetComponent<Orv::UIParticleDepthObject>() : nullptr;
  if (!depth) return;
  depth->set_enabled(false);
  // The backdrop owns the timer: once it is gone there is nothing to switch back on.
  const engine::Handle<Orv::UIParticleDepthObject> held(depth);
  Orv::TimeManager::Instance().Schedule(back, Orv::ScheduleAction::Owned(back, "UIGameWheelViewLogic.BackdropDepth", [held](float) {
    if (Orv::UIParticleDepthObject* d = held.Get()) d->set_enabled(true);
  }), 1.0f, 1, -1);
}

void UIGameWheelViewLogic::CloseView(bool isFromParent) {
  // A repeated call stops here, so the result is reported and the ban lifted once.
  if (IsClosed()) return;
  const bool product = wheelVO && wheelVO->IsShopItem();
  nlohmann::ordered_json p;
  // Slots are reported counting from 1: index 0 is sent as "1".
  p["g_Turntable_begin"] = std::to_string(wheelIndex + 1);
  p["g_Turntable_end"] = clickStop ? "1" : "0";
  p["g_Turntable_claim"] = rewardStatus ? "1" : "0";
  p["g_turntable_win"] = isRewardRate ? "1" : "0";
  AnalyticInit::OnEvent("g_Turntable", p.dump());
  // Announces a claimed item of these three ids; shop slots are excluded because their goods come
  // from the product and not from reward_id.
  if (rewardStatus && wheelVO && !product && wheelVO->getRewardData()) {
    const int id = wheelVO->getRewardData()->reward_id;
    if (id == 2001 || id == 2002 || id == 2003)
      Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::WheelUseItem, id);
  }
  WheelModel& model = *ObjectManager::GetInstance().wheelModel;
  model.LastShowGameWheelBtnTime = Orv::TimeManager::GetTimeStamp(true);
  RemoveEventListener(UserEventType::OPEN_RECEIVE_REWARD);
  RemoveEventListener(UserEventType::CLOSE_RECEIVE_REWARD);
  model.CanCheckWheel = true;
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::BAN_OPERTION, false);
  // Comes last, as the steps above still read this view's round state and remove its listeners.
  WheelViewLogic::CloseView(isFromParent);
}
