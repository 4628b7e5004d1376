#include "activities/IceGiftIconUIViewLogic.h"

#include "activities/IceBreakerGiftModel.h"
#include "activities/GiftViewSupport.h"
#include "activities/IceGiftViewLogic.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "home/MainPopManager.h"
#include "ui/AniButton.h"
#include "ui/ViewManager.h"

const char* IceGiftIconUIViewLogic::IconSprite(int quality, bool lightning) {
  if (lightning) return quality == 1 ? "ui_icon_ice_lowlightning" : "ui_icon_ice_hight_lightning";
  return quality == 1 ? "ui_icon_ice_low" : "ui_icon_ice_hight";
}

void IceGiftIconUIViewLogic::init() {
  specialGiftModel = ObjectManager::GetInstance().specialGiftModel.get();
  if (auto* button = GetComponent<Orv::AniButton>()) {
    button->m_IsButtonSprite = false;
    button->EnableClickSound = false;
  }
  if (specialGiftModel)
    GiftViewSupport::SetSprite(loader, this, BtnImage.Get(), IconSprite(specialGiftModel->GetIceQuality(), specialGiftModel->HaveLightning()));
  UpdateCountTimeShow();
}

void IceGiftIconUIViewLogic::OnEnable() {
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &IceGiftIconUIViewLogic::OnUpdateTimer));
  if (following) UpdateCountTimeShow();  // back from being put away: the time left now, not the count it was put away with
}

void IceGiftIconUIViewLogic::OnDisable() { RemoveEventListener(UserEventType::UPDATE_TIMER); }

void IceGiftIconUIViewLogic::OnUpdateTimer(int, const engine::EventData&) { UpdateCountTimeShow(); }

void IceGiftIconUIViewLogic::UpdateCountTimeShow() {
  if (!specialGiftModel) return;
  if (!specialGiftModel->GetIceGiftOpenState()) {
    gameObject().SetActive(false);
    return;
  }
  const int64_t left = specialGiftModel->IceSecondsLeft();
  if (left < 0) {
    specialGiftModel->CloseIceActivity(false);
    gameObject().SetActive(false);
    return;
  }
  if (engine::Text* t = TextTime.Get()) t->text = GiftViewSupport::CountDownText(left);
}

void IceGiftIconUIViewLogic::OnClickUI() {
  if (IsMutipleTouch()) return;
  auto data = std::make_shared<IceGiftViewData>();
  data->state = 2;
  // Opened by hand, the window spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::ICE_GIFT);
  Orv::ViewManager::Instance().ShowView<IceGiftViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}
