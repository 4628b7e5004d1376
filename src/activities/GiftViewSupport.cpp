/*
 * Carries an offer window from showing to closing, as free functions that keep no state of their
 * own. ProductAsSold and OfferCountDown ask the offer's model whether it is still on sale and
 * return nothing when it is not. BuyOffer starts the purchase, whose result comes back later as an
 * event payload that SettleOfferPurchase turns into a close state. LeaveOffer then reports the
 * closing and withdraws what the window had registered. The remaining functions build reward cells
 * and texts, play clips and collect analytics values, with fallbacks when a model is absent.
 */
#include "activities/GiftViewSupport.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "activities/CommonActivityGiftBaseModel.h"
#include "activities/CommonGiftAwardItemLogic.h"
#include "activities/FurnitureGiftViewLogic.h"
#include "boot/res/ResLoader.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "platform/AnalyticInit.h"
#include "shop/OfferViewSupport.h"
#include "shop/ShopDataMode.h"
#include "core/TimeManager.h"
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/EventData.h"
#include "player/LocalizedLang.h"
#include "shop/PayEventData.h"
#include "ui/BaseViewLogic.h"
#include "player/GameDataModel.h"
#include "player/UserDataModel.h"
#include "tasks/taskline/TownTaskModel.h"

namespace GiftViewSupport {

namespace {

void GiftApplySprite(const engine::Sprite* sprite, engine::Image* image, const std::string& name) {
  if (!sprite) {
    engine::Debug::LogError("SetSprite: the sprite " + name + " is missing");
    return;
  }
  // SetNativeSize takes its size from the sprite now in the image, so the sprite must be assigned
  // before it.
  image->sprite = *sprite;
  image->SetNativeSize();
}

}  // namespace

void SetSprite(Orv::BaseViewLogic* view, engine::Image* image, const std::string& sprite) {
  if (!image || sprite.empty()) return;
  GiftApplySprite(view ? view->Load<engine::Sprite>(sprite) : nullptr, image, sprite);
}

void SetSprite(ResLoader* loader, Orv::BaseViewLogic* owner, engine::Image* image, const std::string& sprite) {
  if (!loader) return SetSprite(owner, image, sprite);
  if (!image || sprite.empty()) return;
  GiftApplySprite(loader->LoadSync<engine::Sprite>(sprite), image, sprite);
}

std::string CountDownText(int64_t seconds) {
  std::string text = Orv::TimeManager::GetTimeFormatString(seconds);
  // A text without a colon is a bare day count, so the day word is added to it: "1" gets the
  // singular word, "3" the plural one, and "05:10:00" stays as it is.
  if (text.find(':') == std::string::npos) text += LocalizedLang::GetUIValueByKey(text == "1" ? "gift_day" : "gift_days");
  return text;
}

void FillRewardRows(const std::vector<ItemVO>& rewards, const RewardRows& rows, const engine::GameObject* cellTemplate,
                    Orv::BaseViewLogic* owner) {
  std::vector<ItemVO> coins, props;
  for (const ItemVO& r : rewards) {
    // Each reward goes by its id: 1001 is a coin and 2001 a prop, while exactly 2000 joins neither
    // list and gets no cell.
    if (r.id < 2000) coins.push_back(r);
    else if (r.id > 2000) props.push_back(r);
  }
  // With one kind of reward, or none, the one-row node is shown and the other hidden, so the two
  // are never visible together.
  const bool two = !coins.empty() && !props.empty();
  if (rows.twoRows) rows.twoRows->SetActive(two);
  if (rows.oneRow) rows.oneRow->SetActive(!two);
  // Coins get full size only when they have the row to themselves; cells are added after those
  // already in the list, so filling the same rows twice shows each reward twice.
  for (const ItemVO& r : coins) AddRewardCell(r, two ? rows.coins : rows.oneCoins, two ? 0.7f : 1.0f, cellTemplate, owner);
  for (const ItemVO& r : props) AddRewardCell(r, two ? rows.props : rows.oneProps, 0.7f, cellTemplate, owner);
}

void AddRewardCell(const ItemVO& item, engine::Transform* parent, float scale, const engine::GameObject* cellTemplate,
                   Orv::BaseViewLogic* owner) {
  if (!cellTemplate || !parent) return;
  engine::GameObject& cell = engine::Instantiate(*cellTemplate, parent, false);
  // A copy takes over the template's active flag, so it is switched on here in case the template
  // is kept hidden.
  cell.SetActive(true);
  cell.transform().set_localScale({scale, scale, 1});
  if (auto* logic = cell.GetComponent<CommonGiftAwardItemLogic>()) logic->InitView(&item, nullptr, owner);
}

std::string DiscountText(int discount) {
  return std::to_string(discount) + "<size=24>%\n" + LocalizedLang::GetUIValueByKey("Shop_Off") + "</size>";
}

// Text that does not start with a number gives 0.
int TypeNumber(const std::string& activityTypeId) { return std::atoi(activityTypeId.c_str()); }

std::optional<PayEventData> PurchaseResult(const engine::EventData& data) {
  PayEventData pay;
  // The payload must be text, parse and hold a product, tested in that order. A failed purchase
  // still passes, so callers have to look at isSuccess themselves.
  if (data.kind() != engine::EventData::Kind::String || !pay.FromJsonOverwrite(data.AsString()) || !pay.hasShopVO)
    return std::nullopt;
  return pay;
}

std::optional<ShopVO> ProductAsSold(CommonActivityGiftBaseModel* model) {
  // An offer that is over (bought, or its time run out) sells nothing: a queued pop-up of it opens no window.
  if (!model || !model->JudgeCommonGiftSysOpen(0)) return std::nullopt;
  const ShopVO* product = model->GetCurCommonActivityProduct();
  if (!product) return std::nullopt;
  // The prices are written into a copy, so the model's own product stays as it was.
  ShopVO sold = *product;
  if (ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get())
    for (const ShopVO& live : shop->GetAllShopList())
      if (live.id == sold.id && live.payId == sold.payId) {
        // Only the three price fields come from the catalogue entry, which must match in both id
        // and payId. Without such an entry the copy keeps the prices it was saved with.
        sold.localPrice = live.localPrice;
        sold.currencyCode = live.currencyCode;
        sold.price_amount_micros = live.price_amount_micros;
        break;
      }
  return sold;
}

std::optional<std::string> OfferCountDown(CommonActivityGiftBaseModel* model) {
  if (!model) return std::nullopt;
  // The status is read once and used for both the sale check and the time left, so the two speak
  // of the same period.
  const ActivityStatus status = model->GetStatus(true);
  if (!model->JudgeCommonGiftSysOpen(static_cast<int>(status))) return std::nullopt;
  return CountDownText(model->GetCountDown(status));
}

void BuyOffer(const ShopVO& product, int giftType) {
  // The click is reported before the purchase starts, so it counts attempts whatever their
  // outcome.
  AnalyticInit::OnEvent("g_gift_click", nlohmann::ordered_json{{"g_gift_type", giftType}}.dump());
  ObjectManager::GetInstance().shopDataModel->PurchaseProduct(product);
}

int SettleOfferPurchase(const engine::EventData& data, const ShopVO* product, CommonActivityGiftBaseModel* model, int state,
                        int giftType) {
  const std::optional<PayEventData> pay = PurchaseResult(data);
  // Another product's result (bought in the shop behind, or replayed) is not this offer's.
  if (!pay || !product || pay->shopVO.id != product->id) return 0;
  // A failed purchase leaves the model's period running, so the offer can still be bought
  // afterwards.
  if (!pay->isSuccess) {
    FurnitureGiftViewLogic::EventDotMethod(5, state, giftType);
    return 3;
  }
  // Without a model there is no period to stop, yet the purchase is still reported and settled as
  // bought.
  if (model) model->StopActivity("", false);
  FurnitureGiftViewLogic::EventDotMethod(4, state, giftType);
  return 2;
}

void LeaveOffer(Orv::BaseViewLogic& view, int stateClose, int state, int giftType) {
  FurnitureGiftViewLogic::EventDotMethod(stateClose, state, giftType);
  // Both listeners go before the bar request, so a window that has left no longer gets timer ticks
  // or purchase results.
  view.RemoveEventListener(UserEventType::UPDATE_TIMER);
  view.RemoveEventListener(UserEventType::OPEN_RECEIVE_REWARD);
  OfferViewSupport::PopBars(view.gameObject());
}

float ClipLength(const engine::GameObject& owner, const char* clip) {
  const engine::Animation* anim = owner.GetComponent<engine::Animation>();
  const engine::AnimationClip* c = anim ? anim->GetClip(clip) : nullptr;
  // The negative value tells a missing clip from one that has a length of 0.
  return c ? c->length : -1.0f;
}

void PlayClip(engine::GameObject& owner, const char* clip) {
  if (engine::Animation* anim = owner.GetComponent<engine::Animation>()) anim->Play(clip);
}

int32_t GiftDotLevel() {
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* vo = game ? game->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  return vo ? vo->stage : 0;
}

int32_t GiftDotTask() {
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  if (!tasks) return -100;
  const auto received = tasks->GetReceiveTaskList();
  // Only the front entry counts: a null there gives -100 even when later entries hold tasks.
  return received.empty() || !received.front() ? -100 : received.front()->TaskID;
}

int64_t GiftDotDay() {
  UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  return user ? user->userDataVo.LaunchDayCount : 0;
}

int32_t GiftDotGameDay() {
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  return tasks ? tasks->GetTaskDay() : 0;
}

}  // namespace GiftViewSupport
