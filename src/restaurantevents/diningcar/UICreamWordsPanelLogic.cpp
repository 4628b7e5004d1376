/*
 * Fills the letter panel with the player's counts and the current letter pictures, both read from
 * the dining-car model when the panel opens. OnEnter sends BAN_OPERTION with true, and
 * OnClickCloseBtn, which the back key also uses, sends the matching false. The pop-up movement is
 * left to the shared UI tools.
 */
#include "restaurantevents/diningcar/UICreamWordsPanelLogic.h"

#include <string>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "player/LocalizedLang.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "ui/GlimmerixUITools.h"

void UICreamWordsPanelLogic::Awake() {
  // Bound here and not in OnEnter, so entering the panel does not add a further listener.
  if (engine::Button* b = CloseBtn.Get()) b->onClick.AddListener(engine::Bind(this, &UICreamWordsPanelLogic::OnClickCloseBtn));
}

void UICreamWordsPanelLogic::OnEnter() {
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::BAN_OPERTION, true);
  ShowCounts();
  ShowLetters();
}

void UICreamWordsPanelLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleText.Get()) t->text = LocalizedLang::GetUIValueByKey("collection_box");
  if (engine::Text* t = ContentText.Get()) t->text = LocalizedLang::GetUIValueByKey("collection_tips");
}

void UICreamWordsPanelLogic::ShowCounts() {
  DiningCarModel* model = ObjectManager::GetInstance().diningCarModel.get();
  for (size_t slot = 0; slot < TextList.size(); ++slot) {
    engine::Text* label = TextList[slot].Get();
    if (!label) continue;
    // Without a model the count is 0, so the label still gets a number.
    const int32_t owned = model ? model->GetOwnDataByIdx(static_cast<int32_t>(slot)) : 0;
    label->text = engine::NumberFormat::ToString(owned);
  }
}

void UICreamWordsPanelLogic::ShowLetters() {
  DiningCarModel* model = ObjectManager::GetInstance().diningCarModel.get();
  if (!model) return;
  // Without letters for the language the layout's own pictures stay.
  const std::vector<std::string> names = model->GetWordLetterIconNameList();
  // The shorter list sets the limit: with five names and four images, slots 0 to 3 are filled.
  for (size_t slot = 0; slot < names.size() && slot < ImageList.size(); ++slot) {
    engine::Image* image = ImageList[slot].Get();
    // An empty name skips its slot without shifting the later ones, which keeps each letter beside
    // its own count.
    if (!image || names[slot].empty()) continue;
    const engine::Sprite* sprite = Load<engine::Sprite>(names[slot]);
    if (!sprite) {
      engine::Debug::LogWarning("UICreamWordsPanel: no letter picture '" + names[slot] + "'");
      continue;
    }
    image->sprite = *sprite;
  }
}

void UICreamWordsPanelLogic::OnClickCloseBtn() {
  // Sent before the closing starts, so it does not wait for the exit animation.
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::BAN_OPERTION, false);
  CloseViewAin();
}

void UICreamWordsPanelLogic::EnterAnimation(engine::Action done) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(done));
}

void UICreamWordsPanelLogic::ExitAnimation(engine::Action done) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(done));
}
