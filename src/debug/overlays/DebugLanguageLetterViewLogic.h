#pragma once
// The letter glyph check: for one language and one colour theme it lists every glyph number of the
// language's glyph table, ascending, each cell with "<number>:<letter>" and the picture the board would
// load for it ("<colour>_<language>_<number>"). The colour is the label of the last active toggle of
// the view's group, the language the text of lbLanguage. A colour outside the nine themes, no active
// toggle, or a language without a glyph table changes nothing and logs a line. Pictures the pack lacks
// (the four light themes have none) leave their cell empty, which is what the check shows.
#include <string>
#include <vector>

#include "core/GameConst.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/BaseViewLogic.h"

class DebugLanguageLetterViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Debug/DebugLanguageLetterView")

  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Text> lbLanguage;
  engine::Handle<engine::Text> lbColor;
  engine::Handle<engine::Text> lbShowLetter;
  engine::Handle<engine::Image> BaseLetter;  // the cell template: a text child and the image "imgLetter"
  engine::Handle<engine::Image> ContentBg;
  engine::Handle<engine::RectTransform> LettersContent;
  engine::Handle<engine::ToggleGroup> toggleGroup;

  LANGUAGE_ENUM m_Language = LANGUAGE_ENUM::en;
  std::string m_Color = "blue";
  static const std::vector<std::string> m_colorList;

  void OnEnter() override;
  void OnClickShowLetter();
  void OnClickClose() { CloseView(); }

  YELVO_FIELDS(DebugLanguageLetterViewLogic, Orv::BaseViewLogic, GrayBg, lbLanguage, lbColor, lbShowLetter, BaseLetter,
               ContentBg, LettersContent, toggleGroup)
};
