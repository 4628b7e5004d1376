/*
 * Feeds a fixed set of pages to a flip list and fills each page from its record. OnEnter hands the
 * list the page records and a handle to the view; GameHelpPageItemLogic::Init reads its record
 * through data() and its view through parentLogic(), which it needs to load the picture.
 */
#include "home/GameHelpViewLogic.h"

#include "home/HomeViewParts.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"

// Each entry is title key, sprite name, content key, in the field order of GameHelpDataVO.
std::vector<GameHelpDataVO> GameHelpViewLogic::Pages() {
  return {{"Teach1_Setting", "ui_settings_help_1", "Teach2_Setting"},
          {"Teach3_Setting", "ui_settings_help_2", "Teach4_Setting"},
          {"Teach5_Setting", "ui_settings_help_3", "Teach6_Setting"},
          {"Teach7_Setting", "ui_settings_help_4", "Teach8_Setting"}};
}

void GameHelpViewLogic::OnEnter() {
  if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener(engine::Bind(this, &GameHelpViewLogic::OnCloseClick));
  if (Orv::FlipPageListView* list = pageList.Get()) list->UpdateList(Pages(), engine::Handle<GameHelpViewLogic>(this), -1);
}

void GameHelpViewLogic::OnExit() {
  // Takes off the listener OnEnter put on, bound to the same object and method.
  if (engine::Button* b = closeBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &GameHelpViewLogic::OnCloseClick));
  Orv::BaseViewLogic::OnExit();
}

void GameHelpViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = titleText.Get()) t->text = LocalizedLang::GetUIValueByKey("UI_Help_Title");
}

void GameHelpViewLogic::OnCloseClick() { CloseViewAin(); }

void GameHelpViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void GameHelpViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void GameHelpPageItemLogic::Init() {
  GameHelpViewLogic* owner = parentLogic().Get();
  // Without its view the page cannot load a picture, so it leaves its texts alone too.
  if (!owner) return;
  const GameHelpDataVO& page = data();
  if (engine::Text* t = titleText.Get()) t->text = LocalizedLang::GetUIValueByKey(page.TitleKey);
  if (engine::Text* t = contentText.Get()) t->text = LocalizedLang::GetUIValueByKey(page.ContentKey);
  if (engine::Image* i = icon.Get())
    if (const engine::Sprite* s = owner->Load<engine::Sprite>(page.IconPath)) i->sprite = *s;
}
