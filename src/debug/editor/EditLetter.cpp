/*
 * Finds a board letter's image and selection frame and turns taps on the image into a callback.
 * InitLetter has to run first, because the other methods work through the handles it fills. A
 * missing child leaves its handle empty, and the methods that need it then do nothing beyond a log
 * line.
 */
#include "debug/editor/EditLetter.h"

#include "boot/res/ResLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "wordpuzzle/LetterBase.h"

void EditLetter::InitLetter(SelectedCallback onSelected) {
  OnSelected = std::move(onSelected);
  engine::Transform* content = transform().Find("Content");
  Content = engine::Handle<engine::Transform>(content);
  engine::Transform* letter = content ? content->Find("Letter") : nullptr;
  engine::Image* img = letter ? letter->gameObject().GetComponent<engine::Image>() : nullptr;
  LetterImg = engine::Handle<engine::Image>(img);
  if (img) {
    engine::Button* button = img->gameObject().GetComponent<engine::Button>();
    // An existing button is reused; one is added only when the image has none.
    if (!button) button = &img->gameObject().AddComponent<engine::Button>();
    button->onClick.AddListener(engine::Callback<>::Owned(this, "EditLetter.OnSelected", [this] {
      // The callback is looked up at the tap, so assigning OnSelected later takes effect without
      // binding again.
      if (OnSelected) OnSelected(*this);
    }));
  }
  engine::GameObject* selected = gameObject().FindDeep("EditLetter_Selected");
  SelectedEffect = engine::Handle<engine::Image>(selected ? selected->GetComponent<engine::Image>() : nullptr);
}

void EditLetter::SelectedLetter(bool isCenter) {
  engine::Image* effect = SelectedEffect.Get();
  if (!effect) return;
  effect->gameObject().SetActive(true);
  effect->color = isCenter ? engine::Color{1, 0, 0, 1} : engine::Color{1, 0.92f, 0.016f, 1};
}

void EditLetter::UnSelect() {
  if (engine::Image* effect = SelectedEffect.Get()) effect->gameObject().SetActive(false);
}

void EditLetter::MultipleItems() {
  SelectedLetter(true);
  Schedule(Orv::ScheduleAction::Owned(this, "EditLetter.MultipleItems", [this](float) { UnSelect(); }),
           kMultipleItemsTime, 1, -1);
}

void EditLetter::ShowLetter(const std::string& letter) {
  engine::Image* img = LetterImg.Get();
  if (!img) {
    engine::Debug::Log("LetterImage is null!!!");
    return;
  }
  LetterBase* cell = GetComponent<LetterBase>();
  if (!cell) {
    engine::Debug::Log("LetterBase is null!!!");
    return;
  }
  // Shown and reset to white before the glyph is loaded, so when loading fails the previous sprite
  // stays visible, untinted.
  img->gameObject().SetActive(true);
  img->color = engine::Color{1, 1, 1, 1};
  if (cell->resLoader)
    if (engine::Sprite* s = cell->resLoader->LoadSync<engine::Sprite>(LetterBase::GlyphName(letter))) img->sprite = *s;
}
