#include "shop/PiggyBankIconUIViewLogic.h"

#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/text/NumberFormat.h"
#include "home/MainPopManager.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "shop/PiggyBankModel.h"
#include "shop/PiggyBankShowViewLogic.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

namespace {
PiggyBankModel& IconBank() { return *ObjectManager::GetInstance().piggyBankModel; }
void IconText(const engine::Handle<engine::Text>& h, const std::string& s) {
  if (engine::Text* t = h.Get()) t->text = s;
}
void IconShow(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}
}  // namespace

void PiggyBankIconUIViewLogic::init() {
  counting_ = true;
  showAnim = "TopUIView_pig_begin_ani";
  if (engine::Image* img = GoldImgIcon.Get(); img && loader)
    if (const engine::Sprite* s = loader->LoadSync<engine::Sprite>("common_gold_small_new")) img->sprite = *s;
  if (Orv::AniButton* b = Btn.Get()) b->EnableClickSound = false;
  if (!isPlayCollect) RestOnShakeEnd();
  if (parameter == 1) {
    InitPigShow();
  } else {
    UpdateUserCurPBCoinShow();
    PlayAddCoinText();
  }
  UpdateSurplusTime();
}

void PiggyBankIconUIViewLogic::RestOnShakeEnd() {
  engine::Animation* a = addAnim.Get();
  if (!a || !a->GetClip(kShakeClip)) return;
  a->Play(kShakeClip);
  if (engine::AnimationState* s = a->GetState(kShakeClip)) {
    s->time = s->length();
    a->Sample();
    s->enabled = false;
  }
}

void PiggyBankIconUIViewLogic::InitPigShow() {
  PiggyBankModel& bank = IconBank();
  const bool full = bank.judgeCurPiggyBankStateIsFull();
  IconShow(PigCollect, !full);
  IconShow(CoinNumGroup, !full);
  IconShow(PigFull, full);
  if (!full) {
    IconText(CurPBCoinNumText, engine::NumberFormat::ToString(bank.userPiggyBankVO.CurPiggyBankCoin));
    return;
  }
  const std::string tips = LocalizedLang::GetUIValueByKey("Piggy_tips");
  IconText(CurPBCoinNumText, tips);
  IconText(FullNumText, tips);
  if (engine::Animation* a = FullAnim.Get()) a->Play(kFullClip);
}

void PiggyBankIconUIViewLogic::UpdateUserCurPBCoinShow() {
  PiggyBankModel& bank = IconBank();
  if (bank.SettlementAddCoinNum < 1) {
    InitPigShow();
    return;
  }
  IconText(CurPBCoinNumText, engine::NumberFormat::ToString(bank.userPiggyBankVO.CurPiggyBankCoin - bank.SettlementAddCoinNum));
}

void PiggyBankIconUIViewLogic::PlayAddCoinText() {
  PiggyBankModel& bank = IconBank();
  if (isPlayCollect || bank.SettlementAddCoinNum < 1) return;
  RestOnShakeEnd();
  // The label carries the last level's coins; the shake clip shows them rising and fading, and its last
  // pose, where the icon rests, has them faded out (the layout keeps the label hidden until its first use).
  IconText(AddCoinText, engine::NumberFormat::ToString(bank.SettlementAddCoinNum));
  if (engine::Text* t = AddCoinText.Get()) t->gameObject().SetActive(true);
  bank.SettlementAddCoinNum = 0;
  isPlayCollect = true;
  OfferViewSupport::After(*this, 1.0f, "PiggyBankIcon.Shake", [this] {
    if (engine::Animation* a = addAnim.Get(); a && a->GetClip(kShakeClip)) {
      a->Play(kShakeClip);
      if (engine::AnimationState* s = a->GetState(kShakeClip)) s->time = 0;
    }
  });
  OfferViewSupport::After(*this, 2.0f, "PiggyBankIcon.Total", [this] {
    Orv::AudioManager::Instance().PlayEffect("sound_main_cunqianguan_shouqian");
    InitPigShow();
    isPlayCollect = false;
  });
  // The icon's show and hide clips play on the same player and stop the shake wherever it is, which would
  // leave the added coins hanging over the pig: once the shake would have faded them, they go.
  const engine::AnimationClip* shake = addAnim.Get() ? addAnim->GetClip(kShakeClip) : nullptr;
  OfferViewSupport::After(*this, 1.0f + (shake ? shake->length : 0.0f), "PiggyBankIcon.AddedOut", [this] {
    if (engine::Text* t = AddCoinText.Get()) t->gameObject().SetActive(false);
  });
}

void PiggyBankIconUIViewLogic::UpdateSurplusTime() {
  PiggyBankModel& bank = IconBank();
  const int64_t left = bank.GetCountDownTime();
  if (left <= 0) {
    bank.ClosePiggyBank();
    gameObject().SetActive(false);
    return;
  }
  IconText(CountTimeText, TimeUtils::GetTimeFormat(left));
}

// Put away (the home hides its icons under a window or a story) the icon follows no clock; back, it shows
// the time left now at once rather than the time it was put away with until the next tick.
void PiggyBankIconUIViewLogic::OnEnable() {
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &PiggyBankIconUIViewLogic::OnTimer));
  AddEventListener(UserEventType::CLOSE_PIGGYBANK_EVENT, engine::Bind(this, &PiggyBankIconUIViewLogic::OnBankClosed));
  if (counting_) UpdateSurplusTime();
}

void PiggyBankIconUIViewLogic::OnDisable() {
  RemoveEventListener(UserEventType::UPDATE_TIMER);
  RemoveEventListener(UserEventType::CLOSE_PIGGYBANK_EVENT);
}

void PiggyBankIconUIViewLogic::OnDestroy() {
  Orv::TimeManager::Instance().ClearSchedule(this);
  MainUIButtonLogic::OnDestroy();
}

void PiggyBankIconUIViewLogic::OnTimer(int, const engine::EventData&) { UpdateSurplusTime(); }

void PiggyBankIconUIViewLogic::OnBankClosed(int, const engine::EventData&) { gameObject().SetActive(false); }

void PiggyBankIconUIViewLogic::OnClickUI() {
  if (IsMutipleTouch()) return;
  auto data = std::make_shared<PiggyBankShowViewData>();
  data->state = parameter == 1 ? 3 : 2;
  // Opened by hand, the window spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::PIG_BANK);
  Orv::ViewManager::Instance().ShowView<PiggyBankShowViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}
