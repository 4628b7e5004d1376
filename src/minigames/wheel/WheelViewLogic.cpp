#include "minigames/wheel/WheelViewLogic.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "boot/res/SpriteSearch.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "home/FlyTargetAnswer.h"
#include "home/MainUIViewLogic.h"
#include "home/RewardType.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "home/TopViewSubCell.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/AnalyticInit.h"
#include "platform/AnalyticsModel.h"
#include "platform/FirebaseEventType.h"
#include "platform/InfoReportSource.h"
#include "platform/SDKManager.h"
#include "player/EItemChgReason.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "shop/ShopViewLogic.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/CosplayChoseViewLogic.h"
#include "shop/ShopVO.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/AudioManager.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {

void WheelViewSound(const char* name) { Orv::AudioManager::Instance().PlayEffect(name); }

void WheelViewShow(engine::GameObject* g, bool show) {
  if (g) g->SetActive(show);
}

void WheelViewText(engine::Text* t, const std::string& key) {
  if (t) LocalizedLang::SetUITextLocalization(t, key);
}

}  // namespace

WheelModel& WheelViewLogic::Model() { return *ObjectManager::GetInstance().wheelModel; }

int WheelViewLogic::GainSource() const { return static_cast<int>(InfoReportSource::UIWheel); }

void WheelViewLogic::After(float seconds, const char* key, std::function<void()> next) {
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [next](float) { next(); }), seconds, 1,
                                        -1);
}

// ---- entry and exit

void WheelViewLogic::OnEnter() {
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {TopUIInfoType::COIN, TopUIInfoType::MONEY}), false);
  engine::EventData::List added;
  for (const auto& [type, num] : ShopViewLogic::topUIInfoTypeData) added.push_back(engine::EventData::List{static_cast<int>(type), num});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  WheelViewSound("sound_UI_on");
  initData();
  BuildCells();
  _InitSpinBtnState();
  speedState = SpeedState::Speed_up;
  LastRewardDeal();
  ShowItemClaimReminder();
  WheelEvent(1);
  // The video buttons pulse for as long as the screen is open.
  for (const BtnState pulsing : {BtnState::VideoClaim, BtnState::VideoSpin}) {
    const auto at = static_cast<size_t>(pulsing);
    if (engine::GameObject* node = at < btnNodeList.size() ? btnNodeList[at].Get() : nullptr)
      engine::tween::DOScale(node->transform(), 1.05f, 0.6f).SetLoops(-1, engine::tween::LoopType::Yoyo).SetEase(engine::tween::Ease::Flash);
  }
}

void WheelViewLogic::ShowItemClaimReminder() {
  engine::Animation* ani = itemCliamAni.Get();
  if (!ani) return;
  engine::Transform* parent = ani->transform().parent();
  if (parent) parent->set_localPosition({200, 0, 0});
  if (engine::Transform* label = ani->transform().Find("PlayGameBtn/PlayBtnText"))
    if (engine::Text* text = label->gameObject().GetComponent<engine::Text>()) {
      const auto& progress = ObjectManager::GetInstance().gameDataModel;
      text->text = std::to_string(progress && progress->gameDataVO ? progress->gameDataVO->stage : 0);
    }
  if (ani->GetClip("TopUIView_over_ani")) ani->Play("TopUIView_over_ani");
  if (!parent) return;
  engine::Handle<engine::Transform> back = parent;
  After(2.0f, "WheelView.ItemClaimBack", [back] {
    if (engine::Transform* t = back.Get()) t->set_localPosition({0, 0, 0});
  });
}

void WheelViewLogic::OnExit() {
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  BaseViewLogic::OnExit();
}

void WheelViewLogic::initData() {
  Data = GetViewData<WheelViewLogicData>();
  if (!Data) Data = std::make_shared<WheelViewLogicData>();
  wheelVOList = Model().getWheelVOList();
  curSpeed *= DIRECTION;
  MaxSpeed *= DIRECTION;
  acc *= DIRECTION;
  acd *= DIRECTION;
  _SpinType = StaticDataManager::GetInstance().getConfigConstant("SpinType", "") == "1" ? SpinType::Type_Coin
                                                                                        : SpinType::Type_Video;
}

void WheelViewLogic::BuildCells() {
  updateSpinProgressNum();
  WheelItemLogic* tmpl = itemTemplate.Get();
  engine::RectTransform* wheel = targetNode.Get();
  if (tmpl && wheel) {
    tmpl->gameObject().SetActive(false);
    for (size_t i = 0; i < wheelVOList.size(); ++i) {
      engine::GameObject* copy = CloneGamemObject(tmpl->gameObject(), &wheel->transform(), {0, 0, 0});
      if (!copy) continue;
      copy->SetActive(true);
      auto* cell = copy->GetComponent<WheelItemLogic>();
      if (!cell) continue;
      cell->OnEnter(wheelVOList[i], static_cast<int>(i), this, ViewClass());
      itemList.emplace_back(cell);
    }
  }
  ChangeLightState(WheelLightState::Loop);
  ShowRewardNode(false);
}

void WheelViewLogic::_InitSpinBtnState() {
  if (_SpinType == SpinType::Type_Video)
    ChangeBtnState(Model().getPriceItemVO().num < 1 ? BtnState::Spin : BtnState::VideoSpin, true);
  else
    ChangeBtnState(BtnState::Spin, true);
}

void WheelViewLogic::RefreshSpinCondition() {
  const ItemVO price = Model().getPriceItemVO();
  WheelViewShow(spinNode.Get(), price.num > 0);
  if (engine::Image* i = spinIcon.Get()) {
    const std::string sprite = price.id == 1004 ? "MoneyHeap_Masonry1" : "ui_small_coin";
    if (const auto atlas = SpriteSearch::GetSpriteDepend(sprite)) SetImageSprite(i, sprite, *atlas);
  }
  if (engine::Text* t = lbSpinPrice.Get()) t->set_text(std::to_string(price.num));
  // A free spin's word stands alone in the middle of the button's face, above its shadow strip.
  if (engine::RectTransform* word = lbSpine.Get() ? lbSpine->rectTransform() : nullptr) {
    engine::Vector2 at = word->anchoredPosition();
    if (!spinWordPricedY_) spinWordPricedY_ = at.y;
    at.y = price.num > 0 ? *spinWordPricedY_ : kButtonStrip / 2;
    word->set_anchoredPosition(at);
  }
}

void WheelViewLogic::updateSpinProgressNum() {
  engine::Text* t = lbSpinProgressNum.Get();
  if (!t || !t->gameObject().activeSelf()) return;
  const WheelModel& m = Model();
  t->set_text(std::to_string(m.getMaxSpinNum() - m.getCurSpinNum()) + "/" + std::to_string(m.getMaxSpinNum()));
}

void WheelViewLogic::SetLocalization(int, const engine::EventData&) {
  WheelViewText(lbTitle.Get(), "Spin_Lucky");
  WheelViewText(lbSpine.Get(), "Spin");
  WheelViewText(lbStop_cantTap.Get(), "Spin_Stop");
  WheelViewText(lbStop.Get(), "Spin_Stop");
  WheelViewText(lbClaim.Get(), "Claim_sign");
  WheelViewText(lbRewardVideo.Get(), "Spin_Doublereward");
  WheelViewText(lbAd.Get(), "AD");
  WheelViewText(lbCliam2.Get(), "Claim_sign");
  WheelViewText(lbVideoSpinAd.Get(), "AD");
  WheelViewText(lbVideoSpin.Get(), "Spin");
}

void WheelViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }

bool WheelViewLogic::OnBackPressed() {
  engine::GameObject* reward = rewardNode.Get();
  if (!reward || !reward->activeSelf()) onClickClose();
  return true;
}

// ---- buttons

void WheelViewLogic::ChangeBtnState(BtnState state, bool force) {
  if (!force && state == btnState) return;
  btnState = state;
  for (size_t i = 0; i < btnNodeList.size(); ++i)
    WheelViewShow(btnNodeList[i].Get(), static_cast<int>(i) == static_cast<int>(state));
  BtnStateEntered(state);
}

void WheelViewLogic::BtnStateEntered(BtnState state) {
  if (state == BtnState::Spin) {
    RefreshSpinCondition();
  } else if (state == BtnState::VideoClaim) {
    ShowVideoClaim(false);
    After(1.0f, "WheelViewLogic.VideoClaimShown", [this] { ShowVideoClaim(true); });
  } else if (state == BtnState::ShopItem) {
    const WheelItemLogic* cell = WonCell();
    if (engine::Text* t = ShopText.Get(); t && cell && cell->GetShopVO()) t->set_text("$ " + cell->GetShopVO()->price);
  }
}

// The claim keeps its place left of the double's from the stop on, also while the double waits: a finger on
// its way to the claim must not see it move.
void WheelViewLogic::ShowVideoClaim(bool show) {
  if (engine::GameObject* video = btnVideoClaim.Get()) video->SetActive(show);
}

void WheelViewLogic::ChangeLightState(WheelLightState state) {
  engine::Animation* a = wheelLightAni.Get();
  if (!a) return;
  if (state == WheelLightState::Stop) a->Stop();
  const char* clip = state == WheelLightState::Loop ? "WheelView_light_2_idle" : "WheelView_light_2_show";
  if (state != WheelLightState::Stop && a->GetClip(clip)) a->Play(clip);
}

void WheelViewLogic::onClickSpin() {
  WheelModel& m = Model();
  if (Spining || m.getCurSpinNum() >= m.getMaxSpinNum() || wheelVOList.empty()) return;  // nothing to win
  const ItemVO price = m.getPriceItemVO();
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  if (items.GetItemNum(price.id, false) >= price.num) {
    WheelEvent(2, price.id, price.num);
    if (price.num > 0) {
      items.ChangeItemNum(price.id, -price.num, EItemChgReason::None, true);
      items.UseItem(price.id, price.num, EItemChgReason::None, InfoReportSource::UIWheel, 0);
    }
    _InitToSpin();
  } else if (price.id == 1004 || price.id == 1001) {
    auto data = std::make_shared<ShopViewData>();
    data->enterWay = price.id == 1004 ? EnterShopViewWay::MoneyNotEnough : EnterShopViewWay::CoinNotEnough;
    Orv::ViewManager::Instance().ShowView<ShopViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
  }
}

void WheelViewLogic::OnClickVideoSpin() {
  WheelModel& m = Model();
  if (Spining || m.getCurSpinNum() >= m.getMaxSpinNum() || wheelVOList.empty()) return;
  WheelEvent(5);
  ShowAD();
}

void WheelViewLogic::ShowAD() {
  ToVideo([this] {
    WheelEvent(6);
    _InitToSpin();
  }, [this] { WheelEvent(9); });
}

void WheelViewLogic::onClickStop() {
  clickStop = true;
  if (speedState == SpeedState::Speed_flat && curFlatSpeedFrame > minFlatSpeedFrame && curFlatSpeedFrame <= maxFlatSpeedFrame)
    curFlatSpeedFrame = maxFlatSpeedFrame;
}

void WheelViewLogic::onClickClaim() {
  GiveReward(false, false);
  BtnNoneToSpin();
  const std::string slot = wheelVO ? wheelVO->RewardObtain : "";
  WheelEvent(3, 0, 0, slot);
  WheelEvent(7, 0, 0, slot);
}

void WheelViewLogic::onClickVideo() {
  const std::string slot = wheelVO ? wheelVO->RewardObtain : "";
  WheelEvent(4, 0, 0, slot);
  ToVideo([this, slot] {
    GiveReward(true, false);
    BtnNoneToSpin();
    WheelEvent(8, 0, 0, slot);
  });
}

void WheelViewLogic::onClickClose() {
  if (!Spining) CloseAin(true);
}

const WheelItemLogic* WheelViewLogic::WonCell() const {
  if (wheelIndex < 0 || static_cast<size_t>(wheelIndex) >= itemList.size()) return nullptr;
  return itemList[static_cast<size_t>(wheelIndex)].Get();
}

// ---- the spin

void WheelViewLogic::TakeDrawnSlot(int index) {
  wheelIndex = index;
  if (index >= 0 && static_cast<size_t>(index) < wheelVOList.size()) {
    wheelVO = wheelVOList[static_cast<size_t>(index)];
    return;
  }
  engine::Debug::LogError("WheelViewLogic: the draw gave position " + std::to_string(index) + " of " +
                          std::to_string(wheelVOList.size()) + " slots; the spin wins nothing");
  wheelVO.reset();
}

void WheelViewLogic::ChooseCloseDelay() {
  if (!wheelVO) return;
  const auto& r = wheelVO->getRewardData();
  if (!r) return;
  if (wheelVO->IsItem() || wheelVO->IsShopItem())
    closeDelay = (r->reward_id == 1001 || r->reward_id == 1004) ? 0.9f : 1.1f;
  else if (wheelVO->IsSkin())
    closeDelay = 0.6f;
}

void WheelViewLogic::_InitToSpin() {
  WheelModel& m = Model();
  TakeDrawnSlot(m.randomWheelItemVO());
  ChooseCloseDelay();
  m.changeCurSpinNum();
  if (wheelVO) m.saveLastGetWheelReward(*wheelVO);
  updateSpinProgressNum();
  Spining = true;
  ChangeBtnState(BtnState::Stop);
}

void WheelViewLogic::LastRewardDeal() {
  const auto& cached = Model().getLastWheelReward();
  if (!cached) return;
  wheelVO = *cached;
  for (size_t i = 0; i < wheelVOList.size(); ++i)
    if (wheelVOList[i].RewardObtain == cached->RewardObtain) wheelIndex = static_cast<int>(i);
  ChooseCloseDelay();
  ShowRewardNode(true);
  ChangeBtnState(wheelVO->IsSkin() || _SpinType == SpinType::Type_Video ? BtnState::Claim : BtnState::VideoClaim);
}

void WheelViewLogic::OnStopSpin() {
  ChangeBtnState(wheelVO && (wheelVO->IsSkin() || _SpinType == SpinType::Type_Video) ? BtnState::Claim
                                                                                    : BtnState::VideoClaim);
}

float WheelViewLogic::WheelAngle() const {
  const engine::RectTransform* w = targetNode.Get();
  return w ? w->transform().localEulerAngles().z : 0.0f;
}

void WheelViewLogic::Update() {
  if (Spining) TurnFrame();
}

void WheelViewLogic::TurnFrame() {
  auto turn = [this] {
    wheelRotation += curSpeed;
    if (engine::RectTransform* w = targetNode.Get()) w->transform().set_localEulerAngles({0, 0, wheelRotation});
  };
  switch (speedState) {
    case SpeedState::Speed_up:
      turn();
      if (std::fabs(curSpeed) < std::fabs(MaxSpeed)) {
        curSpeed += acc;
      } else {
        curSpeed = MaxSpeed;
        speedState = SpeedState::Speed_flat;
      }
      break;
    case SpeedState::Speed_flat:
      turn();
      ++curFlatSpeedFrame;
      if (curFlatSpeedFrame > minFlatSpeedFrame && curFlatSpeedFrame < maxFlatSpeedFrame) ChangeBtnState(BtnState::Stop);
      if (curFlatSpeedFrame >= maxFlatSpeedFrame) {
        ComputeSlowDown();
        speedState = SpeedState::Speed_down;
        ChangeBtnState(BtnState::None);
      }
      break;
    case SpeedState::Speed_down:
      turn();
      curSpeed += acd;
      if (curSpeed * DIRECTION <= 0) {
        curFlatSpeedFrame = 0;
        Spining = false;
        speedState = SpeedState::Speed_up;
        OnStopSpin();
        ChangeLightState(WheelLightState::Blink);
        ShowRewardNode(true);
        if (engine::RectTransform* p = pointer.Get()) {
          engine::tween::DOKill(p->transform());
          p->transform().set_localEulerAngles({0, 0, 0});
        }
        return;
      }
      break;
    case SpeedState::Speed_back:
      break;
  }
  PointerTick();
}

void WheelViewLogic::ComputeSlowDown() {
  float a = WheelAngle() + WheelItemLogic::getIndexRotation(wheelIndex) + static_cast<float>(engine::Random::Range(-10, 10));
  if (a < 360) a += 360;
  const float n = std::fabs(a / (curSpeed * 0.5f) + 1);
  acd = curSpeed / n * DIRECTION;
  engine::Debug::Log("qvo---wheel:" + std::to_string(acd) + ":" + std::to_string(curSpeed) + ":" + std::to_string(n));
}

void WheelViewLogic::PointerTick() {
  const float m = std::fmod(wheelRotation, 45.0f);
  if (!(m >= -8 && m < 0) || std::fabs(wheelRotation - lastPointerRotation) < 20) return;
  lastPointerRotation = wheelRotation;
  ++pointerTicks;
  WheelViewSound("sound_main_zhuanpan_xunhuan");
  engine::RectTransform* p = pointer.Get();
  if (!p) return;
  engine::Transform& t = p->transform();
  engine::tween::DOKill(t);
  engine::tween::Sequence& s = engine::tween::NewSequence();
  s.Insert(0.0f, engine::tween::DOLocalRotate(t, {0, 0, 60}, 0.06f));
  s.Insert(0.06f, engine::tween::DOLocalRotate(t, {0, 0, -30}, 0.2f));
  s.Insert(0.26f, engine::tween::DOLocalRotate(t, {0, 0, 0}, 0.2f));
}

// ---- the reward

engine::GameObject* WheelViewLogic::RewardCellObject() const {
  engine::GameObject* reward = rewardNode.Get();
  if (!reward) return nullptr;
  engine::Transform* cell = reward->transform().Find(RewardCellPath());
  return cell ? &cell->gameObject() : nullptr;
}

void WheelViewLogic::ShowRewardNode(bool show) {
  WheelViewShow(rewardNode.Get(), show);
  if (!show || !wheelVO) return;
  engine::GameObject* cellObj = RewardCellObject();
  if (auto* cell = cellObj ? cellObj->GetComponent<WheelItemLogic>() : nullptr) {
    cell->OnEnter(*wheelVO, wheelIndex, this, ViewClass());
    cell->transform().set_localEulerAngles({0, 0, 0});
    cell->showRewardAni();
  }
  if (engine::Animation* a = rewardLight_one.Get(); a && a->GetClip("CookBookItem_BGL_ani")) a->Play("CookBookItem_BGL_ani");
  WheelViewSound("sound_main_zhuanpan_tingzhi");
  WheelViewSound("sound_main_zhuanpan_guangxiao");
}

void WheelViewLogic::GiveReward(bool isVideo, bool isVideoRate) {
  isRewardRate = isVideoRate;
  if (!wheelVO) return;
  const auto& r = wheelVO->getRewardData();
  if (r && wheelVO->IsItem()) {
    const int count = r->reward_num, rate = static_cast<int>(r->ad_reward_rate);
    int amount = count;
    if (isVideo) amount = isVideoRate ? count * (rate + 1) : (count == 0 ? rate : 2 * count);
    rewardNum = amount;
    rewardStatus = true;
    ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
    items.ChangeItemNum(r->reward_id, amount, EItemChgReason::None, false);
    items.GetItem(r->reward_id, amount, EItemChgReason::None, static_cast<InfoReportSource>(GainSource()));
    const engine::Handle<WheelViewLogic> self(this);
    if (r->reward_id == 1001 || r->reward_id == 1004) {
      Orv::EventManager::Instance().DispatchEvent(
          UserEventType::PLAY_COLLECT_ANIM, engine::EventData(engine::Action::Forever([self] {
            if (WheelViewLogic* v = self.Get()) v->PlayCollectAnimFinish();
          }, "WheelViewLogic.PlayCollectAnimFinish")));
    } else {
      Orv::EventManager::Instance().DispatchEvent(
          UserEventType::SIGNIN_PROP_FLY, engine::EventData(engine::Action::Forever([self] {
            if (WheelViewLogic* v = self.Get()) v->PlayFlyAnim();
          }, "WheelViewLogic.PlayFlyAnim")));
    }
  } else if (wheelVO->IsSkin()) {
    // The skin is the player's at the grant; the home screen's answer only plays the flight and the chooser.
    WheelModel::GrantSkin(*wheelVO);
    const engine::Handle<WheelViewLogic> self(this);
    Orv::EventManager::Instance().DispatchEvent(
        UserEventType::SIGNIN_PROP_FLY, engine::EventData(engine::Action::Forever([self] {
          if (WheelViewLogic* v = self.Get()) v->PlayFlyAnim();
        }, "WheelViewLogic.PlayFlyAnim")));
  }
  ShowRewardNode(false);
  AfterGrant();
}

void WheelViewLogic::AfterGrant() {
  WheelModel& m = Model();
  m.clearLastWheelReward();
  if (AnalyticsModel* analytics = ObjectManager::GetInstance().analyticsModel.get()) {
    analytics->StandardEvent_wheelClaim();
    analytics->OnFirebaseEvent(FirebaseEventType::turntableReward_h_reward, analytics->analyticsVO.WheelClaimNum);
  }
  if (m.getCurSpinNum() >= m.getMaxSpinNum()) After(0.05f, "WheelViewLogic.DayDone", [this] { CloseAin(true); });
}

void WheelViewLogic::PlayCollectAnimFinish() {
  // The top bar's answer: [stars, coins, diamonds, ...], each with its icon child.
  const std::vector<engine::GameObject*>& nodes = FlyTargetAnswer::Current();
  static const char* const kIcons[] = {"StarIcon", "GoldIcon", "MoneyIcon"};
  if (nodes.size() < 3) return;
  for (size_t i = 0; i < 3; ++i)
    if (!nodes[i] || !nodes[i]->transform().Find(kIcons[i])) return;
  if (!wheelVO || !wheelVO->IsItem()) return;
  const auto& r = wheelVO->getRewardData();
  engine::GameObject* cell = RewardCellObject();
  engine::Transform* icon = cell ? cell->transform().Find("icon") : nullptr;
  if (!r || !icon) return;
  // The coins or diamonds fly from the won cell's icon to their counter, which counts up as they land.
  if (ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get()) {
    if (r->reward_id == 1001) {
      WheelViewSound("sound_close_star_fly1");
      items->OpenRewardView(ItemVO(1001, rewardNum), nullptr, icon, nullptr, RewardType::SingleCoin, {engine::EventData(1)});
    } else if (r->reward_id == 1004) {
      WheelViewSound("sound_close_star_fly1");
      items->OpenRewardView(ItemVO(1004, rewardNum), nullptr, icon, nullptr, RewardType::SingMoney, {engine::EventData(1)});
    }
  }
  PlayAniLockView();
}

void WheelViewLogic::PlayFlyAnim() {
  if (wheelVO && wheelVO->IsItem()) {
    const auto& r = wheelVO->getRewardData();
    if (r->reward_id >= 2000 && r->reward_id <= 2003) {
      // A copy of the reward cell beside the view is what the home screen flies.
      engine::GameObject* cell = RewardCellObject();
      engine::Transform* beside = gameObject().transform().parent();
      engine::GameObject* copy = cell && beside ? CloneGamemObject(*cell, beside, {0, 0, 0}) : nullptr;
      if (copy) {
        copy->transform().set_position(cell->transform().position());
        if (engine::Transform* label = copy->transform().Find("lbReward")) label->set_localPosition({48, -40, 0});
        // The cell shows the slot's count; the copy shows what was paid (twice it after a video).
        if (auto* item = copy->GetComponent<WheelItemLogic>())
          if (engine::Text* count = item->lbNum.Get()) count->set_text("x" + std::to_string(rewardNum));
        engine::Destroy(copy, 1.0f);  // the home screen's flight takes 0.1 s + 0.8 s and leaves it where it lands
      }
      Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_COLLECT_ANI,
                                                  copy ? engine::EventData::List{engine::EventData(copy)} : engine::EventData::List{});
      After(0.1f, "WheelViewLogic.FlySound1", [] { WheelViewSound("sound_close_star_fly1"); });
      After(0.9f, "WheelViewLogic.FlySound2", [] { WheelViewSound("sound_close_star_fly2"); });
      // The level button's stand-in shows where the booster lands, then goes again.
      if (engine::Animation* ani = itemCliamAni.Get(); ani && ani->GetClip("TopUIView_begin_ani")) {
        ani->Play("TopUIView_begin_ani");
        engine::Handle<engine::Animation> held(ani);
        After(1.0f, "WheelViewLogic.ItemClaimOver", [held] {
          if (engine::Animation* a = held.Get(); a && a->GetClip("TopUIView_over_ani")) a->Play("TopUIView_over_ani");
        });
      }
      closeDelay += 0.5f;
    }
  } else if (wheelVO && wheelVO->IsSkin()) {
    // The skin was saved at the grant; the chooser shows it once this view has gone.
    const int slot = wheelVO->SkinSlotId(), skin = wheelVO->SkinId();
    engine::tween::DelayedCall(closeDelay, engine::Action::Forever([slot, skin] {
      auto data = std::make_shared<CosplayChoseViewData>();
      data->slotId = slot;
      data->isFocus = true;
      engine::GameObject* opened =
          Orv::ViewManager::Instance().ShowView<CosplayChoseViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
      auto* chooser = opened ? opened->GetComponent<CosplayChoseViewLogic>() : nullptr;
      if (chooser && chooser->m_table) chooser->m_table->OnCellClick(skin);
    }, "WheelViewLogic.ShowSkin"));
    CloseAin(true);
  }
  PlayAniLockView();
}

void WheelViewLogic::PlayAniLockView() {
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  After(closeDelay, "WheelViewLogic.Unlock", [] { Orv::ViewManager::Instance().SetTouchMaskVisible(false); });
}

void WheelViewLogic::BtnNoneToSpin() {
  ChangeBtnState(BtnState::None);
  After(1.2f, "WheelViewLogic.BackToSpin", [this] {
    _InitSpinBtnState();
    ChangeLightState(WheelLightState::Loop);
  });
}

bool WheelViewLogic::ToVideo(std::function<void()> callback, std::function<void()> failCallBack) {
  SDKManager& sdk = SDKManager::Instance();
  if (!sdk.IsRewardVideoReady()) {
    Orv::TipViewLogic::ShowNoAdFill();
    return false;
  }
  sdk.ShowRewardVdeo(VideoScene(), engine::Action::Owned(this, "WheelViewLogic.VideoWatched", std::move(callback)),
                     failCallBack ? engine::Action::Owned(this, "WheelViewLogic.VideoFailed", std::move(failCallBack))
                                  : engine::Action());
  return true;
}

void WheelViewLogic::CloseAin(bool needAnim) {
  if (Closing) return;
  Closing = true;
  auto* anim = gameObject().GetComponent<engine::Animation>();
  engine::AnimationClip* clip = anim ? anim->GetClip(CloseClip()) : nullptr;
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  if (clip && needAnim) {
    views.SetTouchMaskVisible(true);
    anim->Play(CloseClip());
    After(clip->length, "WheelViewLogic.Close", [this] { CloseView(); });
    // The mask outlives the view: its own delayed call takes it down.
    engine::tween::DelayedCall(closeDelay, engine::Action::Forever([] { Orv::ViewManager::Instance().SetTouchMaskVisible(false); },
                                                                   "WheelViewLogic.MaskOff"));
  } else {
    views.SetTouchMaskVisible(false);
    CloseView();
  }
}

// ---- analytics

void WheelViewLogic::WheelEvent(int state, int priceId, int priceNum, const std::string& slot) {
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  std::string name = "g_spin_open";
  switch (state) {
    case 1: {
      const auto& progress = ObjectManager::GetInstance().gameDataModel;
      p["g_level_id"] = progress && progress->gameDataVO ? progress->gameDataVO->stage : 0;
      const auto& tasks = ObjectManager::GetInstance().townTaskModel;
      const std::vector<int32_t> doing = tasks ? tasks->GetDoingTaskList() : std::vector<int32_t>{};
      p["g_task_id"] = doing.empty() ? -1 : doing.front();
      break;
    }
    case 2:
      name = "g_spin_click";
      p["g_spin_type"] = priceNum < 1 ? 1 : (priceId == 1001 ? 2 : (priceId == 1004 ? 3 : 1));
      p["g_spin_cost"] = priceNum < 1 ? 0 : priceNum;
      break;
    case 3:
    case 4:
      name = "g_claim_click";
      p["g_claim_type"] = state == 3 ? 1 : 2;
      p["g_spin_gift"] = slot;
      break;
    case 5:
      name = "g_spin_click";
      p["g_spin_type"] = 4;
      break;
    case 6:
    case 9:
      name = "g_spin_ad";
      p["g_spin_ad_result"] = state == 6 ? 1 : 0;
      break;
    case 7:
    case 8:
      name = "g_claim_result";
      p["g_claim_type"] = state == 7 ? 1 : 2;
      p["g_spin_gift"] = slot;
      break;
    default:
      break;
  }
  AnalyticInit::OnEvent(name, p.dump());
}
