/*
 * Keeps the furniture offer's home icon in step with FurnitureModel: init and each UPDATE_TIMER
 * event write the time left or switch the icon off, and a tap opens the pop-up.
 */
#include "activities/FurnitureGiftIconUIViewLogic.h"

#include "activities/FurnitureGiftViewLogic.h"
#include "activities/FurnitureModel.h"
#include "activities/GiftViewSupport.h"
#include "core/ObjectManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "shop/PayEventData.h"
#include "ui/ViewManager.h"

void FurnitureGiftIconUIViewLogic::init() { UpdateCountTimeShow(); }

void FurnitureGiftIconUIViewLogic::OnEnable() {
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &FurnitureGiftIconUIViewLogic::OnUpdateTimer));
}

void FurnitureGiftIconUIViewLogic::OnDisable() { RemoveEventListener(UserEventType::UPDATE_TIMER); }

void FurnitureGiftIconUIViewLogic::OnUpdateTimer(int, const engine::EventData&) { UpdateCountTimeShow(); }

// A missing model counts as no time left. Reading the time can also end the offer, because
// GetCountDownTime clears the record when no product is on sale. Nothing in this class switches
// the icon on again.
void FurnitureGiftIconUIViewLogic::UpdateCountTimeShow() {
  FurnitureModel* model = ObjectManager::GetInstance().furnitureModel.get();
  const int64_t left = model ? model->GetCountDownTime() : 0;
  if (left <= 0) {
    gameObject().SetActive(false);
    return;
  }
  if (engine::Text* t = TextTime.Get()) t->text = TimeUtils::GetTimeFormat(left);
}

void FurnitureGiftIconUIViewLogic::OnClickUI() {
  if (IsMutipleTouch()) return;
  auto data = std::make_shared<FurnitureGiftViewData>();
  data->state = 2;
  Orv::ViewManager::Instance().ShowView<FurnitureGiftViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}

// A failed purchase, or one of another product type, leaves the icon as it is.
void FurnitureGiftIconUIViewLogic::OnPurchaseComplete(int, const engine::EventData& data) {
  const std::optional<PayEventData> pay = GiftViewSupport::PurchaseResult(data);
  if (pay && pay->isSuccess && pay->shopVO.type == FurnitureModel::kFurnitureProductType) gameObject().SetActive(false);
}
