/*
 * Lists one language's letter glyphs as cells cloned from a hidden template. OnEnter prepares the
 * view and hides the template; each press of the show button then checks the colour, then the
 * language, and only after both pass clears the old cells and builds new ones. A refused press
 * therefore leaves the previous list standing.
 */
#include "debug/overlays/DebugLanguageLetterViewLogic.h"

#include "debug/options/DebugConsole.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "wordpuzzle/CrossTools.h"

const std::vector<std::string> DebugLanguageLetterViewLogic::m_colorList = {
    "blue", "green", "lightblue", "lightgreen", "lightpurple", "lightyellow", "orange", "purple", "red"};

void DebugLanguageLetterViewLogic::OnEnter() {
  BaseViewLogic::OnEnter();
  DebugConsole::RegisterFont();
  if (engine::Text* t = lbShowLetter.Get()) t->set_text(std::string("展示:") + GameConst::LanguageName(m_Language));
  if (engine::Image* cell = BaseLetter.Get()) cell->gameObject().SetActive(false);
}

void DebugLanguageLetterViewLogic::OnClickShowLetter() {
  engine::ToggleGroup* group = toggleGroup.Get();
  const std::vector<engine::Toggle*> active = group ? group->ActiveToggles() : std::vector<engine::Toggle*>{};
  if (active.empty()) {
    engine::Debug::Log("qvo--没有选中颜色");
    return;
  }
  const engine::Text* label = active.back()->gameObject().GetComponentInChildren<engine::Text>(true);
  m_Color = label ? label->text : std::string();
  if (std::find(m_colorList.begin(), m_colorList.end(), m_Color) == m_colorList.end()) {
    engine::Debug::Log("qvo--无该颜色:" + m_Color);
    return;
  }
  const std::string languageText = lbLanguage.Get() ? lbLanguage->text : std::string();
  const std::optional<LANGUAGE_ENUM> language = GameConst::ParseLanguage(languageText);
  // Null stands for both an unknown language name and a known language without a table, so one
  // check covers both. It comes before m_Language is assigned and before the cells are cleared.
  const engine::OrderedDict<std::string, int>* table = language ? CrossTools::LetterTable(*language) : nullptr;
  if (!table) {
    engine::Debug::Log("qvo--无该语言:" + languageText);
    return;
  }
  m_Language = *language;
  const std::string lang = GameConst::LanguageName(m_Language);

  std::vector<int> numbers;
  for (const auto& [letter, n] : *table) numbers.push_back(n);
  std::sort(numbers.begin(), numbers.end());

  engine::RectTransform* content = LettersContent.Get();
  engine::Image* templ = BaseLetter.Get();
  if (content) {
    // Counts down because each child leaves the list at once, which would shift the indices of
    // those after it.
    for (size_t i = content->childCount(); i-- > 0;) engine::DestroyImmediate(&content->GetChild(i)->gameObject());
  }
  if (content && templ) {
    for (int n : numbers) {
      std::string letter;
      // Looks the letter up again from its number, as sorting kept only the numbers. The first
      // match wins, so two letters sharing a number would give two cells with the same label.
      for (const auto& [l, num] : *table)
        if (num == n) {
          letter = l;
          break;
        }
      engine::GameObject& cell = engine::Instantiate(templ->gameObject(), content, false);
      // The template was switched off in OnEnter, so its copy has to be switched on.
      cell.SetActive(true);
      if (engine::Text* t = cell.GetComponentInChildren<engine::Text>(true)) t->set_text(std::to_string(n) + ":" + letter);
      engine::GameObject* img = cell.Find("imgLetter");
      if (engine::Image* picture = img ? img->GetComponent<engine::Image>() : nullptr) {
        // For example, "blue", "en" and 3 give "blue_en_3".
        const std::string name = m_Color + "_" + lang + "_" + std::to_string(n);
        const engine::Sprite* sprite = Load<engine::Sprite>(name);
        if (sprite) picture->sprite = *sprite;
        else picture->sprite = {};
        picture->set_enabled(sprite != nullptr);  // an image without a picture would draw a plain block
      }
    }
  }
  if (engine::Text* t = lbShowLetter.Get()) t->set_text("展示:" + lang);
}
