#include "player/SetTextLang.h"

#include "core/EventManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "player/LanguageModel.h"
#include "player/LocalizedLang.h"
#include "player/Localization.h"

namespace Orv {

void SetTextLang::Awake() {
  if (engine::Strings::Trim(key).empty()) return;
  if (engine::Text* text = gameObject().GetComponent<engine::Text>()) {
    textList.push_back({key, text});
  } else {
    engine::Debug::LogError("多语言找不到Text组件 " + gameObject().name());
  }
}

void SetTextLang::OnEnable() {
  SetLang(EventManager::EVENT_SET_LOCALIZATION, {});
  EventManager::Instance().AddEventListener(EventManager::EVENT_SET_LOCALIZATION, engine::Bind(this, &SetTextLang::SetLang));
}

void SetTextLang::OnDisable() {
  EventManager::Instance().RemoveEventListener(EventManager::EVENT_SET_LOCALIZATION,
                                               engine::Bind(this, &SetTextLang::SetLang));
}

// The framework service is never filled at start (it would answer every key with the key itself), so
// the game's own text model answers the keys it has; the service answers the others.
void SetTextLang::SetLang(int, const engine::EventData&) {
  const LanguageModel* model = LocalizedLang::GetLangModel();
  for (const TextLangData& entry : textList) {
    engine::Text* text = entry.text.Get();
    if (!text) continue;
    if (const std::string* own = model ? model->uiLangDic.get(entry.key) : nullptr)
      text->set_text(*own);
    else
      Localization::SetLabelText(text, entry.key);
  }
}

}  // namespace Orv
