/*
 * Fills one chooser cell from its data and redraws it whenever the chooser announces the marked
 * language. A tap changes nothing here directly: it goes to the chooser, which calls
 * TapLanguageUpdate on its cells.
 */
#include "ui/ChooseLanguageItemLogic.h"

#include <utility>

#include "engine/ui/Outline.h"
#include "ui/ChooseLanguageViewLogic.h"

namespace Orv {
namespace {
// Scales 0 to 255 channels to 0 to 1, so 162 becomes about 0.635; values are not clamped.
engine::Color Rgba(int r, int g, int b, int a) {
  return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
          static_cast<float>(a) / 255};
}
}  // namespace

std::string ChooseLanguageItemLogic::ShownName(const std::string& code) {
  // "nl" is offered by the packs but has no name here; "ru" begins with a Latin capital P.
  static const std::pair<const char*, const char*> kNames[] = {
      {"en", "English(UK)"}, {"us", "English(US)"}, {"fr", "Français"}, {"de", "Deutsch"},   {"ja", "日本語"},
      {"es", "Español"},     {"pt", "Português"},   {"it", "Italiano"}, {"ru", "Pусский"},   {"idn", "Indonesia"},
      {"pl", "Polskie"},     {"da", "Dansk"},       {"cs", "Česko"},    {"no", "Norwegian"}, {"sv", "Svenska"},
  };
  for (const auto& [c, name] : kNames)
    if (code == c) return name;
  return kUnknownLanguage;
}

void ChooseLanguageItemLogic::Init(std::shared_ptr<ChooseLanguageItemData> data) {
  // Null data is replaced by an empty object, so Data is set after Init and the label shows
  // kUnknownLanguage.
  Data = data ? std::move(data) : std::make_shared<ChooseLanguageItemData>();
  if (engine::Text* label = lbLan.Get()) label->text = ShownName(Data->language);
}

void ChooseLanguageItemLogic::TapLanguageUpdate(const std::string& markedLanguage) {
  marked_ = Data && Data->language == markedLanguage;
  if (engine::Image* t = tick.Get()) t->gameObject().SetActive(marked_);
  engine::Text* label = lbLan.Get();
  if (!label) return;
  label->color = marked_ ? Rgba(255, 255, 255, 255) : Rgba(162, 91, 65, 255);
  // The outline is hidden through alpha 0 instead of being disabled.
  if (auto* outline = label->GetComponent<engine::Outline>())
    outline->effectColor = marked_ ? Rgba(120, 45, 29, 128) : Rgba(120, 45, 29, 0);
}

void ChooseLanguageItemLogic::OnClickLanItem() {
  if (!Data) return;
  // The handle yields null once the chooser is gone, and the tap then does nothing.
  if (ChooseLanguageViewLogic* chooser = Data->parentViewLogic.Get()) chooser->TapLanguageItem(Data->language);
}

}  // namespace Orv
