/*
 * Draws one ingredient cell from its item (id and needed number) and from the status of the
 * recipe, which it asks of the owning details screen. The owner sets data and parent, then calls
 * InitView, which loads the icon and ends in UpdateView; later refreshes call UpdateView alone.
 * Sprites are loaded through the owner, so without a parent no icon or line is set. The check mark
 * runs on a timer registered under this cell and cleared in OnDestroy.
 */
#include "restaurant/cookbook/CookBookFoodItemLogic.h"

#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/tween/Tweens.h"
#include "player/ItemDataModel.h"
#include "restaurant/CookBookVO.h"
#include "restaurant/cookbook/CookBookDetailsViewLogic.h"
#include "ui/AudioManager.h"

namespace tw = engine::tween;

namespace {

void CookBookFoodShow(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

}  // namespace

void CookBookFoodItemLogic::InitView() {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  itemConfig = items ? items->GetIItemVOById(data().id) : nullptr;
  CookBookDetailsViewLogic* owner = parentLogic().Get();
  if (engine::Image* icon = foodIcon.Get(); icon && owner && itemConfig)
    if (engine::Sprite* s = owner->Load<engine::Sprite>(itemConfig->icon)) {
      icon->sprite = *s;
      icon->SetNativeSize();
    }
  UpdateView();
}

void CookBookFoodItemLogic::SetLine(const char* sprite) {
  engine::Image* line = lineImage.Get();
  CookBookDetailsViewLogic* owner = parentLogic().Get();
  if (!line || !owner) return;
  // If the sprite fails to load, the line keeps its present one. The native size is applied again
  // because the two line sprites need not be equally large.
  if (engine::Sprite* s = owner->Load<engine::Sprite>(sprite)) line->sprite = *s;
  line->SetNativeSize();
}

void CookBookFoodItemLogic::UpdateView() {
  // Starts from the incomplete look, so each early return below leaves a dashed line and no
  // complete mark.
  CookBookFoodShow(progressFullIcon.Get(), false);
  CookBookFoodShow(progressNotFullText.Get(), false);
  SetLine("ui_cb_line_imaginary");
  CookBookDetailsViewLogic* owner = parentLogic().Get();
  const CookBookVO* record = owner ? owner->Record() : nullptr;
  if (!record) return;
  // Stock counts only while the recipe is collected but not made: holding 2 of 5 shows "2/5",
  // holding 5 falls through to the complete look. A learned recipe is complete whatever is held,
  // and one not owned shows neither number nor mark.
  if (record->Status == CookBookStatus::OWN_NOT_LEARN) {
    ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
    const int held = items ? items->GetItemNum(data().id, false) : 0;
    if (held < data().num) {
      if (engine::Text* t = progressNotFullText.Get()) {
        t->text = std::to_string(held) + "/" + std::to_string(data().num);
        t->gameObject().SetActive(true);
      }
      return;
    }
  } else if (!record->IsLearned()) {
    return;
  }
  CookBookFoodShow(progressFullIcon.Get(), true);
  SetLine("ui_cb_line_full");
}

void CookBookFoodItemLogic::SetHintLine(int index) {
  engine::Image* line = lineImage.Get();
  if (!line || index < 0 || index > 2) return;
  // One line sprite serves three places: index 1 mirrors it to the left side, index 2 flips it
  // upside down. Any other index leaves the line untouched.
  static constexpr engine::Vector3 kPos[] = {{77, -6, 0}, {-74, -6, 0}, {77, -6, 0}};
  static constexpr engine::Vector3 kScale[] = {{1, 1, 1}, {-1, 1, 1}, {1, -1, 1}};
  line->transform().set_localPosition(kPos[index]);
  line->transform().set_localScale(kScale[index]);
}

void CookBookFoodItemLogic::IsShowUnknown(bool active) {
  if (engine::GameObject* q = unknownIcon.Get()) q->SetActive(active);
  CookBookFoodShow(iconBg.Get(), !active);
}

void CookBookFoodItemLogic::ShowDuiGou(engine::Action onComplete) {
  // The complete mark, which UpdateView has just shown after a purchase, gives way to the
  // animation and returns when the timer ends.
  CookBookFoodShow(progressFullIcon.Get(), false);
  engine::skeletal::SkeletonGraphic* mark = TarvoDuiGou.Get();
  if (!mark) return;
  Orv::AudioManager::Instance().PlayEffect("sound_main_shicaiwancheng");
  mark->gameObject().SetActive(true);
  mark->state().SetAnimation(0, "show", false);
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "CookBookFoodItemLogic.DuiGou", [this, onComplete](float) {
                                          CookBookFoodShow(progressFullIcon.Get(), true);
                                          if (engine::skeletal::SkeletonGraphic* m = TarvoDuiGou.Get()) m->gameObject().SetActive(false);
                                          // Only one cell of a purchase gets a callback; the
                                          // others pass an empty action, hence the test.
                                          if (onComplete) onComplete();
                                        }),
                                        kCheckMarkLength, 1, -1);
}

// Flies a copy of the icon, so the real one stays in place. endPos is in this cell's local space,
// because the copy is a child of the cell and is moved by its local position.
void CookBookFoodItemLogic::PlayMoveAimation(engine::Vector3 endPos, engine::Action callBack) {
  engine::Image* icon = foodIcon.Get();
  if (!icon) return;
  engine::GameObject& fly = engine::GameObject::Create("foodIcon(clone)", &transform(), true);
  engine::Image& image = fly.AddComponent<engine::Image>();
  image.sprite = icon->sprite;
  image.SetNativeSize();
  fly.transform().set_position(icon->transform().position());
  tw::DOScale(fly.transform(), 0, 0.5f).SetEase(tw::Ease::InOutQuad);
  engine::Handle<engine::GameObject> handle(&fly);
  tw::DOLocalMove(fly.transform(), endPos, 0.5f).SetEase(tw::Ease::InOutBack).OnComplete([handle, callBack] {
    // The handle turns null if the copy was destroyed during the flight; the callback runs in
    // either case.
    if (engine::GameObject* go = handle.Get()) engine::Destroy(go);
    if (callBack) callBack();
  });
}

void CookBookFoodItemLogic::OnDestroy() {
  set_data({});
  // Drops a check-mark timer still waiting, whose step uses this cell.
  Orv::TimeManager::Instance().ClearSchedule(this);
  itemConfig = nullptr;
}
