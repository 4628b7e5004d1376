// The recipe button's ingredient animation: the collected ingredients appear in their slots, fly into
// the button one after another, and the recipe book may open a new function or a completed recipe.
#include <memory>

#include "boot/res/ResLoader.h"
#include "core/EventManager.h"
#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "home/MainUIViewLogic.h"
#include "player/ItemDataModel.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/cookbook/CookBookCompleteViewLogic.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

namespace {
// A missing animation or clip counts as 0 seconds, so a wait built on the result adds no clip time
// and the sequence still goes on.
float ClipLength(engine::Animation* anim, const char* clip) {
  const engine::AnimationClip* c = anim ? anim->GetClip(clip) : nullptr;
  return c ? c->length : 0.0f;
}
// Stopping first makes a clip that is still running begin again, which the repeated plays at the
// end of FoodAnim rely on.
void Replay(engine::Animation* anim, const char* clip) {
  if (!anim) return;
  anim->Stop();
  anim->Play(clip);
}
}  // namespace

void MainUIViewLogic::StartFoodAnim() {
  // The size test lets FoodAnim index RecipeAnimTran by the item's index without a check of its
  // own. With 3 items and 2 slots nothing starts and the list is kept; with 3 items and 5 slots,
  // slots 3 and 4 are blanked.
  if (foodPropList.empty() || RecipeAnimTran.empty() || RecipeAnimTran.size() < foodPropList.size()) return;
  StartRoutine(FoodAnim());
}

engine::Routine MainUIViewLogic::FoodAnim() {
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  // Under either condition input is held back across the waits below, until the new-function event
  // and the completion check have run.
  if (GuideManager::Instance().HasOpenGuide || CookBookManager::Instance().HasCookbookCanMake()) views.SetTouchMaskVisible(true);
  const ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  for (size_t i = 0; i < RecipeAnimTran.size(); ++i) {
    engine::Transform* slot = RecipeAnimTran[i].Get();
    if (!slot) continue;
    engine::Transform* icon = slot->Find("IconImage");
    engine::Transform* num = slot->Find("NumText");
    // A slot past the last item loses its picture and number; the slot object itself is not
    // switched.
    if (i >= foodPropList.size()) {
      if (icon) icon->gameObject().SetActive(false);
      if (num) num->gameObject().SetActive(false);
      continue;
    }
    const ItemVO& item = foodPropList[i];
    const IItemVO* row = items ? items->GetIItemVOById(item.id) : nullptr;
    if (!row) continue;  // an unknown item leaves its slot as it was
    if (icon) {
      icon->gameObject().SetActive(true);
      if (auto* img = icon->gameObject().GetComponent<engine::Image>())
        if (const engine::Sprite* s = resLoader->LoadSync<engine::Sprite>(row->icon)) {
          img->sprite = *s;
          // Ingredient sprites can differ in size, and without this each would be stretched to the
          // size the slot's image had before.
          img->SetNativeSize();
        }
    }
    if (num) {
      num->gameObject().SetActive(true);
      if (auto* t = num->gameObject().GetComponent<engine::Text>()) t->text = "x" + std::to_string(item.num);
    }
  }
  co_await engine::WaitForSeconds(0.4f);
  // Slots are activated only after their pictures and numbers are set, so the enter clip starts on
  // finished content.
  for (size_t i = 0; i < foodPropList.size(); ++i)
    if (engine::Transform* slot = RecipeAnimTran[i].Get()) slot->gameObject().SetActive(true);
  Replay(recipeEnterAnimation.Get(), kRecipeEnterClip);
  // The event and the completion check come after the whole enter clip.
  co_await engine::WaitForSeconds(ClipLength(recipeEnterAnimation.Get(), kRecipeEnterClip));
  Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION,
                                              static_cast<int>(GuideNewFunctionType::Cookbook));
  CookBookManager::Instance().CheckCookBookCollectComplete();
  views.SetTouchMaskVisible(false);
  // One bounce and one sound per list entry, whatever its amount: 3 entries play at about 0.6, 1.2
  // and 1.8 seconds after the mask is lifted.
  for (size_t i = 0; i < foodPropList.size(); ++i) {
    co_await engine::WaitForSeconds(0.6f);
    Replay(recipeFinishAnimation.Get(), kRecipeIconClip);
    Orv::AudioManager::Instance().PlayEffect("sound_main_shicailuru");
  }
  // The loop above still counts by this list, so it can be emptied only here.
  foodPropList.clear();
}

void MainUIViewLogic::ResetFoodAnim() {
  engine::Animation* anim = recipeFinishAnimation.Get();
  if (!anim || !anim->GetClip(kRecipeIconClip)) return;
  anim->Play(kRecipeIconClip);
  // Moving the state to the clip's length and sampling applies the end pose at once, so the clip
  // is not seen running.
  if (engine::AnimationState* state = anim->GetState(kRecipeIconClip)) state->time = ClipLength(anim, kRecipeIconClip);
  anim->Sample();
}

void MainUIViewLogic::PlayRecipeFinishAnim() { Replay(recipeFinishAnimation.Get(), kRecipeIconClip); }

void MainUIViewLogic::OnCookBookCollected(int, const engine::EventData& data) {
  auto* screen = data.As<CookBookCompleteViewLogic>();
  if (!screen) return;
  engine::GameObject* button = gameObject().FindDeep("RecipeBtn");
  engine::GameObject* icon = button ? button->FindDeep("Icon") : nullptr;
  engine::Component* target = icon ? static_cast<engine::Component*>(icon->GetComponent<engine::Image>()) : nullptr;
  // The flight aims at the icon's image, or at the button itself when the icon or its image is
  // missing.
  if (!target && button) target = &button->transform();
  // Nothing to hide on the home screen: the flying picture is the screen's own.
  screen->PlayFlyAnimation({engine::EventData(target), engine::EventData()},
                          engine::Action::Owned(this, "MainUIViewLogic.RecipeLanded", [this] { PlayRecipeFinishAnim(); }));
}
