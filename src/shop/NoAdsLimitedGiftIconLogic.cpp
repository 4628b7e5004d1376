/*
 * Runs the icon of a timed gift from the shared timer event: the listener is added when the icon
 * is enabled and removed when it is disabled or the time is up. Each tick works out the time left
 * afresh from the stored closing time, so missed ticks cause no drift.
 */
#include "shop/NoAdsLimitedGiftIconLogic.h"

#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "home/MainPopManager.h"
#include "player/LocalizedLang.h"
#include "shop/RemoveADsGiftViewLogic.h"
#include "shop/ShopDataMode.h"
#include "shop/UserADDataModel.h"
#include "ui/ViewManager.h"

std::string NoAdsLimitedGiftIconLogic::CountDownText(int64_t remaining) {
  std::string text = Orv::TimeManager::GetTimeFormatString(remaining);
  // A text without a colon is a bare day count and needs its unit: "3" becomes "3" plus the
  // translated word.
  if (text.find(':') == std::string::npos) text += LocalizedLang::GetUIValueByKey("gift_days");
  return text;
}

void NoAdsLimitedGiftIconLogic::init() {
  const ShopVO* gift = ObjectManager::GetInstance().shopDataModel->GetLimitedRemovedAdProduct();
  // The product is copied, so the icon does not depend on the model's pointer staying valid.
  giftShopVO = gift ? std::optional<ShopVO>(*gift) : std::nullopt;
  OnUpdateTime(0, {});
}

void NoAdsLimitedGiftIconLogic::OnEnable() {
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &NoAdsLimitedGiftIconLogic::OnUpdateTime));
  if (following) OnUpdateTime(0, {});  // back from being put away: the time left now, not the count it was put away with
}

void NoAdsLimitedGiftIconLogic::OnDisable() { RemoveEventListener(UserEventType::UPDATE_TIMER); }

void NoAdsLimitedGiftIconLogic::OnUpdateTime(int, const engine::EventData&) {
  if (MainPopManager::Instance().GetCurrentSceneType() != CurrentSceneType::MAIN) return;
  const int64_t left = ObjectManager::GetInstance().userADDataModel->userADDataVO.noAdsLimitedGiftCloseTime -
                       Orv::TimeManager::GetTimeStamp(true);
  engine::Text* t = lbTime.Get();
  // Exactly 0 is still drawn as a normal count; the icon goes away on the first tick below it.
  if (left < 0) {
    if (t) t->text = "00:00:00";
    RemoveEventListener(UserEventType::UPDATE_TIMER);
    gameObject().SetActive(false);
    return;
  }
  if (t) t->text = CountDownText(left);
}

void NoAdsLimitedGiftIconLogic::OnClickGiftIcon() {
  if (IsMutipleTouch()) return;
  // Opened by hand, the window spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::REMOVE_ADS_LimitedGift);
  Orv::ViewManager::Instance().ShowView<RemoveADsGiftViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}
