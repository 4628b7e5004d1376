/*
 * Shows a gift pack on the home screen and opens its offer. SetData binds the model and picks the
 * picture; from then on each timer event runs UpdateCountTimeShow, which asks the model for its
 * status and either renews the text or hides the icon. The model is held as a plain pointer and
 * must outlive the icon. A tap hands the same model to the offer view.
 */
#include "activities/CommonGiftIconUIViewLogic.h"

#include "activities/CommonActivityGiftBaseModel.h"
#include "activities/CommonDiamondGiftModel.h"
#include "activities/CommonGiftViewLogic.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonPropGiftModel.h"
#include "activities/CommonStrategyGiftDiamondModel.h"
#include "activities/CommonStrategyGiftGoldModel.h"
#include "activities/GiftViewSupport.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "home/MainPopManager.h"
#include "ui/ViewManager.h"

// Compares addresses, not type ids, so only the instances held by the ObjectManager are
// recognised. The caller rules out null first, as null would equal an absent model.
MainPopId CommonGiftIconUIViewLogic::PopIdOf(const CommonActivityGiftBaseModel* model) {
  const ObjectManager& m = ObjectManager::GetInstance();
  if (model == m.commonGoldGiftModel.get()) return MainPopId::COMMON_GOLD_GIFT;
  if (model == m.commonDiamondGiftModel.get()) return MainPopId::COMMON_DIAMOND_GIFT;
  if (model == m.commonPropGiftModel.get()) return MainPopId::COMMON_PROP_GIFT;
  if (model == m.commonMixtureGiftModel.get()) return MainPopId::COMMON_MIXTURE_GIFT;
  if (model == m.commonStrategyGiftGoldModel.get()) return MainPopId::PREFERENTIAL_GIFT_GOLD;
  if (model == m.commonStrategyGiftDiamondModel.get()) return MainPopId::PREFERENTIAL_GIFT_GEM;
  return MainPopId::None;
}

std::string CommonGiftIconUIViewLogic::IconSprite(int type) const { return CommonGiftViewLogic::LooksOf(type).iconPath; }

// The type number has to be set before the sprite is chosen, because IconSprite works from it. A
// null model hides the icon.
void CommonGiftIconUIViewLogic::SetData(CommonActivityGiftBaseModel* model) {
  dataModel = model;
  if (!model) {
    gameObject().SetActive(false);
    return;
  }
  activityType = GiftViewSupport::TypeNumber(model->activityTypeId);
  iconPath = IconSprite(activityType);
  GiftViewSupport::SetSprite(loader, this, ImageIcon.Get(), iconPath);
  init();
}

void CommonGiftIconUIViewLogic::init() { UpdateCountTimeShow(); }

// The icon can be enabled before SetData has run; UpdateCountTimeShow then returns at once for
// lack of a model.
void CommonGiftIconUIViewLogic::OnEnable() {
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &CommonGiftIconUIViewLogic::OnUpdateTimer));
  if (following) UpdateCountTimeShow();  // back from being put away: the time left now, not the count it was put away with
}

void CommonGiftIconUIViewLogic::OnDisable() { RemoveEventListener(UserEventType::UPDATE_TIMER); }

void CommonGiftIconUIViewLogic::OnUpdateTimer(int, const engine::EventData&) { UpdateCountTimeShow(); }

// The status is fetched first because the count-down belongs to the current phase. Zero seconds
// already hides the icon, and nothing here shows it again.
void CommonGiftIconUIViewLogic::UpdateCountTimeShow() {
  if (!dataModel) return;
  const ActivityStatus status = dataModel->GetStatus(true);
  const int64_t seconds = dataModel->GetCountDown(status);
  if (seconds <= 0 || !dataModel->JudgeCommonGiftSysOpen(static_cast<int>(status))) {
    gameObject().SetActive(false);
    return;
  }
  if (engine::Text* t = TextTime.Get()) t->text = GiftViewSupport::CountDownText(seconds);
}

// Multi-touch taps are dropped, as are taps before a model is set. The data object is shared with
// the view, so it lives on after this method returns.
void CommonGiftIconUIViewLogic::OnClickUI() {
  if (IsMutipleTouch() || !dataModel) return;
  auto data = std::make_shared<CommonGiftViewData>();
  data->dataModel = dataModel;
  data->state = 2;
  // Opened by hand, the offer spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(PopIdOf(dataModel));
  Orv::ViewManager::Instance().ShowView<CommonGiftViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}
