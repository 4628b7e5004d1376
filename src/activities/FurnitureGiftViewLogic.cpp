/*
 * Shows the furniture pack with one cell per skin, sells it through the shop and lets the player
 * preview the skins on the town. The view works on its own copy of the product, while the
 * count-down is read from FurnitureModel on each timer event. Buying, closing and previewing all
 * end in CloseAction, which runs once, and OnExit then reports the close from stateClose. The
 * static EventDotMethod builds the analytics records and needs no open view.
 */
#include "activities/FurnitureGiftViewLogic.h"

#include <nlohmann/json.hpp>

#include "activities/FurnitureModel.h"
#include "activities/FurnitureTableCellLogic.h"
#include "activities/GiftViewSupport.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "home/MainPopManager.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "shop/PayEventData.h"
#include "shop/ShopDataMode.h"
#include "ui/GlimmerixUITools.h"
#include "platform/AnalyticInit.h"
#include "player/GameDataModel.h"

namespace {

using GiftDotJson = nlohmann::ordered_json;
using GiftViewSupport::GiftDotDay;
using GiftViewSupport::GiftDotGameDay;
using GiftViewSupport::GiftDotLevel;
using GiftViewSupport::GiftDotTask;

}  // namespace

void FurnitureGiftViewLogic::EventDotMethod(int dotType, int state, int giftType) {
  if (dotType < 0 || dotType > 5) return;
  if (dotType == 0) {
    AnalyticInit::OnEvent("g_gift_open", GiftDotJson{{"g_gift_mode", state},
                                                     {"g_level_id", GiftDotLevel()},
                                                     {"g_task_id", GiftDotTask()},
                                                     {"g_gift_day", GiftDotDay()},
                                                     {"g_gift_gameday", GiftDotGameDay()},
                                                     {"g_gift_type", giftType}}
                                             .dump());
    return;
  }
  // A view's stateClose can be passed in unchanged, but its numbers are not the ones sent: 1, a
  // plain close, goes out as 0, and 3, a failed purchase, goes out as 1.
  if (dotType <= 3) {
    // The close reason: 0 closed without buying, 2 bought, 1 the purchase failed.
    const int closeReason = dotType == 1 ? 0 : dotType == 2 ? 2 : 1;
    AnalyticInit::OnEvent("g_gift_close",
                          GiftDotJson{{"g_gift_close", closeReason}, {"g_gift_mode", state}, {"g_gift_type", giftType}}.dump());
    return;
  }
  // Only 4 and 5 get this far, sent as buy states 1 and 2. Without a game model the level version
  // is sent as -1.
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  AnalyticInit::OnEvent("g_gift_buy", GiftDotJson{{"g_gift_buy_scene", state},
                                                  {"g_level_version", game ? game->StageVerson : -1},
                                                  {"g_level_id", GiftDotLevel()},
                                                  {"g_task_id", GiftDotTask()},
                                                  {"g_gift_buy_day", GiftDotDay()},
                                                  {"g_gift_buy_gameday", GiftDotGameDay()},
                                                  {"g_gift_buy_type", giftType},
                                                  {"g_gift_buy_state", dotType == 4 ? 1 : 2}}
                                          .dump());
}

// The reward's id is the slot and its itemValue the skin. With slot 4 listed first with skin 2 and
// later with skin 3, the set keeps 4 → 2; rewards that are not skins are passed over.
TownSlotManager::SlotSkinSet FurnitureGiftViewLogic::PreviewSet(const ShopVO& product) {
  TownSlotManager::SlotSkinSet set;
  for (const ItemRewardVO& reward : product.getSpecialRewardList())
    if (reward.itemType == ItemRewardType::Cosplay && !set.contains(reward.id)) set[reward.id] = reward.itemValue;
  return set;
}

void FurnitureGiftViewLogic::OnEnter() {
  Data = GetViewData<FurnitureGiftViewData>();
  if (!Data) Data = std::make_shared<FurnitureGiftViewData>();
  furnitureModel = ObjectManager::GetInstance().furnitureModel.get();
  const ShopVO* product = furnitureModel ? furnitureModel->GetFurnitureProduct() : nullptr;
  if (!product) {
    CloseAction();
    return;
  }
  // The pointer leads into the shop's own list, and a bought product is no longer returned by
  // GetFurnitureProduct, so the view keeps a copy to work with until it closes.
  furniturePro = *product;
  // The template is hidden so that only its copies show; each copy is then switched on by itself.
  if (engine::GameObject* tpl = CellItem.Get()) tpl->SetActive(false);
  engine::Transform* parent = scrollContent.Get();
  for (const ItemRewardVO& reward : furniturePro->getSpecialRewardList()) {
    if (reward.itemType != ItemRewardType::Cosplay || !CellItem.Get() || !parent) continue;
    engine::GameObject& go = engine::Instantiate(*CellItem, parent, false);
    go.SetActive(true);
    auto* cell = go.GetComponent<FurnitureTableCellLogic>();
    if (!cell) continue;
    // The cell gets its reward and its parent before Init, which is the call that sets it up.
    cell->data = reward;
    cell->parentLogic = this;
    cell->Init();
    cells.push_back(engine::Handle<FurnitureTableCellLogic>(cell));
  }
  UpdateCountTimeShow();
  // The localized price is preferred; the plain price stands in when that one is empty.
  if (engine::Text* t = BuyBtnText.Get()) t->text = furniturePro->localPrice.empty() ? furniturePro->price : furniturePro->localPrice;
  EventDotMethod(0, Data->state, kGiftType);
  AddEventListener(UserEventType::OPEN_RECEIVE_REWARD, engine::Bind(this, &FurnitureGiftViewLogic::OnPurchaseComplete));
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &FurnitureGiftViewLogic::OnUpdateTimer));
  OfferViewSupport::PushBars(gameObject());
  // Set only once the listeners and bars are in place, so OnExit undoes them only after a complete
  // opening.
  listening_ = true;
}

void FurnitureGiftViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleText.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Exchange_Title);
}

void FurnitureGiftViewLogic::OnUpdateTimer(int, const engine::EventData&) { UpdateCountTimeShow(); }

// The time never goes below 0, as the model floors it, and reaching 0 does not close the pop-up.
void FurnitureGiftViewLogic::UpdateCountTimeShow() {
  if (!furnitureModel) return;
  if (engine::Text* t = countDownTimeText.Get()) t->text = TimeUtils::GetTimeFormat(furnitureModel->GetCountDownTime());
}

// This only starts the purchase. The outcome arrives later through OPEN_RECEIVE_REWARD, and the
// pop-up stays open until then.
void FurnitureGiftViewLogic::OnClickBuyBtn() {
  if (!furniturePro || closing_) return;
  AnalyticInit::OnEvent("g_gift_click", GiftDotJson{{"g_gift_type", kGiftType}}.dump());
  ObjectManager::GetInstance().shopDataModel->PurchaseProduct(*furniturePro);
}

void FurnitureGiftViewLogic::OnClickCloseBtn() { CloseAction(); }

// The skins are collected before closing starts, so the preview has its own set and does not
// depend on the view. The callback captures nothing and looks the model up afresh, because this
// view may be gone when the preview ends; the model then decides whether the pop-up opens again.
void FurnitureGiftViewLogic::OnClickLookBtn() {
  if (!furniturePro || closing_) return;
  const TownSlotManager::SlotSkinSet set = PreviewSet(*furniturePro);
  MainPopManager::Instance().SetMarkPopState(false);
  engine::GameObject* self = &gameObject();
  CloseAction();
  TownSlotManager::Instance().PreviewCosplayByList(set, true, [] {
    if (FurnitureModel* model = ObjectManager::GetInstance().furnitureModel.get()) model->UpdateCoplayChooseViewExit();
  }, {}, false, {}, self);
}

// Results for other product types are ignored, since the event is not limited to this pack. A
// purchase sends two records: a successful one reports 4 here, and OnExit later reports stateClose
// 2. Success also clears the offer record, which ends the count-down.
void FurnitureGiftViewLogic::OnPurchaseComplete(int, const engine::EventData& data) {
  const std::optional<PayEventData> pay = GiftViewSupport::PurchaseResult(data);
  if (!pay || pay->shopVO.type != FurnitureModel::kFurnitureProductType || closing_) return;
  int dot = 5;
  if (pay->isSuccess) {
    if (furnitureModel) furnitureModel->ResetData();
    stateClose = 2;
    dot = 4;
  } else {
    stateClose = 3;
  }
  EventDotMethod(dot, Data ? Data->state : 0, kGiftType);
  CloseAction();
}

// Sets the flag first, so later taps and purchase results find the view already closing.
void FurnitureGiftViewLogic::CloseAction() {
  if (closing_) return;
  closing_ = true;
  CloseViewAin();
}

void FurnitureGiftViewLogic::OnExit() {
  EventDotMethod(stateClose, Data ? Data->state : 0, kGiftType);
  if (listening_) {
    RemoveEventListener(UserEventType::OPEN_RECEIVE_REWARD);
    RemoveEventListener(UserEventType::UPDATE_TIMER);
    OfferViewSupport::PopBars(gameObject());
    listening_ = false;
  }
  Orv::BaseViewLogic::OnExit();
}

// A node that is not bound is passed as null, so the handle is not dereferenced when empty.
void FurnitureGiftViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                               GrayBg.Get() ? &GrayBg->gameObject() : nullptr, nullptr, std::move(onComplete));
}

void FurnitureGiftViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                              GrayBg.Get() ? &GrayBg->gameObject() : nullptr, std::move(onComplete), true);
}

void FurnitureGiftViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
