/*
 * Switches a progress-bar gift box between its open and reached looks and shows its rewards in a
 * bubble when clicked. InitBoxData stores the box's data, subscribes to progress updates and draws
 * the first state; after that each update runs Refresh. Whether the box is open is worked out from
 * the model each time and not stored.
 */
#include "restaurantevents/pizza/TakeawayBoxUILogic.h"

#include "activities/GiftViewSupport.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "home/CosplayRewardViewData.h"
#include "home/CosplayRewardViewLogic.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"
#include "ui/ViewManager.h"

void TakeawayBoxUILogic::InitBoxData(const TakeawayBoxUIData* data) {
  // The data is copied, so the caller's struct may go away afterwards. Null gives the defaults,
  // whose idx of -1 makes OnClickUI return at once.
  Data = data ? *data : TakeawayBoxUIData{};
  const std::string num = std::to_string(Data.num);
  if (engine::Text* t = BoxLab1.Get()) t->text = num;
  if (engine::Text* t = BoxLab2.Get()) t->text = num;
  GiftViewSupport::SetSprite(this, BoxIcon.Get(), Data.isLast ? "ui_takeaway_gift_2" : "ui_takeaway_gift_1");
  // Setting up the same box again replaces its data but must not add a second listener.
  if (!listening_) {
    AddEventListener(UserEventType::TAKEAWAY_UPDATE_PROGRESS, engine::Bind(this, &TakeawayBoxUILogic::Refresh));
    listening_ = true;
  }
  Refresh();
}

bool TakeawayBoxUILogic::IsOpen() const {
  TakeawayModel* model = Data.model ? Data.model : ObjectManager::GetInstance().takeawayModel.get();
  // Reaching the threshold exactly counts: with num 10, progress 9 is open and 10 is not. Without
  // a model the box shows as open.
  return !model || model->GetProgressNum() < Data.num;
}

void TakeawayBoxUILogic::Refresh(int, const engine::EventData&) {
  const bool open = IsOpen();
  if (engine::Text* t = BoxLab1.Get()) t->gameObject().SetActive(open);
  if (engine::Image* i = BoxIcon.Get()) i->gameObject().SetActive(open);
  if (engine::Text* t = BoxLab2.Get()) t->gameObject().SetActive(!open);
  if (engine::GameObject* f = BoxFinish.Get()) f->SetActive(!open);
  // Just the Button component is switched off; the BoxBtn object itself stays active.
  if (engine::Image* b = BoxBtn.Get())
    if (auto* button = b->gameObject().GetComponent<engine::Button>()) button->set_enabled(open);
}

void TakeawayBoxUILogic::OnClickUI() {
  if (Data.idx < 0) return;
  TakeawayModel* model = Data.model ? Data.model : ObjectManager::GetInstance().takeawayModel.get();
  TakeawayViewLogic* screen = Data.mainLogic.Get();
  if (!model || !screen) return;
  const auto& boxes = model->GetBoxRewardList();
  // Together with the check for a negative idx above, this keeps boxes[Data.idx] within the list.
  if (Data.idx >= static_cast<int32_t>(boxes.size())) return;
  std::vector<ItemVO> rewards;
  for (const ItemRewardVO& r : boxes[Data.idx]) rewards.emplace_back(r.id, r.num);
  engine::Image* icon = BoxIcon.Get();
  const engine::Vector3 at = icon ? icon->transform().position() : transform().position();
  // The bubble is placed in the screen's local frame, so the icon's world position is converted
  // first. A box at local (100, 200) puts the bubble at (150, 225).
  const engine::Vector3 local = screen->transform().InverseTransformPoint(at);
  auto data = std::make_shared<CosplayRewardViewData>(rewards, engine::Vector3{local.x + 50, local.y + 25, 1}, true);
  data->isSetRelativePos = true;
  data->autoClose = 2;
  engine::GameObject* bubble =
      Orv::ViewManager::Instance().ShowItem<CosplayRewardViewLogic>(data, &screen->gameObject(), screen);
  if (!bubble) return;
  bubble->set_name("CosplayRewardView");
  // The delayed call looks the bubble up again through the handle, so one that is gone by then is
  // skipped.
  engine::Handle<engine::GameObject> handle(bubble);
  engine::tween::DelayedCall(0.08f, engine::Action::Owned(this, "TakeawayBox.Bubble", [handle] {
    if (engine::GameObject* b = handle.Get())
      if (auto* anim = b->GetComponent<engine::Animation>()) anim->Play("ui_HotUpdate_Bubble_idle_ani");
  }), false);
}
