#include "activities/IceGiftViewLogic.h"

#include <nlohmann/json.hpp>

#include "activities/FurnitureGiftViewLogic.h"
#include "activities/IceBreakerGiftModel.h"
#include "activities/GiftViewSupport.h"
#include "activities/IceRewardItem.h"
#include "ui/AudioManager.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "home/MainPopModel.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "shop/PayEventData.h"
#include "shop/ShopDataMode.h"
#include "story/tutorial/GuideManager.h"
#include "ui/AniButton.h"
#include "ui/ViewManager.h"

namespace {

constexpr int kIcePopId = 2;

SpecialGiftModel& IceModel() { return *ObjectManager::GetInstance().specialGiftModel; }

}  // namespace

void IceGiftViewLogic::OnEnter() {
  Data = GetViewData<IceGiftViewData>();
  if (!Data) Data = std::make_shared<IceGiftViewData>();
  SpecialGiftModel& ice = IceModel();
  ice.OpenIceActivity();
  if (engine::GameObject* close = CloseBtn.Get())
    if (auto* button = close->GetComponent<Orv::AniButton>()) button->EnableClickSound = false;
  Orv::AudioManager::Instance().PlayEffect("sound_main_libao");
  if (Data->state != 2) ObjectManager::GetInstance().mainPopModel->SavePopSign(kIcePopId);
  EventDotMethod(0);
  giftData = ice.iceGiftShopVO;
  if (!giftData) {
    engine::Debug::LogError("IceGiftViewLogic: no ice-breaker offer with a product is running; the pop-up closes");
    CloseAction();
    return;
  }
  UpdateView();
  UpdateCountTimeShow();
  if (closing_) return;
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &IceGiftViewLogic::OnUpdateTimer));
  AddEventListener(UserEventType::OPEN_RECEIVE_REWARD, engine::Bind(this, &IceGiftViewLogic::OnPurchaseComplete));
  OfferViewSupport::PushBars(gameObject());
  listening_ = true;
}

void IceGiftViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TextBubble.Get()) t->text = LocalizedLang::GetUIValueByKey("gift_bubble");
}

void IceGiftViewLogic::UpdateView() {
  const SpecialGiftModel& ice = IceModel();
  const bool low = ice.GetIceQuality() == 1;
  const bool lightning = ice.HaveLightning();
  if (engine::Text* t = TitleText.Get()) t->gameObject().SetActive(low);
  if (engine::Text* t = HightTitleText.Get()) t->gameObject().SetActive(!low);
  const std::string hight = low ? "" : "_hight";
  if (engine::Transform* bg = ContentBg.Get())
    GiftViewSupport::SetSprite(this, bg->gameObject().GetComponent<engine::Image>(), "Ice_UIBg" + hight);
  GiftViewSupport::SetSprite(this, TitleImage.Get(), "Ice_TitleBg" + hight);
  GiftViewSupport::SetSprite(this, CloseImage.Get(), "Ice_Close" + hight);
  GiftViewSupport::SetSprite(this, ImgDiscount.Get(), "Ice_DiscountBg" + hight);
  GiftViewSupport::SetSprite(this, IconImage.Get(),
                             std::string(low ? "Ice_GiftBag_low" : "Ice_GiftBag_hight") + (lightning ? "_lightning" : ""));
  if (engine::Text* t = TextDiscount.Get()) t->text = GiftViewSupport::DiscountText(giftData->discount);
  if (engine::Text* t = TextOldPrice.Get()) t->gameObject().SetActive(false);
  if (engine::Text* t = BuyText.Get()) t->text = OfferViewSupport::PriceText(*giftData);
  for (const ItemVO& r : giftData->getRewardList()) {
    const bool currency = r.id == 1001 || r.id == 1004;
    GetRewardItem(currency ? rewardContentGold.Get() : rewardContentItem.Get(), r, currency ? 1.0f : 0.6f);
  }
}

void IceGiftViewLogic::GetRewardItem(engine::Transform* parent, const ItemVO& item, float scale) {
  const engine::GameObject* tpl = rewardItemGo.Get();
  if (!parent) return;
  if (!tpl) tpl = Load<engine::GameObject>("IceRewardItem");
  if (!tpl) return;
  engine::GameObject& line = engine::Instantiate(*tpl, parent, false);
  line.transform().set_localPosition({0, 0, 0});
  line.transform().set_localScale(engine::Vector3::one());
  line.SetActive(true);
  auto* logic = line.GetComponent<IceRewardItem>();
  if (!logic) return;
  logic->itemData = item;
  logic->parentLogic = this;
  logic->IconScale = {scale, scale, 1};
  logic->Init(1);
  rewardItems.emplace_back(logic);
}

void IceGiftViewLogic::OnUpdateTimer(int, const engine::EventData&) { UpdateCountTimeShow(); }

void IceGiftViewLogic::UpdateCountTimeShow() {
  if (closing_ || !giftData) return;
  SpecialGiftModel& ice = IceModel();
  const int64_t left = ice.GetIceOpenTime() + giftData->timer - Orv::TimeManager::GetTimeStamp(true);
  if (left < 0) {
    ice.CloseIceActivity(false);
    CloseAction();
    return;
  }
  if (engine::Text* t = countDownTimeText.Get()) t->text = Orv::TimeManager::GetSecondString(left, true);
}

void IceGiftViewLogic::OnClickBuyBtn() {
  if (!giftData || closing_) return;
  AnalyticInit::OnEvent("g_gift_click", nlohmann::ordered_json{{"g_gift_type", 0}}.dump());
  giftData->formType = 1;
  ObjectManager::GetInstance().shopDataModel->PurchaseProduct(*giftData);
}

void IceGiftViewLogic::OnCloseClick() {
  if (closing_) return;
  if (Data->state != 2 && isNoticeNext) Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW);
  CloseAction();
  Orv::AudioManager::Instance().PlayEffect("sound_UI_off");
}

void IceGiftViewLogic::OnPurchaseComplete(int, const engine::EventData& data) {
  const std::optional<PayEventData> pay = GiftViewSupport::PurchaseResult(data);
  if (!pay || !giftData || pay->shopVO.id != giftData->id || closing_) return;
  if (pay->isSuccess) {
    stateClose = 2;
    EventDotMethod(4);
    isNoticeNext = false;
    IceModel().CloseIceActivity(true);
  } else {
    stateClose = 3;
    EventDotMethod(5);
  }
  CloseAction();
}

void IceGiftViewLogic::EventDotMethod(int dotType) { FurnitureGiftViewLogic::EventDotMethod(dotType, Data ? Data->state : 0, 0); }

void IceGiftViewLogic::CloseAction() {
  if (closing_) return;
  closing_ = true;
  CloseViewAin();
}

void IceGiftViewLogic::OnExit() {
  EventDotMethod(stateClose);
  if (listening_) {
    RemoveEventListener(UserEventType::UPDATE_TIMER);
    RemoveEventListener(UserEventType::OPEN_RECEIVE_REWARD);
    OfferViewSupport::PopBars(gameObject());
    listening_ = false;
  }
  for (const engine::Handle<IceRewardItem>& line : rewardItems)
    if (IceRewardItem* item = line.Get()) engine::Destroy(&item->gameObject());
  rewardItems.clear();
  Orv::BaseViewLogic::OnExit();
}

void IceGiftViewLogic::EnterAnimation(engine::Action onComplete) {
  const float length = GiftViewSupport::ClipLength(gameObject(), kBeginClip);
  auto done = [this, onComplete] {
    GiftViewSupport::PlayClip(gameObject(), kIdleClip);
    if (onComplete) onComplete();
  };
  if (length < 0) {
    done();
    return;
  }
  GiftViewSupport::PlayClip(gameObject(), kBeginClip);
  OfferViewSupport::After(*this, length, "IceGiftView.Entered", done);
}

void IceGiftViewLogic::ExitAnimation(engine::Action onComplete) {
  const float length = GiftViewSupport::ClipLength(gameObject(), kOverClip);
  if (length < 0) {
    if (onComplete) onComplete();
    return;
  }
  GiftViewSupport::PlayClip(gameObject(), kOverClip);
  OfferViewSupport::After(*this, length, "IceGiftView.Left", [onComplete] {
    if (onComplete) onComplete();
  });
}

void IceGiftViewLogic::CloseCountCallBack() {
  GuideManager& guides = GuideManager::Instance();
  // The ice-breaker's guide is due: the home queue waits for it. Only a guide the pack has can play and
  // clear the flag again; without one the queue would wait for the rest of the visit.
  if (!guides.mGuideModel.IsFinish("Guide_10_001") && guides.GetGuideDataByName("Guide_10_001"))
    guides.HasOpenGuide = true;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
