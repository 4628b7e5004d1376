#pragma once
// A text key on a UI text object of a layout: the object shows the key's UI text of the current language
// (the game's text model, LocalizedLang; the framework service Orv::Localization for keys the model
// lacks) when it becomes active and again on every language switch (EVENT_SET_LOCALIZATION) while enabled.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventData.h"
#include "engine/ui/Text.h"

namespace Orv {

struct TextLangData {
  std::string key;
  engine::Handle<engine::Text> text;
};

class SetTextLang : public engine::Component {
 public:
  std::string key;
  std::vector<TextLangData> textList;

  // Sets every listed text component.
  void SetLang(int tag, const engine::EventData& data);

  YELVO_FIELDS(SetTextLang, engine::Component, key)

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Orv
